#include "csv/reference_names.h"

#include "model/frequencies.h"
#include "model/lookups.h"
#include "model/text_ids.h"

namespace radio::csv {
namespace {

ContactRef contactRef(const DataSet& data, int row)
{
    const ContactData* contact = data.Contacts.used(row);
    return contact ? ContactRef{contact->Name.text(), contact->Call_Type, contact->Code} : ContactRef{};
}

ChannelMembers channelMembers(const DataSet& data, std::span<const std::int16_t> rows)
{
    ChannelMembers members{.rx = MemberNumbers(std::in_place), .tx = MemberNumbers(std::in_place)};
    for (const int row : rows) {
        const ChannelRef channel = channelRef(data, row);
        members.names << channel.name;
        members.rx->push_back(channel.rx);
        members.tx->push_back(channel.tx);
    }
    return members;
}

ZoneImportRefs namesOf(const DataSet& data, const ZoneData& zone)
{
    return {channelMembers(data, firstSlots(zone.CH_Index, zone.CHs)), channelRef(data, zone.CurWorkCH),
            channelRef(data, zone.CurWorkCH_Sub)};
}

ScanImportRefs namesOf(const DataSet& data, const ScanData& list)
{
    const auto priorityRef = [&](int priority) {
        ChannelRef channel = channelRef(data, priority - FirstPriorityChannel);
        channel.name = GetPriorityChName(data, priority);
        return channel;
    };
    return {channelMembers(data, firstSlots(list.CH_Index, list.CHs)),
            priorityRef(list.ScanSet.Scn_PriorityCH1), priorityRef(list.ScanSet.Scn_PriorityCH2)};
}

GCallImportRefs namesOf(const DataSet& data, const GCallData& list)
{
    GCallImportRefs members{.Member_IDs = MemberNumbers(std::in_place)};
    for (const int row : firstSlots(list.ContactID, list.G_Count)) {
        members.Member_Names << GetContactName(data, row);
        members.Member_IDs->push_back(GetContactID(data, row));
    }
    return members;
}

QStringList namesOf(const DataSet& data, const RomaZoneData& zone)
{
    QStringList names;
    for (const int row : firstSlots(zone.RomaCH_Index, zone.RomaCH_Count)) {
        const WanderCHData* channel = data.Wander_CHs.used(row);
        names << (channel ? channel->WCName.text() : QString());
    }
    return names;
}

ContactRef targetOf(const DataSet& data, const OneKeysData& key)
{
    const auto& quickCalls = data.Head.OneKeyData.Q_Call;
    if (key.CallList > 0 && key.CallAttr == DigitalCallAttr)
        return contactRef(data, key.CallList - 1);
    if (key.CallList > 0 && key.CallAttr == QuickCallAttr && key.CallList <= std::ssize(quickCalls) &&
        quickCalls[key.CallList - 1].Kind > 0)
        return {QuickCallPrefix.toString() + QString::number(key.CallList)};
    return {GetLangText(Text::NothingChosen)};
}

} // namespace

void ImportRefs::clear(CsvListKind kind)
{
    switch (kind) {
    case CsvListKind::Channels:
        return channels.clear();
    case CsvListKind::Zones:
        return zones.clear();
    case CsvListKind::ScanLists:
        return scanLists.clear();
    case CsvListKind::GroupLists:
        return groupLists.clear();
    case CsvListKind::HotKeys:
        return hotKeys.clear();
    case CsvListKind::RoamingZones:
        return roamingZones.clear();
    default:
        return;
    }
}

ChannelRef channelRef(const DataSet& data, int row)
{
    const CHData* channel = data.ChannelDadas.used(row);
    return channel ? ChannelRef{channel->Name.text(), channel->RX_Fre, txFrequency(*channel)}
                   : ChannelRef{{}, Unknown, Unknown};
}

ImportRefNames namesOf(const DataSet& data, const CHData& channel)
{
    ImportRefNames names{contactRef(data, channel.Call_ID), GetRadioIDName(data, channel.Own_ID),
                         GetGroupListName(data, channel.GroupID)};
    std::ranges::transform(channel.ScanList, names.ScanName.begin(),
                           [&](int row) { return GetScanName(data, row); });
    return names;
}

void Save_ListRefNames(CsvListKind kind, const DataSet& data, ImportRefs& refs)
{
    const auto note = [&](const auto& list, auto& names) {
        list.forEachUsed([&](int row, const auto& record) { names.edit(row) = namesOf(data, record); });
    };
    switch (kind) {
    case CsvListKind::Channels:
        return note(data.ChannelDadas, refs.channels);
    case CsvListKind::Zones:
        return note(data.Zones, refs.zones);
    case CsvListKind::ScanLists:
        return note(data.Scans, refs.scanLists);
    case CsvListKind::GroupLists:
        return note(data.GCall_List, refs.groupLists);
    case CsvListKind::RoamingZones:
        return note(data.RomaZones, refs.roamingZones);
    case CsvListKind::HotKeys:
        return refs.hotKeys.editAll(
            [&](int row, ContactRef& target) { target = targetOf(data, data.Head.OneKeyData.OneKeys[row]); });
    default:
        return;
    }
}

} // namespace radio::csv
