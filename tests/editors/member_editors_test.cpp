/*
 * Drives the zone, scan list, roaming zone and group list editors through their windows, then
 * reads the data set to see what was stored. Records are put in place before an editor opens,
 * since the window shows the row as it stands then. Rows in the data count from 0, while the
 * numbers shown in the lists count from 1. Some member checks read one slot past the count to
 * prove that the list ends in NoMember.
 */
#include "editor_fixture.h"
#include "editors/zone_hiding.h"
#include "model/text_ids.h"

namespace radio {
namespace {

using test::members;
using testing::ElementsAre;
using testing::IsEmpty;

struct MemberEditors : test::EditorTest {
    MemberEditors()
    {
        // Only rows with an ID above ChannelCount stay valid, so the four channels put next are
        // the only used ones up to that count.
        data.ChannelDadas.editUsed([](CHData& channel) { channel.Valid = channel.ID > ChannelCount; });
        for (int row = 0; const char* name : {"Delta", "Bravo", "Alfa", "Charlie"})
            test::putChannel(data, row++, name);
        test::putZone(data, 0, "Home", {0, 1});
    }
};

TEST_F(MemberEditors, AZonesSidesFollowItsMembers)
{
    auto& window = open(ListKind::Zones, 1);
    const auto sides = [&] { return window.text("AChannel") + u' ' + window.text("BChannel"); };
    // Row 1 is Bravo. A sole member takes both sides. The selection then moves on, so the next
    // press adds Alfa, which takes the B side.
    pick("AvailableChannels", 1, "CommandIn");
    EXPECT_EQ(sides(), "Bravo Bravo");
    window.click("CommandIn");
    EXPECT_EQ(sides(), "Bravo Alfa");
    window.click("CommandIn");
    // Bravo held the A side. Charlie replaces it there, not Alfa, which already holds the B side.
    pick("ZoneChannelMember", 0, "CommandOut");
    EXPECT_EQ(sides(), "Charlie Alfa");
    pick("ZoneChannelMember", 1, "MoveUp");
    // The space at the end does not make the name differ from zone 0's, so OK refuses it and row 1
    // stays unused.
    window.type("ZoneName", "Home ");
    window.ok();
    expectMessages({Message::NameRepeated});
    EXPECT_FALSE(data.Zones.used(1));

    window.type("ZoneName", "Away");
    window.setChecked("Zone Hide", true);
    window.click("Command_Next");
    // MoveUp has put Charlie before Alfa, rows 3 and 2. The sides are stored as channel rows;
    // places in the member list would be 0 and 1.
    const ZoneData zone = data.Zones[1];
    EXPECT_THAT(members(zone.CH_Index, zone.CHs + 1), ElementsAre(3, 2, NoMember));
    EXPECT_THAT((std::array<int, 3>{zone.CurWorkCH, zone.CurWorkCH_Sub, zone.ZoneHide}),
                ElementsAre(3, 2, 1));
    EXPECT_FALSE(window.isChecked("Zone Hide"));
    EXPECT_EQ(window.text("ZoneName"), "Zone 1");
    EXPECT_EQ(sides(), " ");
}

TEST_F(MemberEditors, AZonesSidesStayOnMembersThatShareAName)
{
    // Channels 2 and 3 now share a name, so only the stored row shows which of them the B side
    // means.
    test::putChannel(data, 3, "Alfa");
    auto& window = open(ListKind::Zones, 1);
    pick("AvailableChannels", 2, "CommandIn");
    window.click("CommandIn");
    window.ok();
    EXPECT_EQ(data.Zones[1].CurWorkCH_Sub, 2);
}

TEST_F(MemberEditors, AZoneLosesRepeatsOnOkAndIsDeletedOnlyByAnEmptyName)
{
    test::putZone(data, 1, "Away", {2, 3, 2});
    test::putScanList(data, 0, "Scan", {0, 2});
    auto& looked = open(ListKind::Zones, 1);
    // The second 2 is dropped on opening, but only OK writes that back: after Cancel the count is
    // still 3.
    EXPECT_THAT(looked.column("ZoneChannelMember", 0), ElementsAre("3", "4"));
    looked.cancel();
    EXPECT_EQ(data.Zones[1].CHs, 3);
    open(ListKind::Zones, 1).ok();
    EXPECT_THAT(members(data.Zones[1].CH_Index, data.Zones[1].CHs), ElementsAre(2, 3));

    // Spaces keep the zone and an empty name deletes it. The empty name comes last, because the
    // other pass needs the zone.
    for (const QString name : {"  ", ""}) {
        auto& window = open(ListKind::Zones, 1);
        window.type("ZoneName", name);
        window.ok();
        EXPECT_EQ(isUsed(data.Zones[1]), !name.isEmpty());
    }
    // Channel 2 was in no other zone, so it leaves the scan list along with the zone; channel 0 is
    // still in Home.
    EXPECT_THAT(members(data.Scans[0].CH_Index, data.Scans[0].CHs), ElementsAre(0));
}

TEST_F(MemberEditors, ZoneHidingChangesEveryUsedZone)
{
    for (const bool hide : {true, false}) {
        Frm_ZoneHide dialog(workspace);
        test::WindowDriver window(dialog);
        if (hide)
            window.click("OptAllChecked");
        // The second pass presses only OK, which clears the mark set by the first. Row 1 is unused
        // and is passed over both times.
        window.ok();
        EXPECT_EQ(data.Zones[0].ZoneHide, hide);
        EXPECT_EQ(data.Zones[1].ZoneHide, 0);
    }
}

TEST_F(MemberEditors, AScanListTakesZonedChannelsAndKeepsItsSettingsWhileRenamed)
{
    test::putZone(data, 4, "Away", {1, 3});
    test::putScanList(data, 0, "Taken", {0});
    auto& window = open(ListKind::ScanLists, 1);
    // Alfa is in no zone and is not offered, so row 2 of this list is Charlie.
    EXPECT_THAT(window.column("AvailableChannels", 1), ElementsAre("Delta", "Bravo", "Charlie"));
    pick("AvailableChannels", 2, "CommandIn");
    pick("AvailableChannels", 1, "CommandIn");
    EXPECT_FALSE(window.isEnabled("PriorityChannel2"));
    window.chooseAt("PriorityChannelSelect", 2);
    EXPECT_FALSE(window.isEnabled("PriorityChannel1"));
    window.choose("PriorityChannel2", "Charlie");
    window.chooseAt("RevertChannel", 5);
    window.choose("LookBackTimeA", "0.7");
    window.choose("LookBackTimeB", "5.0");
    window.choose("DropoutDelay", "0.1");
    window.choose("DwellTime", "1.2");
    window.type("ScanListName", "");
    EXPECT_FALSE(window.isEnabled("RevertChannel"));
    window.typeKeys("Taken");
    window.ok();
    expectMessages({Message::NameRepeated});
    // Case counts in this comparison: "Taken" is refused, "taken" is stored.
    window.type("ScanListName", "taken");
    window.ok();

    const ScanData& list = data.Scans[1];
    // The last four values are the times in tenths: 0.7 is held as 7, 5.0 as 50, 0.1 as 1 and 1.2
    // as 12.
    EXPECT_EQ(list.ScanSet, (ScanSetData{0, 2, 0, 5, 7, 7, 50, 1, 12}));
    EXPECT_THAT(members(list.CH_Index, list.CHs + 1), ElementsAre(3, 1, NoMember));
    // Each member is stored with a zone that holds it. Charlie is only in zone 4; Bravo is in 0
    // and 4 and gets 0.
    EXPECT_THAT(members(list.Zone_Index, list.CHs + 1), ElementsAre(4, 0, NoMember));
}

TEST_F(MemberEditors, AScanListDropsWhatIsNotOfferedAndLeavesItsChannelsWhenDeleted)
{
    test::putScanList(data, 0, "Scan", {0, 2, 1}).ScanSet = {1, 0, 4, 3, 2, 4, 51, 0, 9};
    data.ChannelDadas.edit(3).ScanList.fill(0);
    auto& window = open(ListKind::ScanLists, 0);
    window.click("Command_Next");
    const ScanData stored = data.Scans[0];
    // Storing without an edit already corrects the record. Among the times 4 becomes 5, 51 becomes
    // 5 and 0 becomes 1, while 9 stays.
    EXPECT_EQ(stored.ScanSet, (ScanSetData{1, 0, 0, 3, 0, 5, 5, 1, 9}));
    EXPECT_THAT(members(stored.CH_Index, stored.CHs), ElementsAre(0, 1));

    window.click("Command_Prev");
    window.choose("DwellTime", "4.0");
    window.type("ScanListName", "");
    window.ok();
    EXPECT_FALSE(data.Scans.used(0));
    // A deletion writes nothing from the boxes, so the 4.0 just chosen is not in the record.
    EXPECT_EQ(data.Scans[0].ScanSet, stored.ScanSet);
    EXPECT_THAT(data.ChannelDadas[3].ScanList, testing::Each(NoScanList));
}

TEST_F(MemberEditors, ARoamingZoneShowsSoundMembersInOrderAndChangesOnlyWhenStored)
{
    for (const int row : {0, 5, 7, 9})
        test::putRoamingChannel(data, row, QString("R%1").arg(row));
    test::putRoamingZone(data, 0, "Roam Zone 1", {0});
    // -1, 300 and 8 name no used roaming channel and the second 5 is a repeat, which leaves 5, 7
    // and 9.
    const RomaZoneData damaged = test::putRoamingZone(data, 1, "Hills", {-1, 5, 7, 5, 300, 8, 9});
    auto& looked = open(ListKind::RoamingZones, 1);
    EXPECT_THAT(looked.column("RoamingZoneMember", 1), ElementsAre("R5", "R7", "R9"));
    looked.cancel();
    EXPECT_EQ(data.RomaZones[1], damaged);

    auto& window = open(ListKind::RoamingZones, 1);
    // The lower row goes first, so that the removal does not shift the other one.
    pick("RoamingZoneMember", 2, "CommandOut");
    pick("RoamingZoneMember", 0, "CommandOut");
    EXPECT_THAT(window.column("AvailableChannels", 0), ElementsAre("1", "6", "10"));
    pick("AvailableChannels", 0, "CommandIn");
    window.type("RoamingZoneName", "Roam Zone 1");
    window.click("Command_Next");
    expectMessages({Message::NameRepeated});
    window.type("RoamingZoneName", "Coast");
    window.click("Command_Next");
    EXPECT_THAT(members(data.RomaZones[1].RomaCH_Index, data.RomaZones[1].RomaCH_Count + 1),
                ElementsAre(7, 0, NoMember));
    EXPECT_EQ(window.text("RoamingZoneName"), "Roam Zone 2");
    window.ok();
    EXPECT_FALSE(data.RomaZones.used(2));
}

struct GroupListEditor : test::EditorTest {
    GroupListEditor()
    {
        test::putContact(data, 0, "Charlie", 93);
        test::putContact(data, 1, "alfa", 91);
        test::putContact(data, 2, "", 92);
        test::putContact(data, 3, "Person", 94, PrivateCall);
    }

    /// The messages of an editor that closes itself.
    QStringList clashes()
    {
        test::Prompts prompts;
        prompts.letRun("Frm_X_GCall");
        EXPECT_EQ(makeListEditor(workspace, ListKind::GroupLists)->exec(), QDialog::Rejected);
        return prompts.takeMessages();
    }
};

TEST_F(GroupListEditor, StoresTalkGroupsByNameAndDoesNotReviveADeletedList)
{
    test::putGroupList(data, 0, "Local", {0, 2});
    test::putGroupList(data, 1, "Gone", {0}).Valid = 0;
    test::putGroupList(data, 2, "Taken", {0});
    auto& window = open(ListKind::GroupLists, 0);
    EXPECT_THAT(window.column("AvailableGroups", 1), ElementsAre("91"));
    pick("AvailableGroups", 0, "CommandIn");
    window.type("GroupListName", "Taken");
    window.click("Command_Next");
    expectMessages({Message::NameRepeated});
    window.type("GroupListName", "");
    window.click("Command_Next");
    EXPECT_EQ(data.GCall_List[0].G_Name.text(), "Group List 1");
    // The order is by name without regard to case: the empty name, alfa, Charlie. By character
    // code Charlie would come before alfa.
    EXPECT_THAT(members(data.GCall_List[0].ContactID, data.GCall_List[0].G_Count), ElementsAre(2, 1, 0));

    // Next has reached the deleted list. Its old member is not shown, and OK on the empty list
    // leaves it deleted.
    EXPECT_THAT(window.column("GroupListMember", 0), IsEmpty());
    window.ok();
    EXPECT_FALSE(data.GCall_List.used(1));
}

TEST_F(GroupListEditor, DeletesAListWhoseMembersAreNoTalkGroups)
{
    test::putGroupList(data, 0, "Local", {3, 20000});
    // A channel's GroupID is the list's row plus one, with 0 for none, so this channel uses the
    // list about to go.
    data.ChannelDadas.edit(0).GroupID = 1;
    auto& window = open(ListKind::GroupLists, 0);
    EXPECT_THAT(window.column("GroupListMember", 0), ElementsAre("Person"));
    window.ok();
    EXPECT_FALSE(data.GCall_List.used(0));
    EXPECT_TRUE(data.GCall_List[0].G_Name.isEmpty());
    EXPECT_EQ(data.ChannelDadas[0].GroupID, 0);
}

TEST_F(GroupListEditor, NamesTwoUsedContactsWithOneIdAndCloses)
{
    test::putContact(data, 4, "Deleted", 7).Valid = 0;
    test::putContact(data, 5, "One", 7);
    test::putContact(data, 6, "Two", 7);
    const QString start = "Show Contact List Error:7\r\n" + GetLangText(Text::ContactList);
    test::putGroupList(data, 0, "Local", {0});
    // Neither contact is a member here, which gives the form with dashes; two members give the
    // other form. The deleted contact with ID 7 is not named.
    EXPECT_THAT(clashes(), ElementsAre(start + " No.--6  No.--7"));
    test::putGroupList(data, 0, "Local", {5, 6});
    EXPECT_THAT(clashes(), ElementsAre(start + " No.6,No.7"));
    test::putGroupList(data, 0, "Local", {5, 1, 1});
    EXPECT_THAT(clashes(), ElementsAre("Show Contact List Error"));
}

} // namespace
} // namespace radio
