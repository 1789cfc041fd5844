/*
 * Checks the text that the grid model shows for rows of many lists. A test fills the workspace
 * data directly, and shown() builds a model for one list and joins the row's label and cells into
 * a string to compare. Indexes in the data count from zero, while the numbered labels count from
 * one. Besides plain values, the tests cover unused rows, references to unused entries, hidden
 * keys and values out of range.
 */
#include "shell/grid_model.h"

#include "support/data_builders.h"
#include "support/program_folders.h"

#include <gmock/gmock.h>

namespace radio {
namespace {

using namespace test;
using enum ListKind;

struct GridRows : testing::Test {
    /// The label and the cells of a table row, with ";" between them.
    QString shown(ListKind kind, int tableRow) const
    {
        // A new model for each call, so changes made to the data between two calls are seen.
        GridModel model(workspace, kind);
        // The table row is not used as a model row directly: turnTo() gives the row to read, also
        // for a table row as high as 60000.
        const int row = model.turnTo(tableRow);
        QStringList cells{model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString()};
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        return cells.join(u';');
    }

    TempProgramFolder folder;
    Workspace workspace{folder};
    DataSet& data = workspace.data();
};

TEST_F(GridRows, ShowChannelsAndTheListsMadeOfThem)
{
    putRadioID(data, 4, "Club", 2620001);
    putContact(data, 9, "World", 91);
    CHData& channel = putChannel(data, 2, "Relay", 438.5, AnalogChannel);
    // The second frequency is the first less the offset: 438.5 - 7.6 = 430.9.
    channel.Dup = MinusOffset;
    channel.Offset_Fre = 7.6;
    channel.Power = 0;
    channel.WN = 1;
    channel.Dec_Type = CtcssTone;
    // An index into the tones, shown as 251.1, and not a frequency.
    channel.Dec_CTCSS = 51;
    channel.Enc_Type = DcsCode;
    channel.Enc_DCS = 531;
    channel.Call_ID = 9;
    channel.Own_ID = 4;
    channel.RPGA = TwoToneSignalling;
    // The working channels are positions among the members: position 0 is channel 2, "Relay", and
    // position 1 is channel 1, "Channel 2".
    putZone(data, 0, "Home", {2, 1}).CurWorkCH_Sub = 1;
    // A count of 0 hides the member that is still stored.
    putZone(data, 1, "No members", {0}).CHs = 0;
    // A priority channel is stored as its index plus 2, so 2 + 2 is channel 2, "Relay", while 1
    // means the current channel. The last four are tenths of a second: 31 shows as 3.1.
    putScanList(data, 0, "Scan", {2, 1}).ScanSet = {0, 0, 1, 2 + 2, 0, 5, 20, 31, 50};

    EXPECT_EQ(shown(Channels, 2), "3;438.50000;430.90000;" + GetLangText(T(10053, "Analog")) + ';' +
                                      GetLangText(T(10057, "Low")) + ';' + GetLangText(T(10062, "25 kHz")) +
                                      ";251.1;D023I;Relay;World;Club;2-Tone 1");
    // An unused row keeps its label and shows empty cells.
    EXPECT_EQ(shown(Channels, 3), "4;;;;;;;;;;;");
    EXPECT_TRUE(shown(Channels, VfoBRow).startsWith("VFO B;155.00000;"));
    EXPECT_EQ(shown(RadioIDs, 4), "5;2620001;Club");
    EXPECT_EQ(shown(Zones, 0), "1;Home;2;Relay;Channel 2");
    EXPECT_EQ(shown(Zones, 1), "2;No members;0;;");
    EXPECT_EQ(shown(ScanLists, 0),
              "1;Scan;2;" + GetLangText(T(10320, "Current Channel")) + ";Relay;0.5;2.0;3.1;5.0");
}

TEST_F(GridRows, ShowContactsAndTheSmallLists)
{
    ContactData& contact =
        data.RX_Contacts.edit(60000) = {.Valid = 1, .Code = 2621234, .Ring = 2, .MyFriend = 1};
    contact.Name = u"Ann";
    contact.CallSign = u"DL1A";
    contact.City = u"Bonn";
    contact.Prov = u"NRW";
    contact.Country = u"DE";
    contact.Remarks = u"QRP";
    putContact(data, 1, "B", 2);
    // Contact 77 is unused: it still counts among the three members but leaves an empty place
    // between the bars.
    putGroupList(data, 0, "Groups", {0, 77, 1});
    // The line break of two characters shows as a single bar.
    putMessage(data, 0, "One\r\nTwo");
    CBData& entry = data.CBs.edit(0) = {.Valid = 1, .Num = 3};
    // Num cuts the number to its first three digits, so "001" is shown.
    entry.CallID = u"00123";
    entry.CBName = u"Base";
    // Stored in MHz and shown in KHz: 0.6 becomes 600.00. Row 0 has no offset and stays empty.
    data.AutoRepFreqs[1] = 0.6;
    data.Wander_CHs.edit(0).CC = 16;

    EXPECT_EQ(shown(ContactDatabase, 60000), "60001;2621234;DL1A;Ann;Bonn;NRW;DE;QRP;Private Call;" +
                                                 GetLangText(T(20558, "Friend Online Alert")));
    EXPECT_EQ(shown(Contacts, 0), "1;1;;Contact 1;Unknown;;;;Group Call;None");
    EXPECT_EQ(shown(GroupLists, 0), "1;Groups;3;Contact 1||B");
    EXPECT_EQ(shown(Messages, 0), "1;One|Two");
    EXPECT_EQ(shown(AddressBook, 0), "1;001;Base");
    EXPECT_EQ(shown(FMChannels, 100), "VFO1;88.00;" + GetLangText(T(11350, "Skip")));
    EXPECT_EQ(shown(AutoRepeaterOffsets, 0), "1;");
    EXPECT_EQ(shown(AutoRepeaterOffsets, 1), "2;600.00 KHz");
    EXPECT_EQ(shown(RoamingZones, 0), "1;Roam Zone 1;1");
    EXPECT_EQ(shown(RoamingChannels, 0),
              "1;440.00000;439.90000;" + GetLangText(T(11912, "Not Used")) + ";Slot 1;Roam Channel 1");
}

TEST_F(GridRows, PositionZonesShowTheZonesPresentNameAndTheChosenUnit)
{
    const QString position =
        ";50;7;25;" + GetLangText(T(22041, "South")) + ";8;41;3;" + GetLangText(T(22042, "East"));
    // Zone 3 is named "Town" below, and the last value is a distance of 1000 metres.
    ZoneBarsData& bar = data.ZoneBars.edit(0) = {1, 3, 50, 7, 25, 1, 8, 41, 3, 0, {}, 1000};
    putZone(data, 3, "Town", {0});
    EXPECT_EQ(shown(PositionZones, 0), "1;On;Town" + position + ";1000");
    // Zone 252 is unused, so its name is empty; 255 further down stands for no zone and shows
    // "Off".
    bar.Zone = 252;
    EXPECT_EQ(shown(PositionZones, 0), "1;On;" + position + ";1000");
    bar.Zone = 255;
    // The other unit is feet: 1000 metres are 3281.
    data.Head.OptionData.DisUnitSet = 1;
    EXPECT_EQ(shown(PositionZones, 0), "1;On;Off" + position + ";3281");
}

TEST_F(GridRows, NeverShowASecret)
{
    data.AESKeys.edit(0) = {.id = 7};
    data.AESKeys.edit(0).aeskey = QString(64, u'A');
    data.ARC4Keys.edit(0) = {.id = 9};
    data.ARC4Keys.edit(0).arc4key = u"00000BEEF1";
    data.EMG_Codes.edit(0) = {0x12, 0xBEEF};

    // As many asterisks as the key has characters: 64 here and 10 for the ARC4 key.
    EXPECT_EQ(shown(AESKeys, 0), "1;7;" + QString(64, u'*'));
    EXPECT_EQ(shown(AESKeys, 1), "2;Off;*");
    EXPECT_EQ(shown(ARC4Keys, 0), "1;9;**********");
    EXPECT_EQ(shown(ARC4Keys, 1), "2;Off;");
    // The pattern fixes the shape alone: four asterisks, then thirty hexadecimal digits.
    EXPECT_THAT(shown(EncryptionCodes, 0).toStdString(), testing::MatchesRegex(R"(1;\*{4};[0-9A-F]{30})"));
}

TEST_F(GridRows, ValuesOutsideTheirRangeShowNothing)
{
    CHData& channel = data.ChannelDadas.edit(0);
    channel.Type = 4; // the next text would be a power level
    channel.Power = channel.WN = -1;
    channel.Call_ID = channel.Own_ID = 30000;
    ZoneData& zone = putZone(data, 0, "Home", {0});
    // The zone has one member, so neither -1 nor 4002 is a position in it, and both names stay
    // empty.
    zone.CurWorkCH = -1;
    zone.CurWorkCH_Sub = 4002;
    putGroupList(data, 0, "Groups", {0}).G_Count = 9999;

    EXPECT_EQ(shown(Channels, 0), "1;440.00000;440.00000;;;;Off;Off;Channel 1;;;Off");
    EXPECT_EQ(shown(Zones, 0), "1;Home;1;;");
    // 63 bars separate 64 members: the count of 9999 must not make the model read past them.
    EXPECT_EQ(shown(GroupLists, 0).count(u'|'), 63);
}

} // namespace
} // namespace radio
