/*
 * Translates the row numbers by which records refer to each other into names, frequencies and IDs
 * that can still be matched after the lists change. Save_ListRefNames() walks one list of the data
 * and stores the result in ImportRefs, choosing the namesOf() overload by the type of the record.
 * withRefNames() pairs each kind of list with its place in ImportRefs, and both saving and
 * clearing go through it. Kinds without references pass through untouched.
 */
#include "csv/reference_names.h"

#include "model/frequencies.h"
#include "model/lookups.h"
#include "model/text_ids.h"

namespace radio::csv {
namespace {

// A row that is not in use gives an empty reference, not an error.
ContactRef contactRef(const DataSet& data, int row)
{
    const ContactData* contact = data.Contacts.used(row);
    return contact ? ContactRef{contact->Name.text(), contact->Call_Type, contact->Code} : ContactRef{};
}

// Names, receive and transmit frequencies stay in step: every row adds one entry to each, also
// when its channel is not in use, so that one position describes one member. Both number lists are
// created at once and therefore exist, though empty, for a list without members.
ChannelMembers channelMembers(const DataSet& data, std::span<const std::int16_t> rows)
{
    ChannelMembers members{.rx = MemberNumbers(std::in_place), .tx = MemberNumbers(std::in_place)};
    for (const int row : rows) {
        const ChannelRef channel = channelRef(data, row);
        members.names << channel.name;
        // A channel not in use, or one without a frequency, has none to be found by.
        const auto known = [](std::optional<double> frequency) {
            // An empty optional compares as less than any number, so a missing frequency and one
            // of 0 both end as nullopt, while 145.5 is kept.
            return frequency > 0 ? frequency : std::nullopt;
        };
        members.rx->push_back(known(channel.rx));
        members.tx->push_back(known(channel.tx));
    }
    return members;
}

ZoneImportRefs namesOf(const DataSet& data, const ZoneData& zone)
{
    // Only the first CHs slots count as members; what stands in the slots after them is not looked
    // at.
    return {channelMembers(data, firstSlots(zone.CH_Index, zone.CHs)), channelRef(data, zone.CurWorkCH),
            channelRef(data, zone.CurWorkCH_Sub)};
}

ScanImportRefs namesOf(const DataSet& data, const ScanData& list)
{
    const auto priorityRef = [&](int priority) {
        // A priority value is a channel row shifted up by FirstPriorityChannel, so the shift is
        // taken off to find the frequencies. The name is then replaced by one looked up with the
        // unshifted value, which also covers choices that are not a channel.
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
    // A name and an ID are added for each slot, so the two lists keep the same length and order.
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
        // A channel not in use leaves an empty name, which holds its place among the members.
        names << (channel ? channel->WCName.text() : QString());
    }
    return names;
}

// CallList counts from 1, and 0 means no target. A digital call with CallList 5 refers to contact
// row 4; a quick call with 3 becomes the prefix followed by "3", provided that entry 2 has a Kind
// above 0.
ContactRef targetOf(const DataSet& data, const OneKeysData& key)
{
    const auto& quickCalls = data.Head.OneKeyData.Q_Call;
    if (key.CallList > 0 && key.CallAttr == DigitalCallAttr)
        return contactRef(data, key.CallList - 1);
    // The size is compared before the entry is read, so a number beyond the quick calls falls
    // through to the text for nothing chosen.
    if (key.CallList > 0 && key.CallAttr == QuickCallAttr && key.CallList <= std::ssize(quickCalls) &&
        quickCalls[key.CallList - 1].Kind > 0)
        return {QuickCallPrefix.toString() + QString::number(key.CallList)};
    return {GetLangText(Text::NothingChosen)};
}

/// Calls `use(names, list)` with the names that a list keeps of its references, where `list(data)` is the
/// list that holds them; does nothing for a list without.
void withRefNames(CsvListKind kind, ImportRefs& refs, auto use)
{
    using enum CsvListKind;
    const auto of = [](auto member) {
        // The return type is a reference on purpose: with plain auto, each access would copy the
        // whole list.
        return [member](const DataSet& data) -> const auto&
        {
            return data.*member;
        };
    };
    // Every kind is named and there is no default, so a compiler that checks switches can point
    // out a kind added later.
    switch (kind) {
    case Channels:
        return use(refs.channels, of(&DataSet::ChannelDadas));
    case Zones:
        return use(refs.zones, of(&DataSet::Zones));
    case ScanLists:
        return use(refs.scanLists, of(&DataSet::Scans));
    case GroupLists:
        return use(refs.groupLists, of(&DataSet::GCall_List));
    case RoamingZones:
        return use(refs.roamingZones, of(&DataSet::RomaZones));
    case HotKeys:
        // The hot keys lie deeper in the data than a pointer to a member of DataSet reaches, hence
        // a lambda of their own.
        return use(
            refs.hotKeys, [](const DataSet& data) -> const auto& { return data.Head.OneKeyData.OneKeys; });
    case RadioIDs:
    case AddressBook:
    case Contacts:
    case Messages:
    case FMChannels:
    case FiveToneCodes:
    case TwoToneCodes:
    case DtmfCodes:
    case QuickCalls:
    case StatusTexts:
    case ContactDatabase:
    case FiveToneDecodes:
    case TwoToneDecodes:
    case DtmfDecodes:
    case Aprs:
    case RoamingChannels:
    case PositionZones:
    case AESKeys:
    case ARC4Keys:
    case OptionalSettings:
        return;
    }
}

} // namespace

void ImportRefs::clear(CsvListKind kind)
{
    withRefNames(kind, *this, [](auto& names, auto) { names.clear(); });
}

ChannelRef channelRef(const DataSet& data, int row)
{
    const CHData* channel = data.ChannelDadas.used(row);
    // Unknown in both frequencies marks a channel that is not in use; channelMembers() turns it
    // into an empty entry.
    return channel ? ChannelRef{channel->Name.text(), channel->RX_Fre, txFrequency(*channel)}
                   : ChannelRef{{}, Unknown, Unknown};
}

ImportRefNames namesOf(const DataSet& data, const CHData& channel)
{
    ImportRefNames names{contactRef(data, channel.Call_ID), GetRadioIDName(data, channel.Own_ID),
                         GetGroupListName(data, channel.GroupID)};
    // Writes one name for each scan list slot, so ScanName needs at least as many places as
    // ScanList.
    std::ranges::transform(channel.ScanList, names.ScanName.begin(),
                           [&](int row) { return GetScanName(data, row); });
    return names;
}

void Save_ListRefNames(CsvListKind kind, const DataSet& data, ImportRefs& refs)
{
    withRefNames(kind, refs, [&](auto& names, auto list) {
        // Decided at compile time, because there is no namesOf() for a hot key and the other
        // branch would not compile for it.
        if constexpr (std::is_same_v<decltype(names), decltype(refs.hotKeys)&>) {
            // All hot keys are rewritten, also those without a target, which get the text for
            // nothing chosen.
            names.editAll([&](int row, ContactRef& target) { target = targetOf(data, list(data)[row]); });
        } else {
            // Only rows in use are edited; entries of other rows stay as they were.
            list(data).forEachUsed(
                [&](int row, const auto& record) { names.edit(row) = namesOf(data, record); });
        }
    });
}

} // namespace radio::csv
