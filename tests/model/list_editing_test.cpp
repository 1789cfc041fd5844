/*
 * Checks the editing of the lists in a DataSet: copy, cut, paste, insert, delete and exchange of
 * rows. Each test builds a small data set, runs a few operations and then looks less at the edited
 * row than at the records that refer to it by number. Those references must follow a record that
 * moves and must go, or turn to another entry, when a record disappears. Operations that are
 * refused return false and have to leave the data as it was. ListClipboard keeps a record between
 * calls, so the order of copy, edit and paste matters.
 */
#include "model/list_editing.h"

#include "model/defaults.h"
#include "support/data_builders.h"

#include <gmock/gmock.h>

namespace radio {
namespace {

using namespace test;
using enum ListKind;
using testing::ElementsAre;

struct ListEditing : testing::Test {
    std::vector<int> zoneMembers(int row) const
    {
        return members(data.Zones[row].CH_Index, data.Zones[row].CHs);
    }
    std::vector<int> roamingMembers(int row) const
    {
        return members(data.RomaZones[row].RomaCH_Index, data.RomaZones[row].RomaCH_Count);
    }

    DataSet data = newDataSet(); // channels 0 and 1, and row 0 of the IDs, contacts, FM and roaming lists
    ListClipboard clipboard;
};

TEST_F(ListEditing, APastedRecordIsTheOneThatWasCopiedWithItsOwnNumberAndName)
{
    putZone(data, 0, "Home", {0});
    putScanList(data, 0, "Sixteen letters!", {0});
    putGroupList(data, 0, "A group list with a long name", {0});
    putMessage(data, 0, "Hello");
    for (const ListKind kind :
         {Channels, Zones, ScanLists, GroupLists, Messages, FMChannels, RoamingZones, RoamingChannels}) {
        // Nothing of this kind has been copied yet, and what was copied of an earlier kind does
        // not count.
        EXPECT_FALSE(clipboard.List_Paste(data, kind, 5));
        clipboard.List_Copy(data, kind, 0);
        // Changes the source after the copy. The paste must still bring the old value 1, so the
        // clipboard holds a record of its own and not a row number.
        data.ChannelDadas.edit(0).CC = 9;
        EXPECT_TRUE(clipboard.List_Paste(data, kind, 5));
    }
    EXPECT_EQ(data.ChannelDadas[5].CC, 1);
    EXPECT_EQ(data.ChannelDadas[5].ID, 6);
    // A number at the end counts up to the next free name: "Channel 1" skips the existing "Channel
    // 2". A name without one gets a 1 added.
    EXPECT_EQ(data.ChannelDadas[5].Name.text(), "Channel 3");
    EXPECT_EQ(data.Zones[5].ZoneName.text(), "Home1");
    // The name already fills its 16 characters, so the first one is dropped to make room for the
    // 1.
    EXPECT_EQ(data.Scans[5].Name.text(), "ixteen letters!1");
    EXPECT_EQ(data.GCall_List[5].G_Name.text(), "A group list with a long name1");
    EXPECT_EQ(data.PreSMSs[5].Context.text(), "Hello");
    EXPECT_EQ(data.PreSMSs[5].ID, 6);
    EXPECT_EQ(data.FMDadas[5].RxFre, 88);
    EXPECT_EQ(data.RomaZones[5].Name.text(), "Roam Zone 2");
    EXPECT_EQ(data.Wander_CHs[5].WCName.text(), "Roam Channel 2");
}

TEST_F(ListEditing, AVfoIsNeverEmptiedOrRenamed)
{
    const DataSet before = data;
    for (const auto& [kind, vfo] :
         {std::pair(Channels, VfoARow), {Channels, VfoBRow}, {FMChannels, FMVfoRow}}) {
        EXPECT_FALSE(clipboard.List_Cut(data, kind, vfo));
        // The refused cut has still filled the clipboard.
        EXPECT_TRUE(clipboard.ListEditFull(kind));
        // Row 50 is empty, and pasting an empty record would empty the VFO.
        clipboard.List_Copy(data, kind, 50);
        EXPECT_FALSE(clipboard.List_Paste(data, kind, vfo));
    }
    EXPECT_TRUE(data == before);

    // A used channel may be pasted into a VFO: it brings its frequency, but the VFO keeps its own
    // name.
    clipboard.List_Copy(data, Channels, 1);
    EXPECT_TRUE(clipboard.List_Paste(data, Channels, VfoARow));
    EXPECT_EQ(data.ChannelDadas[VfoARow].RX_Fre, 155);
    EXPECT_EQ(data.ChannelDadas[VfoARow].Name.text(), "Channel VFO A");
}

TEST_F(ListEditing, RefusedOperationsChangeNothing)
{
    // Fills the first rows, so that a cut that went through by mistake would show in the
    // comparison with the earlier state.
    data.AESKeys.edit(0).id = data.ARC4Keys.edit(0).id = data.ZoneBars.edit(0).OnOff = 1;
    data.MsgList10.edit(0).Valid = 1;
    data.AutoRepFreqs[0] = 0.6;
    const DataSet before = data;
    for (const ListKind kind :
         {AESKeys, PositionZones, ARC4Keys, EncryptionCodes, AutoRepeaterOffsets, Contacts}) {
        EXPECT_FALSE(clipboard.List_Cut(data, kind, 0)); // of the contacts, the last group call
        EXPECT_FALSE(clipboard.List_Paste(data, kind, 1));
        EXPECT_FALSE(clipboard.List_Insert(data, kind, 0));
    }
    // An insert is refused at the last row, 3999 for channels and 249 for roaming channels.
    EXPECT_FALSE(clipboard.List_Insert(data, Channels, 3999));
    EXPECT_FALSE(clipboard.List_Insert(data, RoamingChannels, 249));
    // An exchange is refused for a negative row, for a VFO on either side, for zone row 250 and
    // for the radio IDs as a whole.
    EXPECT_FALSE(SwapListRecords(data, 0, -1, Channels));
    EXPECT_FALSE(SwapListRecords(data, 3999, VfoARow, Channels));
    EXPECT_FALSE(SwapListRecords(data, VfoBRow, VfoARow, Channels));
    EXPECT_FALSE(SwapListRecords(data, 249, 250, Zones));
    EXPECT_FALSE(SwapListRecords(data, 0, 1, RadioIDs));
    EXPECT_TRUE(data == before);
}

TEST_F(ListEditing, AnEmptiedRowIsNamedNoLonger)
{
    putChannel(data, 2, "Third");
    // Radio ID 3 and contact 4 are the entries that channel 0 can turn to once row 0 of both lists
    // is deleted.
    putRadioID(data, 3, "Other", 7);
    putContact(data, 4, "Other", 9);
    putZone(data, 0, "Home", {0, 1, 2});
    putScanList(data, 0, "Scan", {0});
    putGroupList(data, 0, "Groups", {4});
    data.ChannelDadas.edit(0).GroupID = 1;
    data.FMDadas.edit(7).Valid = 1;

    EXPECT_TRUE(clipboard.List_Cut(data, Channels, 1));
    // Pasting the empty row 99 over channel 2 must clear its references just as the cut does for
    // channel 1.
    clipboard.List_Copy(data, Channels, 99);
    EXPECT_TRUE(clipboard.List_Paste(data, Channels, 2));
    EXPECT_THAT(zoneMembers(0), ElementsAre(0));

    for (const ListKind kind : {RadioIDs, Contacts, GroupLists, ScanLists, FMChannels, RoamingChannels})
        EXPECT_TRUE(List_Delete(data, kind, 0));
    EXPECT_EQ(data.ChannelDadas[0].Own_ID, 3);
    EXPECT_EQ(data.ChannelDadas[0].Call_ID, 4);
    // Group lists are stored as row + 1, so the 1 set above meant row 0, and 0 means none.
    EXPECT_EQ(data.ChannelDadas[0].GroupID, 0);
    EXPECT_THAT(data.ChannelDadas[0].ScanList, testing::Each(NoScanList));
    EXPECT_EQ(data.Head.OptionData.Work_FMCH, 7);
    // Its only member was roaming channel 0, and a roaming zone without members is removed.
    EXPECT_FALSE(data.RomaZones.used(0));
}

TEST_F(ListEditing, ScanListsFollowTheZonesThatGiveThemTheirMembers)
{
    for (const int row : {2, 3, 4, 5})
        putChannel(data, row, QString::number(row));
    putZone(data, 0, "Two and three", {2, 3});
    putZone(data, 1, "Four", {4});
    putZone(data, 2, "Three and five", {3, 5});
    ScanData& pairs = putScanList(data, 0, "Pairs", {2, 3});
    // Priority channels are stored as row + 2, so channel 2 is written as 4; 0 means that there is
    // none.
    pairs.ScanSet = {.Scn_PriorityCH1 = 2 + 2, .Scn_PriorityCH2 = 3 + 2};
    putScanList(data, 1, "Four", {4}).ScanSet.Scn_PriorityCH1 = 4 + 2;
    ScanData& rest = putScanList(data, 2, "Rest", {5, 4});
    rest.ScanSet = {.Scn_PriorityCH1 = 5 + 2, .Scn_PriorityCH2 = 4 + 2};
    // Each slot holds the row of a scan list, and 255 marks a free slot.
    data.ChannelDadas.edit(3).ScanList = {0, 255, 255, 255, 255, 255, 255, 255};
    data.ChannelDadas.edit(4).ScanList = {1, 2, 255, 255, 255, 255, 255, 255};
    data.ChannelDadas.edit(5).ScanList = {2, 1, 0, 255, 255, 255, 255, 255};
    const auto listSlots = [this](int channel) { return data.ChannelDadas[channel].ScanList; };
    const auto priorities = [](const ScanData& list) {
        return std::pair(+list.ScanSet.Scn_PriorityCH1, +list.ScanSet.Scn_PriorityCH2);
    };

    // Channel 4 is in no zone now, so "Four" has no member left.
    EXPECT_TRUE(List_Delete(data, Zones, 1));
    EXPECT_FALSE(data.Scans.used(1));
    EXPECT_THAT(members(rest.CH_Index, rest.CHs), ElementsAre(5));
    EXPECT_EQ(priorities(rest), std::pair(5 + 2, 0));
    // Only the slot that names the removed list 1 goes, and the later ones move up: 2, 1, 0
    // becomes 2, 0.
    EXPECT_THAT(listSlots(4), ElementsAre(2, 255, 255, 255, 255, 255, 255, 255));
    EXPECT_THAT(listSlots(5), ElementsAre(2, 0, 255, 255, 255, 255, 255, 255));

    // Channel 3 is still in a zone, channel 2 in none.
    EXPECT_TRUE(clipboard.List_Cut(data, Zones, 0));
    EXPECT_THAT(members(pairs.CH_Index, pairs.CHs), ElementsAre(3));
    // Zone_Index runs parallel to CH_Index and names the zone that a member comes from. With zone
    // 0 gone, channel 3 is taken from zone 2, which holds it too.
    EXPECT_THAT(members(pairs.Zone_Index, pairs.CHs), ElementsAre(2));
    EXPECT_EQ(priorities(pairs), std::pair(0, 3 + 2));

    // A member that left stays out when its zone comes back. An empty zone pasted over another empties it.
    EXPECT_TRUE(clipboard.List_Paste(data, Zones, 5));
    EXPECT_THAT(members(pairs.CH_Index, pairs.CHs), ElementsAre(3));
    clipboard.List_Copy(data, Zones, 9);
    EXPECT_TRUE(clipboard.List_Paste(data, Zones, 2));
    // Channel 5 was the last member of "Rest" and was held only by zone 2, so the list goes with
    // it.
    EXPECT_FALSE(data.Scans.used(2));
    EXPECT_EQ(priorities(rest), std::pair(0, 0));
    // Channel 3 changes its zone once more, to the pasted copy in row 5.
    EXPECT_THAT(members(pairs.Zone_Index, pairs.CHs), ElementsAre(5));
    EXPECT_EQ(priorities(pairs), std::pair(0, 3 + 2));
    EXPECT_THAT(listSlots(3), ElementsAre(0, 255, 255, 255, 255, 255, 255, 255));
    EXPECT_THAT(listSlots(4), testing::Each(NoScanList));
    EXPECT_THAT(listSlots(5), ElementsAre(0, 255, 255, 255, 255, 255, 255, 255));
}

TEST_F(ListEditing, APastedScanListKeepsOnlyTheMembersThatAZoneStillHolds)
{
    for (const int row : {2, 4})
        putChannel(data, row, QString::number(row));
    putZone(data, 0, "Two", {2});
    putZone(data, 1, "Four", {4});
    putScanList(data, 0, "Both", {2, 4}).ScanSet.Scn_PriorityCH1 = 4 + 2;
    clipboard.List_Copy(data, ScanLists, 0);

    // The copy still names channel 4 through the zone that is gone.
    EXPECT_TRUE(List_Delete(data, Zones, 1));
    EXPECT_TRUE(clipboard.List_Paste(data, ScanLists, 3));
    const ScanData& pasted = data.Scans[3];
    // Members are checked against the zones at the time of the paste, not of the copy.
    EXPECT_THAT(members(pasted.CH_Index, pasted.CHs), ElementsAre(2));
    EXPECT_THAT(members(pasted.Zone_Index, pasted.CHs), ElementsAre(0));
    // The priority named channel 4, which is no longer a member.
    EXPECT_EQ(pasted.ScanSet.Scn_PriorityCH1, 0);
}

TEST_F(ListEditing, AChannelInsertMovesTheReferencesAndDeletesTheLastChannel)
{
    putChannel(data, 2, "Analog", 145.5, AnalogChannel);
    putChannel(data, 3998, "Last but one");
    putChannel(data, 3999, "Last");
    putZone(data, 0, "Home", {3999, 0, 1, 2, 3998}).CurWorkCH_Sub = 2;
    putScanList(data, 0, "Scan", {0, 1, 3999}).ScanSet = {.Scn_PriorityCH1 = 0 + 2, .Scn_PriorityCH2 = 1 + 2};
    data.Head.AlertData.AnaChan = 2;
    // These entries are stored as row + 1, so 4 stands for row 3.
    data.APRSData.DigiUpChan = {0, 1, 2, 3999, 4000, 4001, 4}; // channel 4 is empty

    // No channel has been copied, so the new row 1 stays empty. Rows 1 to 3998 move down by one
    // and the record in row 3999 is lost.
    EXPECT_TRUE(clipboard.List_Insert(data, Channels, 1));

    EXPECT_FALSE(data.ChannelDadas.used(1));
    EXPECT_EQ(data.ChannelDadas[2].Name.text(), "Channel 2");
    EXPECT_EQ(data.ChannelDadas[2].ID, 3);
    EXPECT_EQ(data.ChannelDadas[3999].Name.text(), "Last but one");
    EXPECT_EQ(data.ChannelDadas[VfoARow].Name.text(), "Channel VFO A");
    // 3999 named the lost record and goes; 1, 2 and 3998 become 2, 3 and 3999.
    EXPECT_THAT(zoneMembers(0), ElementsAre(0, 2, 3, 3999));
    // This is a channel row and not a position in the member list, so it moves from 2 to 3.
    EXPECT_EQ(data.Zones[0].CurWorkCH_Sub, 3);
    EXPECT_THAT(members(data.Scans[0].CH_Index, data.Scans[0].CHs), ElementsAre(0, 2));
    EXPECT_EQ(data.Scans[0].ScanSet.Scn_PriorityCH1, 0 + 2);
    EXPECT_EQ(data.Scans[0].ScanSet.Scn_PriorityCH2, 2 + 2);
    EXPECT_EQ(data.Head.AlertData.AnaChan, 3);
    // 2 becomes 3 and 3999 becomes 4000. The 4000 of the lost channel and the 4 of an empty one
    // turn to 0, while 4001 lies beyond the moved rows and stays.
    EXPECT_THAT(members(data.APRSData.DigiUpChan, 7), ElementsAre(0, 1, 3, 4000, 0, 4001, 0));
}

TEST_F(ListEditing, ARoamingChannelInsertPastesAndKeepsTheRoamingZonesRight)
{
    putRoamingChannel(data, 1, "Second");
    putRoamingChannel(data, 249, "Last");
    putRoamingZone(data, 0, "All", {249, 1, 0});
    putRoamingZone(data, 1, "Only the last", {249});
    clipboard.List_Copy(data, RoamingChannels, 1);

    // Here the clipboard holds a roaming channel, so the insert also pastes it into the row that
    // it opens.
    EXPECT_TRUE(clipboard.List_Insert(data, RoamingChannels, 1));

    EXPECT_EQ(data.Wander_CHs[1].WCName.text(), "Second1");
    EXPECT_EQ(data.Wander_CHs[2].WCName.text(), "Second");
    // The zone follows "Second" from row 1 to 2; the pasted copy does not become a member.
    EXPECT_THAT(roamingMembers(0), ElementsAre(2, 0));
    EXPECT_FALSE(data.RomaZones.used(1));
}

TEST_F(ListEditing, ExchangedRowsKeepTheirNumbersAndReferencesFollowTheRecords)
{
    putZone(data, 0, "Home", {0, 1});
    putScanList(data, 0, "Scan", {0});
    putMessage(data, 0, "Hello");
    // Apart from the channels, row 1 is empty in these lists, so the exchange moves a record into
    // an unused row.
    for (const ListKind kind :
         {Channels, Zones, ScanLists, Contacts, RoamingZones, Messages, RoamingChannels})
        EXPECT_TRUE(SwapListRecords(data, 0, 1, kind));

    EXPECT_EQ(data.ChannelDadas[0].Name.text(), "Channel 2");
    EXPECT_THAT((std::array<int, 6>{data.ChannelDadas[1].ID, data.Zones[1].ID, data.Scans[1].ID,
                                    data.Contacts[1].ID, data.RomaZones[1].ID, data.PreSMSs[1].ID}),
                testing::Each(2));
    // The zone moved to row 1, and its members 0 and 1 became 1 and 0 with the exchange of the
    // channels.
    EXPECT_THAT(zoneMembers(1), ElementsAre(1, 0));
    EXPECT_THAT(roamingMembers(1), ElementsAre(1));
    // Both the channel and the contact it calls have changed rows, so the stored 0 has become 1.
    EXPECT_EQ(data.ChannelDadas[0].Call_ID, 1);
}

} // namespace
} // namespace radio
