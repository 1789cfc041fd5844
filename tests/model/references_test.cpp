/*
 * Checks that the places which name a record by its row stay right when that record is removed,
 * retyped or exchanged with another. The fixture tests each edit the records first and then call
 * the update that repairs the references, since the updates judge by the state the tables are in.
 * References are coded in several ways: as the row itself, as the row plus 1 with 0 for none, or,
 * for priority channels, as the row plus 2. The last test is driven by a table: it moves the rows
 * of each target in turn and compares which fields of a filled record follow with the fields that
 * pointingFields() expects.
 */
#include "model/defaults.h"
#include "model/list_checks.h"
#include "model/list_descriptions.h"
#include "model/reference_upkeep.h"
#include "model/references.h"
#include "support/data_builders.h"
#include "support/filled_rows.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace radio {
namespace {

using namespace test;
using testing::ElementsAre;

class References : public testing::Test {
protected:
    References()
    {
        // Rows 4 and 5 are analog and row 9 is digital, so when channel 4 goes, channel 5 is still
        // there for a setting that needs an analog channel.
        for (const int row : {4, 5, 9})
            putChannel(data, row, QString::number(row), 145, row == 9 ? DigitalChannel : AnalogChannel);
    }

    void removeChannel(int row)
    {
        // Valid must be cleared before the update runs, because the update looks for channels that
        // are still in use. The 1 tells it that the row was in use before the edit; a newly added
        // record passes 0 instead.
        data.ChannelDadas.edit(row).Valid = 0;
        UpdateChannelRefs(data, row, 1);
    }

    // Has to stay above the three references: members are initialised in the order of their
    // declaration, and the references bind to parts of data.
    DataSet data = newDataSet();
    OptionData& option = data.Head.OptionData;
    AlertData& alert = data.Head.AlertData;
    OneKeysData& hotKey = data.Head.OneKeyData.OneKeys[2];
};

TEST_F(References, ARemovedChannelLeavesItsLists)
{
    putZone(data, 0, "First", {9});
    ZoneData& zone = putZone(data, 1, "Zone", {4, 9, 5});
    zone.CurWorkCH_Sub = 4;
    ScanData& list = putScanList(data, 0, "Scan", {5, 4, 9}); // from zones 1, 1 and 0
    // Priority channels are stored as the row plus 2: 6 is channel 4 and 11 is channel 9. After
    // channel 4 is removed, the first falls to 0 while the second keeps its 11.
    list.ScanSet = {.Scn_PriorityCH1 = 6, .Scn_PriorityCH2 = 11};
    alert.AnaChan = 4;

    removeChannel(4);
    EXPECT_THAT(members(zone.CH_Index, zone.CHs), ElementsAre(9, 5));
    // Neither current channel may go on naming the removed row 4, so they end on the two members
    // that are left, 9 and 5.
    EXPECT_EQ(std::pair(+zone.CurWorkCH, +zone.CurWorkCH_Sub), std::pair(9, 5));
    EXPECT_THAT(members(list.CH_Index, list.CHs), ElementsAre(5, 9));
    // Zone_Index runs parallel to CH_Index, so both must close up at the same position; otherwise
    // channel 9 would be paired with the zone of channel 4.
    EXPECT_THAT(members(list.Zone_Index, list.CHs), ElementsAre(1, 0));
    EXPECT_EQ(list.ScanSet, (ScanSetData{.Scn_PriorityCH1 = 0, .Scn_PriorityCH2 = 11}));
    // Channel 9 remains too but is digital, so the analog setting goes to 5.
    EXPECT_EQ(alert.AnaChan, 5);
}

TEST_F(References, ListsThatLoseTheirLastChannelLoseTheirReferences)
{
    putZone(data, 1, "Emptied", {4});
    putZone(data, 2, "Kept", {5});
    putScanList(data, 3, "Emptied", {4});
    putScanList(data, 7, "Kept", {5});
    // Work_Zone1 holds the row itself, while PriZoneA and PriZoneB hold the row plus 1. So the
    // first two name zone row 1, which is about to lose its only channel, and PriZoneB names row
    // 2.
    option.Work_Zone1 = 1;
    option.PriZoneA = 2;
    option.PriZoneB = 3;
    // 255 marks a free slot. List 3 disappears with its only channel and 254 names no list in use,
    // so just 7 survives and moves to the front.
    data.ChannelDadas.edit(9).ScanList = {3, 255, 7, 254, 255, 255, 255, 255};

    removeChannel(4);
    // A working zone must exist, so Work_Zone1 moves on to row 2; a priority zone may be absent,
    // so PriZoneA becomes 0. PriZoneB still means row 2 and stays 3.
    EXPECT_EQ((std::array{+option.Work_Zone1, +option.PriZoneA, +option.PriZoneB}), (std::array{2, 0, 3}));
    EXPECT_THAT(data.ChannelDadas[9].ScanList, ElementsAre(7, 255, 255, 255, 255, 255, 255, 255));
}

TEST_F(References, ScanMembersNeedAZone)
{
    putZone(data, 0, "Gone", {4, 5});
    putZone(data, 6, "Kept", {5, 9});
    // Channel 5 is in both zones, 4 only in zone 0 and 9 only in zone 6. Once zone 0 is gone, 5
    // can be reached through zone 6, but 4 has no zone left and must leave the list.
    ScanData& list = putScanList(data, 0, "Scan", {5, 4, 9});
    list.ScanSet = {.Scn_PriorityCH1 = 4 + 2, .Scn_PriorityCH2 = 9 + 2};
    putScanList(data, 1, "Only four", {4});
    data.ChannelDadas.edit(9).ScanList = {1, 0, 255, 255, 255, 255, 255, 255};
    data.Zones.edit(0).Valid = 0;
    // Takes no row, unlike the channel update: it goes through the scan lists and looks for a used
    // zone for their members.
    UpdateZoneRefs(data);
    EXPECT_THAT(members(list.CH_Index, list.CHs), ElementsAre(5, 9));
    EXPECT_THAT(members(list.Zone_Index, list.CHs), ElementsAre(6, 6));
    EXPECT_EQ(list.ScanSet, (ScanSetData{.Scn_PriorityCH1 = 0, .Scn_PriorityCH2 = 9 + 2}));
    // Its only member was channel 4, so the list empties and goes, and channel 9 drops it from its
    // own slots, which close up from {1, 0} to {0}.
    EXPECT_FALSE(data.Scans.used(1));
    EXPECT_THAT(data.ChannelDadas[9].ScanList, ElementsAre(0, 255, 255, 255, 255, 255, 255, 255));
}

TEST_F(References, FollowAContactThatChangesTypeAndThenGoes)
{
    putContact(data, 3, "Net", 91);
    putGroupList(data, 0, "Only", {3});
    CHData& channel = data.ChannelDadas.edit(VfoARow);
    channel.Call_ID = 3;
    // GroupID counts from 1, so this is group list row 0; Call_ID above it is the plain contact
    // row. CallList also counts from 1, which makes 4 the same contact, row 3.
    channel.GroupID = 1;
    hotKey = {.CallAttr = DigitalCallAttr, .CallList = 4, .CallKind = HotKeyGroupCall};

    data.Contacts.edit(3).Call_Type = PrivateCall;
    // The record already holds the new type, so the old one has to be passed in. A private contact
    // can't be a group list member: the list loses its only entry and disappears, and GroupID
    // falls to 0. The channel and the hot key keep the contact, but the key's CallKind changes to
    // 2 to match the new type.
    UpdateContactRefs(data, 3, 1, GroupCall);
    EXPECT_EQ(data.GCall_List.usedCount(), 0);
    EXPECT_EQ((std::array{+channel.GroupID, channel.Call_ID, +hotKey.CallKind}), (std::array{0, 3, 2}));

    data.Contacts.edit(3).Valid = 0;
    UpdateContactRefs(data, 3, 1, PrivateCall);
    // The two zeros differ in meaning: Call_ID falls back to contact row 0, while CallList, which
    // counts from 1, names no contact.
    EXPECT_EQ(std::pair(channel.Call_ID, hotKey.CallList), std::pair(0, 0));
}

TEST_F(References, TheFirstRadioIDBecomesEveryChannels)
{
    data.Person.edit(0).Valid = 0;
    UpdatePersonRefs(data, 0, 1);
    // The order matters. Row 8 is the first radio ID after the list was emptied and goes to the
    // channels; row 2 comes later and must not take over, although it stands higher in the list.
    for (const int row : {8, 2}) {
        putRadioID(data, row, "Mine", row);
        UpdatePersonRefs(data, row, 0);
        EXPECT_EQ(data.ChannelDadas[9].Own_ID, 8);
    }
}

TEST_F(References, SignallingCodesFallBackEachByItsOwnRule)
{
    data.Head.Tone5Data.Info[6].Valid = 1;
    data.Tone2_Decodes.edit(5).Valid = 1;
    CHData& channel = data.ChannelDadas.edit(4);
    channel.DTMFCode = 3;
    channel.RPGRCODE_5T = 500;
    channel.R2ToneDecGroup = 2;
    alert.ToneType = FiveToneAlarmCode;
    // Five tone calls count from 1, and only code row 6 is in use: 7 names it and stays, 6 names
    // the unused row 5 and becomes 0. The third call has another signalling, so its 6 is left
    // alone.
    auto& calls = data.Head.OneKeyData.Q_Call = {{{FiveToneSignalling, 7}, {FiveToneSignalling, 6}, {0, 6}}};

    UpdateToneRefs(data);
    // RPGRCODE_5T holds the row, so 500 becomes 6, the used five tone code. R2ToneDecGroup counts
    // from 1, so 2 becomes 6 for decode row 5. The unused DTMF code 3 falls back to 0.
    EXPECT_THAT((std::array{channel.DTMFCode, channel.RPGRCODE_5T, channel.R2ToneDecGroup}),
                ElementsAre(0, 6, 6));
    // Here 0 means no decode group, a valid choice that must not be filled with the first used
    // row.
    EXPECT_EQ(data.ChannelDadas[5].R2ToneDecGroup, 0);
    EXPECT_EQ(alert.Tone_ID, 6);
    EXPECT_THAT((std::array{calls[0].Call_ID, calls[1].Call_ID, calls[2].Call_ID}), ElementsAre(7, 0, 6));
}

TEST_F(References, FollowExchangedRecordsInEveryCoding)
{
    const ZoneData& zone = putZone(data, 0, "Zone", {9, 4, 5});
    ScanData& list = putScanList(data, 0, "Scan", {5});
    // 7 is channel 5 in the row plus 2 coding and becomes 11 for channel 9. The 1 stands for the
    // selected channel, not for a row, and must not move.
    list.ScanSet = {.Scn_PriorityCH1 = 7, .Scn_PriorityCH2 = 1};
    // Counted from 1: 6 and 10 are rows 5 and 9 and trade places, while 0 and 4002 name neither
    // row and stay.
    data.APRSData.DigiUpChan = {6, 10, 0, 4002};
    SwapRecordRefs(data, 5, 9, ListKind::Channels);
    EXPECT_THAT(members(zone.CH_Index, zone.CHs), ElementsAre(5, 4, 9));
    EXPECT_EQ(list.ScanSet, (ScanSetData{.Scn_PriorityCH1 = 11, .Scn_PriorityCH2 = 1}));
    EXPECT_THAT(data.APRSData.DigiUpChan, ElementsAre(10, 6, 0, 4002, 0, 0, 0, 0));

    option.PriZoneA = 1;
    data.ZoneBars.edit(1).Zone = 255;
    SwapRecordRefs(data, 0, 1, ListKind::Zones);
    // PriZoneA counts from 1 and goes from 1 to 2, whereas the fields that hold plain rows go from
    // 0 to 1. PriZoneB with 0 and the second zone bar with 255 name no zone and must keep these
    // values.
    EXPECT_THAT((std::array{+option.PriZoneA, +option.PriZoneB, +data.OptionExData.StartZone1,
                            +list.Zone_Index[0], +data.ZoneBars[0].Zone, +data.ZoneBars[1].Zone}),
                ElementsAre(2, 0, 1, 1, 1, 255));

    data.ChannelDadas.edit(4).ScanList[0] = 0;
    // Content_ID is followed here as a message, counted from 1, because CallKind says the key
    // sends one.
    hotKey = {.CallKind = HotKeyMessage, .Content_ID = 1};
    for (const ListKind kind : {ListKind::ScanLists, ListKind::Messages, ListKind::RoamingChannels})
        SwapRecordRefs(data, 0, 1, kind);
    EXPECT_THAT((std::array{+data.ChannelDadas[4].ScanList[0], +hotKey.Content_ID,
                            +data.RomaZones[0].RomaCH_Index[0]}),
                ElementsAre(1, 2, 1));
}

TEST_F(References, TheCurrentRoamingZoneCountsAmongTheUsedOnes)
{
    putRoamingZone(data, 2, "Current", {0});
    // CurRoamZone is a position among the used zones, not a row. Rows 0 and 2 are in use, so
    // position 1 is row 2.
    data.OptionExData.CurRoamZone = 1;
    for (const auto& [row, position] : {std::pair(2, 1), std::pair(1, 0)}) {
        // The records are exchanged before the references, as the position depends on which rows
        // are in use. Moving from row 2 to the empty row 1 keeps position 1; changing places with
        // row 0 then gives position 0.
        std::swap(data.RomaZones.edit(row), data.RomaZones.edit(row - 1));
        SwapRecordRefs(data, row, row - 1, ListKind::RoamingZones);
        EXPECT_EQ(data.OptionExData.CurRoamZone, position);
    }
}

TEST_F(References, RepeatedMembersAndImpossibleCountsAreCleanedUp)
{
    ZoneData& zone = putZone(data, 0, "Zone", {5, 7, 5, -1, 30000, 7});
    // Far more members than a zone can hold, since its whole packed record has 612 bytes. A loop
    // that trusts the count would run past the array.
    zone.CHs = 9000;
    ScanData& list = putScanList(data, 0, "Scan", {12, 12, 4});
    list.Zone_Index = {0, 2, 1};
    Check_ListMembers(data);
    // Reading one member beyond the count shows that the tail was refilled with -1. Row 30000
    // stays, although no channel has it: this check removes repeats and gaps and doesn't ask
    // whether a channel exists.
    EXPECT_THAT(members(zone.CH_Index, zone.CHs + 1), ElementsAre(5, 7, 30000, -1));
    // The second 12 goes although it came from zone 2 and the first from zone 0: the channel alone
    // decides what is a repeat. Its zone entry leaves with it.
    EXPECT_THAT(members(list.Zone_Index, list.CHs + 1), ElementsAre(0, 1, -1));

    // The updates have to withstand a bad count as well, without Check_ListMembers having run
    // before them.
    zone.CHs = list.CHs = 9000;
    removeChannel(5);
    UpdateZoneRefs(data);
    EXPECT_EQ(zone.CH_Index[0], 7);
    // Channels 12 and 4 are in no zone, so the list empties and is no longer in use.
    EXPECT_FALSE(isUsed(list));
}

/// A field of a list's records that names a row of another list, without the element of an array:
/// "ScanList".
using PointingField = std::pair<QString, Target>;

/// The fields of each list that point into another list, as a filled row holds them; a list without any says
/// so. A list's line in forEachReference() (`model/references.cpp`) that is missing, or one too many, fails
/// by the list and the field, and so does a list that has no entry here.
const std::map<ListKind, std::set<PointingField>>& pointingFields()
{
    using enum Target;
    // ListKind is spelled out and the bare names are Target values, because several names, such as
    // Contacts, exist in both.
    static const std::map<ListKind, std::set<PointingField>> fields{
        {ListKind::Channels,
         {{"Own_ID", RadioIDs},
          {"Call_ID", Contacts},
          {"GroupID", GroupLists},
          {"ScanList", ScanLists},
          {"DTMFCode", DtmfCodes},
          {"RPGRCODE_2T", TwoToneCodes},
          {"RPGRCODE_5T", FiveToneCodes},
          {"DtmfOwnId", DtmfOwnIDs},
          {"R2ToneDecGroup", TwoToneDecodes},
          {"R5toneOwnId", FiveToneOwnIDs}}},
        {ListKind::RadioIDs, {}},
        {ListKind::Zones, {{"CH_Index", Channels}, {"CurWorkCH", Channels}, {"CurWorkCH_Sub", Channels}}},
        // The priority channels hold 1, the selected channel, in a filled row.
        {ListKind::ScanLists, {{"Zone_Index", Zones}, {"CH_Index", Channels}}},
        {ListKind::AddressBook, {}},
        {ListKind::Contacts, {}},
        {ListKind::RoamingZones, {{"RomaCH_Index", RoamingChannels}}},
        {ListKind::AESKeys, {}},
        {ListKind::PositionZones, {{"Zone", Zones}}},
        {ListKind::ARC4Keys, {}},
        {ListKind::Messages, {}},
        {ListKind::FMChannels, {}},
        {ListKind::GroupLists, {{"ContactID", Contacts}}},
        {ListKind::EncryptionCodes, {}},
        {ListKind::ContactDatabase, {}},
        {ListKind::AutoRepeaterOffsets, {}},
        {ListKind::RoamingChannels, {}},
    };
    return fields;
}

/// The list that a target is, for a failure: its title, or its number for a list within the settings.
QString targetName(Target target)
{
    // The number stays when no list claims the target, as with the signalling codes that are part
    // of the settings.
    QString name = QString("target %1").arg(static_cast<int>(target));
    forEachList([&](const auto& list) {
        if (list.target == target)
            name = GetLangText(list.title);
    });
    return name;
}

// A field that points into another list and is missing from the table of references keeps naming the old
// row when that list's records move, and so names another record. Each list gets a filled row; then the rows
// of each target move down by one, and the fields of the filled row that follow are those that point there.
TEST(ReferenceTable, EveryListSaysWhichOfItsFieldsFollowAnotherList)
{
    // Collected from both sides: the table adds targets that are no list of their own, and the
    // lists add those that no field is expected to name, so that an unexpected reference to them
    // shows up too.
    std::set<Target> targets;
    for (const auto& [kind, fields] : pointingFields()) {
        for (const auto& [field, target] : fields)
            targets.insert(target);
    }
    forEachList([&](const auto& list) {
        if (list.target)
            targets.insert(*list.target);
    });
    forEachList([&](const auto& list) {
        DataSet data = referencedRows();
        // An empty row is filled, so the records that other rows point to stay as they were.
        const int row = firstEmptyRow(data.*list.table);
        fillRow(data, list, row);
        const QString place = rowPlace(list, row);
        const auto expected = pointingFields().find(list.kind);
        if (expected == pointingFields().end()) {
            ADD_FAILURE() << qPrintable(place) << ": pointingFields() has no entry for the list; name the "
                          << "fields that point into another list, or none";
            // Leaves only the lambda for this list; the lists after it are still checked.
            return;
        }
        std::set<PointingField> following;
        for (const Target target : targets) {
            // A fresh copy for each target, so that a difference found below comes from this
            // target alone.
            DataSet moved = data;
            const int rows = rowCount(moved, target);
            // The remainder sends the last row to 0, so with more than one row none maps to itself
            // and a followed reference can't stay unchanged. With 250 rows, 3 becomes 4 and 249
            // becomes 0.
            remapReferences(moved, target, [rows](int from) { return (from + 1) % rows; });
            for (const LeafDifference& leaf :
                 differingLeaves((data.*list.table)[row], (moved.*list.table)[row]))
                following.insert({leaf.field.section(u'[', 0, 0), target});
        }
        // Compared in both directions: this loop finds fields that should follow and don't, the
        // next one fields that follow without being expected to.
        for (const auto& [field, target] : expected->second) {
            EXPECT_TRUE(following.contains({field, target}))
                << qPrintable(place) << ", " << qPrintable(field) << " does not follow the "
                << qPrintable(targetName(target)) << " that it names";
        }
        for (const auto& [field, target] : following) {
            EXPECT_TRUE(expected->second.contains({field, target}))
                << qPrintable(place) << ", " << qPrintable(field) << " follows the "
                << qPrintable(targetName(target)) << ", which pointingFields() does not say";
        }
    });
}

} // namespace
} // namespace radio
