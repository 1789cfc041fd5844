/*
 * Brings the records that point at a changed record back in line, after the caller has stored the
 * change. The Update functions compare the record as it now stands with the old values passed in,
 * and do the costlier work only for what really changed. Effects run on from list to list: a
 * channel that goes can empty a zone, which can take members from scan lists, which can empty
 * slots in other channels. The order within each function follows that chain.
 */
#include "model/reference_upkeep.h"

#include "model/lookups.h"
#include "model/references.h"

namespace radio {
namespace {

/// Drops the member at `position` from parallel member arrays. A list left without members is emptied.
void dropMember(auto& list, std::int16_t& count, qsizetype position, auto& members, auto&... parallel)
{
    // Brings the stored count in line with the slots that firstSlots yields, since the shift and
    // the last index below both rest on it.
    count = firstSlots(members, count).size();
    const auto closeUp = [&](auto& array) {
        // With members 4, 7, 9 and position 1, the array becomes 4, 9, NoMember.
        std::shift_left(array.begin() + position, array.begin() + count, 1);
        array[count - 1] = NoMember;
    };
    // All arrays close up at the same position and before the count drops, so that a member and
    // its parallel entry stay paired.
    closeUp(members);
    (closeUp(parallel), ...);
    if (--count == 0)
        list.Valid = 0;
}

/// Drops the first member that names `row`, and says whether there was one.
bool dropFirst(auto& list, std::int16_t& count, int row, auto& members, auto&... parallel)
{
    const auto inUse = firstSlots(members, count);
    const auto found = std::ranges::find(inUse, row);
    if (found == inUse.end())
        return false;
    dropMember(list, count, found - inUse.begin(), members, parallel...);
    return true;
}

void removeFromZone(ZoneData& zone, int channel)
{
    dropFirst(zone, zone.CHs, channel, zone.CH_Index);
    // Read again after the drop, because the count may have changed.
    const auto members = firstSlots(zone.CH_Index, zone.CHs);
    if (members.empty())
        return;
    // The main work channel is settled first, since the choice for the second one depends on it.
    if (zone.CurWorkCH == channel)
        zone.CurWorkCH = members.front();
    if (zone.CurWorkCH_Sub == channel) {
        // Prefers a member other than the main work channel. If members 5 and 8 remain after 3
        // went, and both work channels were 3, they become 5 and 8; with 5 alone left, both become
        // 5.
        const auto other =
            std::ranges::find_if(members, [&](int member) { return member != zone.CurWorkCH; });
        zone.CurWorkCH_Sub = other != members.end() ? *other : zone.CurWorkCH;
    }
}

void removeFromLists(DataSet& data, int channel)
{
    // The counts before the edits show afterwards whether a zone or scan list was emptied. Only
    // then can references to the list itself have gone stale.
    const int zones = data.Zones.usedCount();
    const int scanLists = data.Scans.usedCount();
    data.Zones.editUsed([&](ZoneData& zone) { removeFromZone(zone, channel); });
    data.Scans.editUsed(
        [&](ScanData& list) { dropFirst(list, list.CHs, channel, list.CH_Index, list.Zone_Index); });
    if (data.Zones.usedCount() < zones)
        UpdateZoneRefs(data);
    if (data.Scans.usedCount() < scanLists)
        CompactChannelScanLists(data);
}

/// For the references that every channel must have. The first record of an empty table becomes every
/// channel's; the channels of an emptied record move to the first used one.
void repointChannels(DataSet& data, const auto& table, int row, auto field)
{
    const int first = table.firstUsed();
    const bool nowUsed = isUsed(table[row]);
    // Nothing to do when no record is left to point at, or when a record was added to a table that
    // already had one.
    if (first < 0 || (nowUsed && table.usedCount() > 1))
        return;
    data.ChannelDadas.editUsed([&](CHData& channel) {
        // A record that is now the only one is given to every channel. If instead row 4 was
        // emptied and row 1 is the first used, only the channels that hold 4 change, to 1.
        if (nowUsed || channel.*field == row)
            channel.*field = first;
    });
}

void updateHotKeys(DataSet& data, int row, int oldCallType)
{
    const ContactData& contact = data.Contacts[row];
    for (OneKeysData& key : data.Head.OneKeyData.OneKeys) {
        // CallList is 1-based: the contact in row 4 is held as 5.
        if (key.CallAttr != DigitalCallAttr || key.CallList != row + 1)
            continue;
        // A key of a kind outside this range keeps its kind when the contact's call type changes.
        const bool calls = key.CallKind >= HotKeyGroupCall && key.CallKind <= HotKeyAllCall;
        if (!isUsed(contact))
            key.CallList = 0;
        else if (calls && contact.Call_Type != oldCallType)
            key.CallKind = GetOneKeyCallKind(contact.Call_Type);
    }
}

} // namespace

void UpdateChannelRefs(DataSet& data, int row, int oldValid)
{
    AlertData& alert = data.Head.AlertData;
    // Checked before the early return below, because a channel can change between analog and
    // digital while Valid stays the same.
    alert.AnaChan = GetValidChannelOrFirst(data, alert.AnaChan, Transmits::Analog);
    alert.DigiChan = GetValidChannelOrFirst(data, alert.DigiChan, Transmits::Digital);
    if (data.ChannelDadas[row].Valid == oldValid)
        return;
    // Rows from ChannelCount on are VFO rows, which no list names.
    if (!isUsed(data.ChannelDadas[row]) && row < ChannelCount)
        removeFromLists(data, row);
    // Comes after the removal, as it compares the priority channels with the members that are
    // left.
    CheckScanPriorityChannels(data);
}

void UpdatePersonRefs(DataSet& data, int row, int oldValid)
{
    if (data.Person[row].Valid != oldValid)
        repointChannels(data, data.Person, row, &CHData::Own_ID);
}

void UpdateContactRefs(DataSet& data, int row, int oldValid, int oldCallType)
{
    const ContactData& contact = data.Contacts[row];
    // Group lists hold group contacts, so a contact leaves them when it is emptied and also when
    // its call type changes.
    const bool wasGroup = oldValid > 0 && oldCallType == GroupCall;
    if (wasGroup && (!isUsed(contact) || contact.Call_Type != GroupCall)) {
        data.GCall_List.editUsed(
            [&](GCallData& list) { dropFirst(list, list.G_Count, row, list.ContactID); });
        // Dropping the contact may have emptied a group list, and channels may still name that
        // list.
        UpdateGCallRefs(data);
    }
    if (oldValid > 0)
        updateHotKeys(data, row, oldCallType);
    if (contact.Valid != oldValid)
        repointChannels(data, data.Contacts, row, &CHData::Call_ID);
}

void UpdateZoneRefs(DataSet& data)
{
    repairReferences(data, Target::Zones);
    // Built once and used for every scan list below.
    const ZonesOfChannels zones(data);
    data.Scans.editAll([&](int, ScanData& list) {
        // Runs from the last slot down, because dropMember moves later slots forward. Those have
        // been checked by then, so none is skipped.
        for (auto position = std::ssize(firstSlots(list.CH_Index, list.CHs)) - 1; position >= 0; --position) {
            // The zone is looked up afresh, as a channel may now be found in another used zone. A
            // negative result means that no zone holds it.
            list.Zone_Index[position] = zones.FindZoneByChannel(list.CH_Index[position]);
            if (list.Zone_Index[position] < 0)
                dropMember(list, list.CHs, position, list.CH_Index, list.Zone_Index);
        }
    });
    // A scan list can lose members, or its last one, with the zone they came from. The channels and the
    // priority channels then follow as they do when a channel goes.
    CompactChannelScanLists(data);
    CheckScanPriorityChannels(data);
}

void CompactChannelScanLists(DataSet& data)
{
    // Only the channels that change are written, so the others stay shared with the file copy.
    for (int row = 0; row < data.ChannelDadas.size(); ++row) {
        const CHData* channel = data.ChannelDadas.used(row);
        if (!channel)
            continue;
        // Works on a copy, so that the comparison below can tell whether anything changed.
        auto packed = channel->ScanList;
        // The remaining slots keep their order: 2, 5, 7 with list 5 unused becomes 2, 7,
        // NoScanList.
        std::ranges::fill(std::ranges::remove_if(packed, [&](int list) { return !data.Scans.used(list); }),
                          NoScanList);
        if (packed != channel->ScanList)
            data.ChannelDadas.edit(row).ScanList = packed;
    }
}

void UpdateGCallRefs(DataSet& data)
{
    // Channels that name an emptied group list get 0, for none.
    repairReferences(data, Target::GroupLists);
}

void UpdateFMRef(DataSet& data)
{
    repairReferences(data, Target::FMChannels);
}

void UpdateAutoRepFreqRefs(DataSet& data)
{
    repairReferences(data, Target::AutoRepeaterOffsets);
}

void UpdateToneRefs(DataSet& data)
{
    using enum Target;
    for (const Target codes :
         {DtmfCodes, TwoToneCodes, FiveToneCodes, DtmfOwnIDs, TwoToneDecodes, FiveToneOwnIDs})
        repairReferences(data, codes);
}

void UpdateRoamingChannelRefs(DataSet& data, int row)
{
    if (isUsed(data.Wander_CHs[row]))
        return;
    data.RomaZones.editUsed([&](RomaZoneData& zone) {
        // Repeats because a zone may hold the channel more than once; each pass shortens the list,
        // so the loop ends.
        while (dropFirst(zone, zone.RomaCH_Count, row, zone.RomaCH_Index)) {
        }
    });
}

void CheckScanPriorityChannels(DataSet& data)
{
    data.Scans.editAll([](int, ScanData& list) {
        const auto members = firstSlots(list.CH_Index, list.CHs);
        for (std::int16_t* priority : {&list.ScanSet.Scn_PriorityCH1, &list.ScanSet.Scn_PriorityCH2}) {
            // Values below FirstPriorityChannel name no channel and come out negative here, so a
            // used list keeps them.
            const int channel = *priority - FirstPriorityChannel;
            if (!isUsed(list) || (channel >= 0 && std::ranges::count(members, channel) == 0))
                *priority = NoPriorityChannel;
        }
    });
}

int GetValidChannelOrFirst(const DataSet& data, int row, Transmits transmits)
{
    const auto qualifies = [transmits](int candidate, const CHData& channel) {
        // An odd Type counts as digital and an even one as analog; VFO rows never qualify.
        return candidate < ChannelCount && channel.Type % 2 == (transmits == Transmits::Digital ? 1 : 0);
    };
    const CHData* named = data.ChannelDadas.used(row);
    // A search without a match is negative, which the maximum turns into row 0. The caller can
    // therefore get a row that does not qualify.
    return named && qualifies(row, *named) ? row : std::max(data.ChannelDadas.findUsed(qualifies), 0);
}

HotKeyCallKind GetOneKeyCallKind(int callType)
{
    switch (callType) {
    case GroupCall:
        return HotKeyGroupCall;
    case AllCall:
        return HotKeyAllCall;
    // Any call type other than group or all call ends up as a private call.
    default:
        return HotKeyPrivateCall;
    }
}

} // namespace radio
