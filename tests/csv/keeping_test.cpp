#include "csv/csv_fixture.h"
#include "csv/list_set.h"
#include "model/frequencies.h"

namespace radio::test {
namespace {

using namespace testing;
using enum CsvListKind;

/// Whether the two lists have the same used rows, which are all that a data file keeps.
bool haveSameRecords(const auto& list, const auto& other)
{
    for (int row = 0; row < list.size(); ++row) {
        const auto* record = list.used(row);
        const auto* otherRecord = other.used(row);
        if (bool(record) != bool(otherRecord) || (record && !(*record == *otherRecord)))
            return false;
    }
    return true;
}

class CsvKeeping : public CsvTest {
protected:
    void setChannel(int row, const QString& name, double rx, int bsMode)
    {
        putChannel(data, row, name, rx).BS_Mode = static_cast<std::int16_t>(bsMode);
    }

    ImportResult importBack()
    {
        return ImportFromFileList(workspace, folder.file("set.LST"), messenger, progress);
    }
};

TEST_F(CsvKeeping, TheProgramsOwnListSetComesBackWhole)
{
    forEachLanguageAndSameName(workspace, [&](Language, int, bool) {
        data = everyFieldSet();
        const DataSet original = data;
        ASSERT_TRUE(ExportToFileList(workspace, folder.file("set.LST"), messenger));
        const QString contacts = csv::BuildListSetEntries()[int(Contacts)].path;
        EXPECT_FALSE(folder.read(contacts).contains("City")) << "the columns are hidden";
        // What the files carry comes from them.
        data.ChannelDadas.edit(6).Power = 0;
        data.Zones.edit(2).CurWorkCH = 6;
        data.Contacts.edit(4).Name = u"Other";

        const ImportResult result = importBack();
        EXPECT_TRUE(result.complete);
        EXPECT_THAT(result.notes, IsEmpty());
        EXPECT_TRUE(haveSameRecords(data.ChannelDadas, original.ChannelDadas));
        EXPECT_TRUE(haveSameRecords(data.Zones, original.Zones));
        EXPECT_TRUE(haveSameRecords(data.Contacts, original.Contacts));
        EXPECT_TRUE(haveSameRecords(data.RX_Contacts, original.RX_Contacts));
    });
}

/// The record that a row is the same as, and only that one, gives what the file lacks.
TEST_F(CsvKeeping, ARowKeepsWhatItsFileLacksFromTheSameRecord)
{
    setSameName(true);
    setChannel(0, "Home", 145.5, 1);
    setChannel(1, "Twin", 433.5, 2);
    setChannel(5, "Twin", 433.5, 3);
    data.ChannelDadas.edit(0).Power = 3;
    load(Channels, {"{10000},{20001},{20010}", "1,Home,145.5", "2,Home,145.6", "3,Hill,145.5", "4,Twin,433.5",
                    "6,Twin,433.5", "9,Home,145.500004"});
    const int fresh = workspace.DefaultChannel().Power;
    const std::vector<std::array<int, 4>> channels{
        // row, BS_Mode, Power, ID
        {0, 1, 3, 1},     {1, 0, fresh, 2}, // another frequency
        {2, 0, fresh, 3}, // another name
        {3, 2, fresh, 4}, // the first of two
        {5, 3, fresh, 6}, // the one in its own place
        {8, 1, 3, 9}, // the same to 10 Hz
    };
    for (const auto& [row, bsMode, power, id] : channels) {
        SCOPED_TRACE(row);
        const CHData& channel = data.ChannelDadas[row];
        EXPECT_EQ((std::array<int, 3>{channel.BS_Mode, channel.Power, channel.ID}),
                  (std::array{bsMode, power, id}));
    }

    putContact(data, 0, "World", 91).City = u"Paris";
    putContact(data, 1, "World", 92, PrivateCall).City = u"Rome";
    load(Contacts, {"Radio ID,Name,{10508}", "91,Monde,{20551}", "92,World,{20551}", "91,World"});
    EXPECT_THAT((std::array{data.Contacts[0].City.text(), data.Contacts[1].City.text(),
                            data.Contacts[2].City.text()}),
                ElementsAre("Paris", "", ""));
    EXPECT_EQ(data.Contacts[0].Name.text(), "Monde");

    setSameName(false);
    putZone(data, 3, "Away", {0}).ZoneHide = 1;
    load(Zones, {"{20211},{20202}", "Near,Home", "Away,Home"});
    EXPECT_EQ(data.Zones[0].ZoneHide, 0);
    EXPECT_EQ(data.Zones[1].ZoneHide, 1);
    EXPECT_EQ(data.Zones[1].ID, 2);

    // A name that is made unique is read again too, and names no record.
    messenger.answers = {Messenger::Answer::Yes, Messenger::Answer::Yes};
    load(Channels, {"{20001},{20010}", "Twin,433.5", "Twin,433.5"});
    EXPECT_THAT((std::array{data.ChannelDadas[0].Name.text(), data.ChannelDadas[1].Name.text()}),
                ElementsAre("Twin", "Twin1"));
    EXPECT_THAT((std::array{data.ChannelDadas[0].BS_Mode, data.ChannelDadas[1].BS_Mode}), ElementsAre(2, 0));
}

/// A file without a column of what tells the same record apart, the receive frequency of a channel or the
/// call type of a contact, holds no value there that could. Its rows find their records by the rest of the
/// key: a channel by its name, a contact by its ID, the record in the row's own place first.
TEST_F(CsvKeeping, AFileWithoutPartOfTheKeyFindsTheSameRecordsByTheRest)
{
    setSameName(true);
    // The column deleted, and its title retyped, so that its cells are not read.
    const std::array<std::pair<QString, QString>, 2> headers{
        {{"{10000},{20001},{10002}", ""}, {"{10000},{20001},{10002},Rx Frequency", ",999"}}};
    const QStringList lines{"1,Home,146.1",
                            "2,Twin,433.5",
                            "6,Twin,438",
                            "9,Twin,433.5",
                            "10,Hill,145",
                            "4001,Channel VFO A,145.25",
                            "4002,Channel VFO B,435.5"};
    const double fresh = workspace.DefaultChannel().RX_Fre;
    struct Kept {
        int row;
        double rx;
        double tx;
        int bsMode;
    };
    const Kept channels[]{
        {0, 145.5, 146.1, 1}, // its own place, and the transmit frequency read against what it keeps
        {1, 433.5, 433.5, 2}, // its own place
        {5, 438.0, 438.0, 3}, // its own place, of two of the name
        {8, 433.5, 433.5, 2}, // the first of the name
        {9, fresh, 145.0, 0}, // no channel of the name
        {VfoARow, 145.2, 145.25, 4}, // the VFOs
        {VfoBRow, 435.0, 435.5, 5},
    };
    for (const QString end : {"\r\n", "\n"}) {
        for (const auto& [header, ignored] : headers) {
            SCOPED_TRACE(qPrintable(worded(header) + " " + end.toUtf8().toHex()));
            data.ChannelDadas.clear();
            setChannel(0, "Home", 145.5, 1);
            data.ChannelDadas.edit(0).Dup = PlusOffset;
            data.ChannelDadas.edit(0).Offset_Fre = 0.6;
            setChannel(1, "Twin", 433.5, 2);
            setChannel(5, "Twin", 438.0, 3);
            setChannel(VfoARow, "Channel VFO A", 145.2, 4);
            setChannel(VfoBRow, "Channel VFO B", 435.0, 5);
            QStringList text{header};
            for (const QString& line : lines)
                text << line + ignored;
            const ImportResult result = import({file(Channels, text, end)});
            EXPECT_TRUE(result.complete);
            EXPECT_EQ(result.notes.size(), ignored.isEmpty() ? 0 : 1) << qPrintable(result.notes.join('\n'));
            for (const auto& [row, rx, tx, bsMode] : channels) {
                SCOPED_TRACE(row);
                const CHData& channel = data.ChannelDadas[row];
                EXPECT_DOUBLE_EQ(channel.RX_Fre, rx);
                EXPECT_NEAR(txFrequency(channel), tx, 1e-9);
                EXPECT_EQ(channel.BS_Mode, bsMode);
            }
        }
    }

    // A contact file without call types, its rows moved: the channels keep the contacts that they call.
    for (const bool sameName : {false, true}) {
        setSameName(sameName);
        for (const QString end : {"\r\n", "\n"}) {
            SCOPED_TRACE(testing::Message() << "SameName " << sameName << " " << end.toUtf8().toHex().data());
            data.Contacts.clear();
            putContact(data, 0, "World", 91).City = u"Paris";
            putContact(data, 1, "Group 9", 9).City = u"Rome";
            putContact(data, 2, "Ann", 3101234, PrivateCall).Ring = 1;
            data.ChannelDadas.edit(0).Call_ID = 1;
            data.ChannelDadas.edit(1).Call_ID = 0;
            const ImportResult result = import({file(
                Contacts, {"Radio ID,{10503}", "9,Group 9", "91,World", "3101234,Ann", "77,New"}, end)});
            EXPECT_TRUE(result.complete);
            EXPECT_THAT(result.notes, IsEmpty());
            EXPECT_THAT((std::array{data.Contacts[0].Name.text(), data.Contacts[3].Name.text()}),
                        ElementsAre("Group 9", "New"));
            EXPECT_THAT((std::array{data.Contacts[0].Call_Type, data.Contacts[1].Call_Type,
                                    data.Contacts[2].Call_Type, data.Contacts[3].Call_Type}),
                        ElementsAre(GroupCall, GroupCall, PrivateCall, PrivateCall));
            EXPECT_THAT((std::array{data.Contacts[0].City.text(), data.Contacts[1].City.text()}),
                        ElementsAre("Rome", "Paris"));
            EXPECT_EQ(data.Contacts[2].Ring, 1);
            EXPECT_THAT((std::array{data.ChannelDadas[0].Call_ID, data.ChannelDadas[1].Call_ID}),
                        ElementsAre(0, 1));
        }
    }

    // Two rows of an ID are two contacts where each keeps a call type of its own, and a repeat where both
    // would keep the same.
    data.Contacts.clear();
    putContact(data, 1, "Fire", 112, PrivateCall);
    putContact(data, 4, "Brigade", 112);
    load(Contacts, {"{10500},Radio ID,{10503}", "5,112,Brigade", "2,112,Fire"});
    EXPECT_THAT((std::array{data.Contacts[1].Call_Type, data.Contacts[4].Call_Type}),
                ElementsAre(PrivateCall, GroupCall));
    const DataSet before = data;
    const ImportResult repeat =
        import({file(Contacts, {"{10500},Radio ID,{10503}", "2,112,Fire", "3,112,Hose"})});
    EXPECT_FALSE(repeat.complete);
    EXPECT_THAT(repeat.ConflictLog, SizeIs(1));
    EXPECT_THAT(std::exchange(messenger.told, {}), ElementsAre(worded("{99007}")));
    EXPECT_TRUE(data == before);

    // The database likewise.
    data.RX_Contacts.edit(0) = {.ID = 1, .Valid = 1, .Call_Type = GroupCall, .Code = 9, .Ring = 2};
    data.RX_Contacts.edit(1) = {.ID = 2, .Valid = 1, .Call_Type = PrivateCall, .Code = 91, .Ring = 1};
    load(ContactDatabase, {"Radio ID,{10503}", "91,Ann", "9,Talk 9"});
    EXPECT_THAT((std::array{data.RX_Contacts[0].Call_Type, data.RX_Contacts[1].Call_Type}),
                ElementsAre(PrivateCall, GroupCall));
    EXPECT_THAT((std::array{data.RX_Contacts[0].Ring, data.RX_Contacts[1].Ring}), ElementsAre(1, 2));

    // The Key itself cannot be left out.
    expectRefused(file(Contacts, {"{10503},{10508}", "World,{20551}"}), WrongFile,
                  "The column \"Radio ID\" is missing.");
}

/// The lines of the export, less the column of the title. Each of its cells is quoted, and none holds `","`.
QByteArray withoutColumn(const QByteArray& exported, TextId title)
{
    QStringList lines = ansiCodePage().decode(exported).split("\r\n", Qt::SkipEmptyParts);
    const QString separator = "\",\"";
    const auto column = lines[0].split(separator).indexOf(GetLangText(title));
    EXPECT_GT(column, 0);
    for (QString& line : lines) {
        QStringList cells = line.split(separator);
        cells.removeAt(column);
        line = cells.join(separator);
    }
    return ansiCodePage().encode(lines.join("\r\n") + "\r\n");
}

TEST_F(CsvKeeping, AnExportWithoutTheReceiveFrequenciesOrCallTypesComesBackWhole)
{
    forEachLanguageAndSameName(workspace, [&](Language, int, bool) {
        data = everyFieldSet();
        const DataSet original = data;
        const ImportResult result = import(
            {rawFile(Channels, withoutColumn(exported(Channels), T(20010, "RX Frequency"))),
             rawFile(Contacts, withoutColumn(exported(Contacts), T(10508, "Call Type"))),
             rawFile(ContactDatabase, withoutColumn(exported(ContactDatabase), T(10508, "Call Type")))});
        EXPECT_TRUE(result.complete);
        EXPECT_THAT(result.notes, IsEmpty());
        EXPECT_TRUE(haveSameRecords(data.ChannelDadas, original.ChannelDadas));
        EXPECT_TRUE(haveSameRecords(data.Contacts, original.Contacts));
        EXPECT_TRUE(haveSameRecords(data.RX_Contacts, original.RX_Contacts));
    });
}

TEST_F(CsvKeeping, AnUnchangedZoneFileLeavesTheScanLists)
{
    putChannel(data, 0, "One", 145.5);
    putChannel(data, 1, "Two", 145.6);
    putZone(data, 0, "Both", {0, 1});
    load(ScanLists, {"{20301},{20303},{2404}", "Alone,Two,", "Pair,One|Two,Two"});
    EXPECT_EQ(data.Scans[0].ScanSet.Scn_PriorityCH1, NoPriorityChannel);
    EXPECT_EQ(data.Scans[1].ScanSet.Scn_PriorityCH1, FirstPriorityChannel + 1);
    const DataSet before = data;
    const ImportResult result = import({rawFile(Zones, exported(Zones))});
    EXPECT_TRUE(result.complete);
    EXPECT_THAT(result.notes, IsEmpty());
    EXPECT_TRUE(haveSameRecords(data.Scans, before.Scans));
}

TEST_F(CsvKeeping, TheDatabaseKeepsRingsButNotFriendsOfAnotherName)
{
    ContactData& old = data.RX_Contacts.edit(0) = {.ID = 1, .Valid = 1, .Code = 3101234, .Ring = 1};
    old.Name = u"Ann";
    old.MyFriend = 1;
    data.RX_Contacts.edit(1) = {.ID = 2, .Valid = 1, .Code = 3101235, .Ring = 2, .MyFriend = 1};
    // Lines of seven fields without a header: no call type and no ring.
    EXPECT_TRUE(import({rawFile(ContactDatabase, "3101235,,Bob,,,,\r\n3101234,,Ann,,,,\r\n")}).complete);
    EXPECT_THAT((std::array{data.RX_Contacts[0].Ring, data.RX_Contacts[1].Ring}), ElementsAre(2, 1));
    EXPECT_THAT((std::array{data.RX_Contacts[0].MyFriend, data.RX_Contacts[1].MyFriend}), ElementsAre(0, 1));
}

TEST_F(CsvKeeping, AZoneSideThatIsNotFoundShowsTheFirstMember)
{
    putChannel(data, 0, "Home", 145.5);
    putChannel(data, 1, "Club", 433.5);
    load(Zones, {"{20211},{20202}", "A,Club|Home"});
    EXPECT_THAT((std::array{data.Zones[0].CurWorkCH, data.Zones[0].CurWorkCH_Sub}), ElementsAre(1, 1));
    load(Zones, {"{20211},{20202},{20221},{20222}", "A,Club|Home,Home,Gone"});
    EXPECT_THAT((std::array{data.Zones[0].CurWorkCH, data.Zones[0].CurWorkCH_Sub}), ElementsAre(0, 1));
}

} // namespace
} // namespace radio::test
