/*
 * Finds, renumbers and repairs the fields by which records point into lists. forEachReference
 * walks those fields and hands each one over with its target list and its coding; the public
 * functions filter that walk and work on the field in place. A new reference field therefore has
 * to be added to the walk, or swaps and repairs will pass it by. The current roaming zone stands
 * apart, because it is stored as a position among used records and not as a row.
 */
#include "model/references.h"

#include "model/list_descriptions.h"

#include <optional>

namespace radio {
namespace {

/// What repairReferences does to a reference that names an empty row.
enum class Repair { Leave, Clear, FirstUsed };

/// A reference holds `base` + row. One whose base is above 0 has 0 for none; 255 and -1, which other
/// references use for none, lie outside every list they point into.
struct Coding {
    int base = 0;
    Repair repair = Repair::Leave;
};

// Under Row a field of 4 names row 4; under Number it names row 3. Row, Number and Priority leave
// a reference to an empty row alone, so whoever empties the row must deal with it, as dropMember
// does for member lists.
constexpr Coding Row{0};
constexpr Coding Number{1};
constexpr Coding RowOrFirst{0, Repair::FirstUsed};
constexpr Coding NumberOrFirst{1, Repair::FirstUsed};
constexpr Coding NumberOrNone{1, Repair::Clear};
constexpr Coding Priority{FirstPriorityChannel};

/// The table of references: calls `visit(target, field, coding)` for every field that points into a list.
void forEachReference(DataSet& data, auto visit)
{
    using enum Target;
    // Takes a forwarding reference so that it accepts both the temporary view from firstSlots and
    // a whole array.
    const auto members = [&](Target target, auto&& slotsInUse, Coding coding) {
        for (auto& member : slotsInUse)
            visit(target, member, coding);
    };

    data.ChannelDadas.editUsed([&](CHData& channel) {
        visit(RadioIDs, channel.Own_ID, Row);
        visit(Contacts, channel.Call_ID, Row);
        visit(GroupLists, channel.GroupID, NumberOrNone);
        members(ScanLists, channel.ScanList, Row);
        visit(DtmfCodes, channel.DTMFCode, RowOrFirst);
        visit(TwoToneCodes, channel.RPGRCODE_2T, RowOrFirst);
        visit(FiveToneCodes, channel.RPGRCODE_5T, RowOrFirst);
        visit(DtmfOwnIDs, channel.DtmfOwnId, RowOrFirst);
        visit(TwoToneDecodes, channel.R2ToneDecGroup, NumberOrFirst);
        visit(FiveToneOwnIDs, channel.R5toneOwnId, RowOrFirst);
    });
    data.Zones.editUsed([&](ZoneData& zone) {
        members(Channels, firstSlots(zone.CH_Index, zone.CHs), Row);
        visit(Channels, zone.CurWorkCH, Row);
        visit(Channels, zone.CurWorkCH_Sub, Row);
    });
    data.Scans.editAll([&](int, ScanData& list) {
        // Visited in unused lists too, unlike the channel members and priority channels below.
        members(Zones, firstSlots(list.Zone_Index, list.CHs), Row);
        if (!isUsed(list))
            return;
        members(Channels, firstSlots(list.CH_Index, list.CHs), Row);
        visit(Channels, list.ScanSet.Scn_PriorityCH1, Priority);
        visit(Channels, list.ScanSet.Scn_PriorityCH2, Priority);
    });
    data.GCall_List.editUsed(
        [&](GCallData& list) { members(Contacts, firstSlots(list.ContactID, list.G_Count), Row); });
    data.RomaZones.editUsed([&](RomaZoneData& zone) {
        members(RoamingChannels, firstSlots(zone.RomaCH_Index, zone.RomaCH_Count), Row);
    });
    data.ZoneBars.editAll([&](int, ZoneBarsData& bar) { visit(Zones, bar.Zone, Row); });

    OptionData& option = data.Head.OptionData;
    visit(Zones, option.Work_Zone1, RowOrFirst);
    visit(Zones, option.Work_Zone2, RowOrFirst);
    visit(Zones, option.PriZoneA, NumberOrNone);
    visit(Zones, option.PriZoneB, NumberOrNone);
    visit(Zones, data.OptionExData.StartZone1, Row);
    visit(Zones, data.OptionExData.StartZone2, Row);
    visit(FMChannels, option.Work_FMCH, RowOrFirst);
    visit(AutoRepeaterOffsets, option.UhfAutoRep, NumberOrNone);
    visit(AutoRepeaterOffsets, option.VhfAutoRep, NumberOrNone);
    members(Channels, data.APRSData.DigiUpChan, Number);

    AlertData& alert = data.Head.AlertData;
    visit(Channels, alert.AnaChan, Row);
    visit(Channels, alert.DigiChan, Row);
    // Tone_ID points into a different list for each alarm type. Without this test, a swap among
    // the DTMF codes would also renumber a five-tone code.
    if (alert.ToneType == DtmfAlarmCode)
        visit(DtmfCodes, alert.Tone_ID, RowOrFirst);
    if (alert.ToneType == FiveToneAlarmCode)
        visit(FiveToneCodes, alert.Tone_ID, RowOrFirst);

    // Call_ID likewise belongs to the list that Kind selects, so at most one of these visits
    // applies to a call.
    for (QCallData& call : data.Head.OneKeyData.Q_Call) {
        if (call.Kind == DtmfSignalling)
            visit(DtmfCodes, call.Call_ID, NumberOrNone);
        if (call.Kind == TwoToneSignalling)
            visit(TwoToneCodes, call.Call_ID, NumberOrNone);
        if (call.Kind == FiveToneSignalling)
            visit(FiveToneCodes, call.Call_ID, NumberOrNone);
    }
    // The two tests are independent: the contact depends on CallAttr, the message on CallKind.
    for (OneKeysData& key : data.Head.OneKeyData.OneKeys) {
        if (key.CallAttr == DigitalCallAttr)
            visit(Contacts, key.CallList, Number);
        if (key.CallKind == HotKeyMessage)
            visit(Messages, key.Content_ID, Number);
    }
}

/// Calls `visit(field, coding)` for every field that points into one list.
void forEachReferenceTo(DataSet& data, Target target, auto visit)
{
    // Walks the whole table of references each time and passes on the matching fields.
    forEachReference(data, [&](Target pointsInto, auto& field, Coding coding) {
        if (pointsInto == target)
            visit(field, coding);
    });
}

/// Calls `use(list)` with the array or table behind a target: `data`, then `.*member` for each of its
/// members.
auto withList(const DataSet& data, Target target, auto use)
{
    // The fold applies the members from left to right; for DtmfCodes it yields
    // data.Head.DTMFData.EncInfo.
    return withTargetMembers(target, [&](auto... members) { return use((data.*....*members)); });
}

// Lets isRowUsed treat an offset like a record: one below the minimum counts as an empty row.
bool isUsed(double autoRepeaterOffset)
{
    return autoRepeaterOffset >= MinAutoRepOffset;
}

// An empty result keeps "no used row" apart from row 0, which repairReferences relies on.
std::optional<int> firstUsedRow(const DataSet& data, Target target)
{
    for (int row = 0; row < rowCount(data, target); ++row) {
        if (isRowUsed(data, target, row))
            return row;
    }
    return std::nullopt;
}

/// CurRoamZone counts among the used roaming zones, so it depends on where the empty rows lie.
void followRoamingZone(DataSet& data, const std::function<int(int)>& exchanged)
{
    int position = 0;
    for (int oldRow = 0; oldRow < data.RomaZones.size(); ++oldRow) {
        // Must run after the records were exchanged: exchanged(oldRow) is where the record from
        // oldRow now lies. The position advances only for used records, because the first test
        // cuts the second one short.
        if (!data.RomaZones.used(exchanged(oldRow)) || position++ != data.OptionExData.CurRoamZone)
            continue;
        // With rows 0, 2 and 3 used, position 1 is the zone in row 2. After row 3 is exchanged
        // with the empty row 1, two used rows lie ahead of that zone, so the position becomes 2
        // although the zone did not move.
        int usedBefore = 0;
        data.RomaZones.forEachUsed(
            [&](int row, const RomaZoneData&) { usedBefore += row < exchanged(oldRow); });
        data.OptionExData.CurRoamZone = usedBefore;
        return;
    }
}

} // namespace

void forEachReferenceField(
    DataSet& data, const std::function<void(Target target, const void* field, std::int64_t value)>& visit)
{
    // The visitor gets a const address and a copy of the value, so it can look at a field but not
    // change it through them.
    forEachReference(data, [&](Target target, auto& field, Coding) { visit(target, &field, field); });
}

int rowCount(const DataSet& data, Target target)
{
    // No reference names a VFO row.
    if (target == Target::Channels)
        return ChannelCount;
    if (target == Target::FMChannels)
        return FMChannelCount;
    return withList(data, target, [](const auto& list) { return static_cast<int>(list.size()); });
}

bool isRowUsed(const DataSet& data, Target target, std::int64_t row)
{
    // The range tests come first, as they guard the index into the list.
    return row >= 0 && row < rowCount(data, target) &&
           withList(data, target, [row](const auto& list) { return isUsed(list[row]); });
}

int validOrFirst(const DataSet& data, Target target, int row)
{
    // The 0 for a list without used rows names an empty row.
    return isRowUsed(data, target, row) ? row : firstUsedRow(data, target).value_or(0);
}

void remapReferences(DataSet& data, Target target, const std::function<int(int)>& newRow)
{
    const int rows = rowCount(data, target);
    forEachReferenceTo(data, target, [&](auto& field, Coding coding) {
        // Each field is changed once, from its old value, so an exchange cannot map a reference
        // there and back. With rows 2 and 5 exchanged, a 1-based 3 becomes 6. The range test
        // leaves the 0 of 1-based fields, 255 and -1 alone; the result of newRow is stored
        // unchecked.
        if (field >= coding.base && field - coding.base < rows)
            field = newRow(field - coding.base) + coding.base;
    });
}

void repairReferences(DataSet& data, Target target)
{
    const std::optional<int> first = firstUsedRow(data, target);
    forEachReferenceTo(data, target, [&](auto& field, Coding coding) {
        // In a coding with a base, 0 or less stands for none and must not be turned into the first
        // used row. With base 0 there is no such value: a row outside the list is repaired like an
        // empty one.
        const bool namesNone = coding.base > 0 && field <= 0;
        if (coding.repair == Repair::Leave || (!namesNone && isRowUsed(data, target, field - coding.base)))
            return;
        // A NumberOrFirst field of 4 whose row 3 is empty becomes 2 when row 1 is the first used.
        // NumberOrNone gives 0, and so does a list without used rows.
        field = coding.repair == Repair::FirstUsed && first && !namesNone ? *first + coding.base : 0;
    });
}

void SwapRecordRefs(DataSet& data, int a, int b, ListKind kind)
{
    const auto SwapIndex = [a, b](int row) { return row == a ? b : row == b ? a : row; };
    // Roaming zones are referred to by position, so renumbering rows would not do.
    if (kind == ListKind::RoamingZones)
        return followRoamingZone(data, SwapIndex);
    const std::optional<Target> target = withList(kind, [](const auto& list) { return list.target; });
    // A list without a target has no references to follow, and nothing happens.
    if (target)
        remapReferences(data, *target, SwapIndex);
}

} // namespace radio
