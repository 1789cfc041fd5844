/*
 * Tests how a CSV import keeps references between lists valid when the lists they point into are
 * replaced. References are stored as row numbers but the files give names, so the tests import
 * lists whose rows have moved, changed name or gone, then read back the stored numbers and the
 * closing notes. Tables of cases feed expectReferenceNotes, which compares all notes of an import
 * at once; the later tests look at single fields. The tests share the fixture's data, which an
 * import changes in place, so loops that need a fresh start assign it again before importing.
 */
#include "csv/csv_fixture.h"
#include "model/defaults.h"

namespace radio::test {
namespace {

using namespace testing;
using enum CsvListKind;

/// In the sample the channels are Home (0), Club (1) and Hill (6), and Hill refers to a record of every list.
class CsvRelinking : public CsvTest {
protected:
    // Each test starts from the sample. A test that loops over cases has to assign it again
    // itself, because the constructor runs once per test.
    CsvRelinking() { data = sampleDataSet(); }

    const CHData& hill() const { return data.ChannelDadas[6]; }
    // The count bounds what is read: slots behind it may still hold old rows, which are no
    // members.
    std::vector<int> zone(int row) const { return members(data.Zones[row].CH_Index, data.Zones[row].CHs); }
    std::vector<int> scanList(int row) const
    {
        return members(data.Scans[row].CH_Index, data.Scans[row].CHs);
    }
    std::vector<int> groupList(int row) const
    {
        return members(data.GCall_List[row].ContactID, data.GCall_List[row].G_Count);
    }

    /// Imports the files and expects the closing message's notes on the references: a paragraph for each list
    /// of lines, in the words of the language in use.
    void expectReferenceNotes(const std::vector<std::pair<CsvListKind, QStringList>>& files,
                              const std::vector<QStringList>& notes)
    {
        // The files stay in the order of the case, as one import: a reference in one file can name
        // a record that another file of the same import brings.
        std::vector<ListFile> written;
        for (const auto& [kind, lines] : files)
            written.push_back(file(kind, lines));
        // The heading is added here, so the tables hold just the lines below it. Heading and lines
        // are joined before they are worded, so that the placeholders in both are replaced in one
        // go.
        QStringList expected;
        for (const QStringList& lines : notes)
            expected << worded(
                (QStringList(
                     "The import changed these references; each line says why and what took their place:") +
                 lines)
                    .join(u'\n'));
        const ImportResult result = import(written);
        // A reference that could not be followed does not make an import incomplete; it only
        // leaves a note.
        EXPECT_TRUE(result.complete);
        // The whole list is compared, so an extra note, a missing one or another order of the
        // paragraphs fails too.
        EXPECT_EQ(result.notes, expected);
    }
};

/// An import that is to replace a list, and the notes on the names that it could not follow: for each list
/// that refers, its lines, in the words of the language in use.
struct UnlinkedNames {
    const char* what;
    std::vector<std::pair<CsvListKind, QStringList>> files;
    // One entry for each list that refers, not for each file: a single channel file can give a
    // paragraph for the channels, one for the zones and one for an alarm channel.
    std::vector<QStringList> notes;
};

// Rows in the notes count from one, so row 7 is slot 6, Hill. What takes the place of a lost
// reference depends on its kind: a member is left out, a zone's side becomes the first member that
// is left, and a channel's contact becomes the first contact. In the first case Home is renamed to
// Home 2: zone row 1 loses Home and its side becomes Club, while row 3 loses it too and its side
// becomes Hill. Signalling numbers fall back to an entry in use, such as 9 to 3.
const UnlinkedNames UnlinkedCases[]{
    {"a channel file names what is gone, and the zones lose a renamed channel",
     {{Channels,
       {"{20001},{20020},{20025},{20026},{20037},{20123},{20124}",
        "Home 2,{20053},TG Locl,Gone,Gone,All,Gone",
        // An empty cell and the word for none name nothing.
        "Club,{20054},,,{20089},,", "Hill,{20054}"}}},
     {{"{29110}, row 1, {20025}: TG Locl is not found and becomes World",
       "{29110}, row 1, {20026}: Gone is not found and becomes Radio 1",
       "{29110}, row 1, {20037}: Gone is not found and becomes {20089}",
       "{29110}, row 1, {20124}: Gone is not found and is left out"},
      {"{29112}, row 1, {20202}: Home is not found and is left out",
       "{29112}, row 1, {20221}: Home is not found and becomes Club",
       "{29112}, row 3, {20202}: Home is not found and is left out",
       "{29112}, row 3, {20222}: Home is not found and becomes Hill"},
      {"{12026}, {30200}, {2609}: Home is not found and becomes Home 2"}}},
    {"a contact file leaves out what channels, group lists and hot keys named",
     {{Contacts, {"Radio ID,{10503},{10508}", "91,World,{20551}", "112,Fire,{20551}"}}},
     {{"{29110}, row 7, {20025}: Say \"hi\", all is not found and becomes World"},
      {"{29118}, row 2, {11503}: Say \"hi\", all is not found and is left out"},
      {"{29124}, row 1, {30334}: Fire is found, but not with the call type {20550}, and becomes {30350}"}}},
    {"zones and group lists: members, sides, the work zone, and scan lists and channels linked again",
     {{Zones, {"{20211},{20202},{20221},{20222}", "Empty,Gone,,", "Away,Club|Gone|Home,Hill,Gone"}},
      {GroupLists, {"{11501},{11503}", "A,World|Fire|Gone", "B,Gone"}}},
     {{"{29110}, row 7, {20037}: Wide is not found and becomes {20089}"},
      {"{29112}, row 1, {20202}: Gone is not found and is left out",
       "{29112}, row 1: no member is left, and the list is empty",
       "{29112}, row 2, {20202}: Gone is not found and is left out",
       "{29112}, row 2, {20221}: Hill is no member of the list and becomes Club",
       "{29112}, row 2, {20222}: Gone is not found and becomes Club"},
      {"{29113}, row 4, {20303}: Hill is in no zone and is left out",
       "{29113}, row 4, {2405}: Hill is no member of the list and becomes {2430}"},
      {"{29118}, row 1, {11503}: Fire is no group call and is left out",
       "{29118}, row 1, {11503}: Gone is not found and is left out",
       "{29118}, row 2, {11503}: Gone is not found and is left out",
       "{29118}, row 2: no member is left, and the list is empty"},
      {"{29138}, Work_Zone1: Local is not found and becomes Away"}}},
    {"a scan-list file names priority channels that are gone or no members",
     {{ScanLists,
       {"{20301},{20303},{2404},{2405}", "A,Club,,Home", "B,Club|Hill,Hill,Gone", "C,Hill,{2430},{10320}"}}},
     {{"{29110}, row 7, {20123}: All is not found and is left out"},
      {"{29113}, row 1, {2405}: Home is no member of the list and becomes {2430}",
       "{29113}, row 2, {2405}: Gone is not found and becomes {2430}"}}},
    {"roaming zones lose the roaming channels that a file renames",
     {{RoamingChannels, {"{11901},{11905}", "438,New", "439, Peak"}}},
     {{"{29133}, row 1, {10602}: Roam Channel 1 is not found and is left out",
       "{29133}, row 1: no member is left, and the list is empty",
       "{29133}, row 2, {10602}: Roam Channel 1 is not found and is left out"}}},
    {"a channel file names signalling entries that are not in use",
     {{Channels,
       {"{20001},{20030},{20031},{20032},{20120},{20121},{20122}", "Home,3,2,4,3,6,5", "Club,9,1,1,7,2,1",
        "Hill,3,2,4,-2,6,5"}}},
     {{"{29110}, row 2, {20030}: 9 names no entry in use and becomes 3",
       "{29110}, row 2, {20031}: 1 names no entry in use and becomes 2",
       "{29110}, row 2, {20032}: 1 names no entry in use and becomes 4",
       "{29110}, row 2, {20121}: 2 names no entry in use and becomes 1",
       "{29110}, row 2, {20122}: 1 names no entry in use and becomes 5",
       "{29110}, row 2, {20120}: 7 names no entry in use and becomes 3",
       "{29110}, row 3, {20120}: -2 names no entry in use and becomes 0"}}},
    {"a code file leaves the entries that channels and a quick call name",
     {{DtmfCodes, {"{1602}", "123"}}},
     {{"{29110}, row 1, {20030}: 3 names no entry in use and becomes 1",
       "{29110}, row 2, {20030}: 3 names no entry in use and becomes 1",
       "{29110}, row 7, {20030}: 3 names no entry in use and becomes 1",
       "{29110}, row 4001, {20030}: 3 names no entry in use and becomes 1",
       "{29110}, row 4002, {20030}: 3 names no entry in use and becomes 1"},
      {"{29122}, row 4, {30312}: 3 names no entry in use and becomes {30350}"}}},
    {"a hot key names a quick call beyond the four",
     {{HotKeys, {"{30334}", "QuickCall 4", "QuickCall 5", "{30350}", ""}}},
     {{"{29124}, row 2, {30334}: QuickCall 5 is not found and becomes {30350}"}}},
};

TEST_F(CsvRelinking, EachNameThatIsNotFoundIsNamedWithWhatBecameOfIt)
{
    for (const UnlinkedNames& unlinked : UnlinkedCases) {
        SCOPED_TRACE(unlinked.what);
        // The import of the case before has replaced lists in the data, and the expected rows hold
        // only for the untouched sample.
        data = sampleDataSet();
        expectReferenceNotes(unlinked.files, unlinked.notes);
    }
}

/// Every reference of the lists that refer, as rows.
std::vector<int> references(const DataSet& data)
{
    // All references go into one flat list, so a record that drops out of use or a member that is
    // lost shifts what follows and shows up in a comparison.
    std::vector<int> rows;
    const auto add = [&](const auto& array, int count) {
        // Only the slots within the count are taken; a difference in leftover slots behind it is
        // no difference in what the list names.
        const auto kept = firstSlots(array, count);
        rows.insert(rows.end(), kept.begin(), kept.end());
    };
    data.ChannelDadas.forEachUsed([&](int, const CHData& channel) {
        rows.insert(rows.end(), {int(channel.Call_ID), channel.Own_ID, channel.GroupID});
        // A channel's scan lists have no count, so the whole array is compared, unused slots
        // included.
        add(channel.ScanList, std::ssize(channel.ScanList));
    });
    data.Zones.forEachUsed([&](int, const ZoneData& zone) {
        add(zone.CH_Index, zone.CHs);
        // The two sides are references of their own: they can go wrong while the members are
        // right.
        rows.insert(rows.end(), {zone.CurWorkCH, zone.CurWorkCH_Sub});
    });
    data.Scans.forEachUsed([&](int, const ScanData& list) {
        add(list.CH_Index, list.CHs);
        rows.insert(rows.end(), {list.ScanSet.Scn_PriorityCH1, list.ScanSet.Scn_PriorityCH2});
    });
    data.GCall_List.forEachUsed([&](int, const GCallData& list) { add(list.ContactID, list.G_Count); });
    // A hot key holds the number of a contact or of a quick call in the same field, so this one
    // value covers both.
    for (const OneKeysData& key : data.Head.OneKeyData.OneKeys)
        rows.push_back(key.CallList);
    const OptionData& option = data.Head.OptionData;
    // These four are single settings outside the lists, but they name zones and channels by row
    // and have to follow them as well.
    rows.insert(rows.end(), {option.Work_Zone1, option.Work_Zone2, data.Head.AlertData.AnaChan,
                             data.Head.AlertData.DigiChan});
    return rows;
}

/// A cell is read without its leading blanks, and a call type without a text of its own is written as an
/// empty cell: a list read back alone still finds every record that it named, and the others find it.
TEST_F(CsvRelinking, AListReadBackAloneFindsWhatItNamedWithoutANote)
{
    // Kept apart from the data, so that each round can start from it and be compared with it after
    // the import has changed the data.
    DataSet edited = sampleDataSet();
    edited.ChannelDadas.edit(0).Name = u" Home";
    // Makes channel 1 refer to the contact edited below, so that its odd call type has to be
    // matched from the channel's side too.
    edited.ChannelDadas.edit(1).Call_ID = 1;
    edited.Contacts.edit(1).Name = u"  Fire"; // a hot key's and a channel's, whose call type is none of three
    edited.Contacts.edit(1).Call_Type = 3;
    edited.Contacts.edit(0).Name = u" World";
    edited.Person.edit(2).Name = u" Portable";
    edited.Zones.edit(0).ZoneName = u" Local"; // the first work zone
    edited.Scans.edit(3).Name = u" All";
    edited.GCall_List.edit(1).G_Name = u" Wide";
    for (const bool sameName : {false, true}) {
        setSameName(sameName);
        // Each list is read back alone, so it is tested both as the one that refers and, for the
        // others that stay, as the one referred to.
        for (const CsvListKind kind : {Channels, Zones, ScanLists, Contacts, RadioIDs, GroupLists, HotKeys}) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", SameName " << sameName);
            // Has to come before the export: the file is written from the data as it stands, and
            // the round before may have changed the names in it by dropping their blanks.
            data = edited;
            const ImportResult result = import({rawFile(kind, exported(kind))});
            EXPECT_TRUE(result.complete);
            EXPECT_THAT(result.notes, IsEmpty());
            // Rows are compared and not names, since a name may come back without its blank while
            // the reference has to stay on the same record.
            EXPECT_EQ(references(data), references(edited));
        }
    }
}

/// Where names may repeat, a contact is found by its name, call type and ID together.
TEST_F(CsvRelinking, AContactWhoseNameIsFoundWithoutItsCallTypeOrIDIsNamedSo)
{
    // Without this setting the name alone would decide, and the call type and ID columns would not
    // matter.
    setSameName(true);
    // The rows differ from the contacts in one part each, then in two, then in the name. Fire has
    // the ID 112, so row 1 fails by its call type alone, and row 3 with the ID 5 by both.
    const ImportResult result =
        import({file(Channels, {"{20001},{20025},{20025} {20521},{20025} {20510}", "Home,Fire,{20551},112",
                                "Club,World,{20551},92", "Hill,Fire,{20551},5", "Peak,Gone,{20551},5"})});
    // The first line of the paragraph is the heading, so the four lines after it are taken. In row
    // 2 the replacement has the same name as what was asked for: World with the ID 92 does not
    // exist, and the first contact is the World with the ID 91.
    EXPECT_THAT(
        result.notes.value(0).split(u'\n').sliced(1, 4),
        ElementsAre(
            worded("{29110}, row 1, {20025}: Fire is found, but not with the call type {20551}, and "
                   "becomes World"),
            worded("{29110}, row 2, {20025}: World is found, but not with the ID 92, and becomes World"),
            worded("{29110}, row 3, {20025}: Fire is found, but not with the call type {20551} and "
                   "the ID 5, and becomes World"),
            worded("{29110}, row 4, {20025}: Gone is not found and becomes World")));
}

/// Where names may repeat, a channel is found by its name and frequencies together: an import in which a
/// channel of the name stands, but not with the frequencies that a reference gives, or not of the type that
/// the digital alarm channel takes.
struct PartlyFound {
    const char* what;
    // Rows counted from zero, unlike the rows in the notes.
    std::array<std::int16_t, 2> alarms; // the analog and digital alarm channels before the import
    std::vector<std::pair<CsvListKind, QStringList>> files;
    std::vector<QStringList> notes;
    // Checked beside the notes because an alarm channel that stays on its row gets no note, so the
    // notes alone would not show where it is.
    std::array<std::int16_t, 2> alarmsAfter;
};

// This header and the next have to stand above the table that uses them: objects of one source
// file that are set up at run time are set up in the order of their definition.
const QString ChannelHeader = "{20001},{20010},{10002}";
// Each name column is followed by its RX and its TX column. For the members these cells are lists
// split at the same bars as the names, while each side has a single pair.
const QString ZoneHeader = "{20211},{20202},{20202} {99014},{20202} {99015},{20221},{20221} {99014},"
                           "{20221} {99015},{20222},{20222} {99014},{20222} {99015}";

// In the first case Home keeps row 0 but takes another TX: the zones, which ask for 145.5 and
// 145.5, lose it, while the alarm channel still stands on a Home in row 0 and gets no note. In the
// second, Hill moves from row 6 to row 2 with another TX, so its alarm channel has neither the row
// nor the frequencies to hold on to and becomes Club, row 1. In the last, Club is found by name
// and frequencies, but its type rules it out, and the alarm moves to Hill, row 2.
const PartlyFound PartlyFoundCases[]{
    {"channels alone: Home takes another TX, and the analog alarm channel stays on its row",
     {0, 1},
     {{Channels, {ChannelHeader, "Home,145.5,146.1", "Club,433.5,433.5", "Hill,439.1125,431.5125"}}},
     {{"{29112}, row 1, {20202}: Home is found, but not with RX 145.50000 and TX 145.50000, and is left out",
       "{29112}, row 1, {20221}: Home is found, but not with RX 145.50000 and TX 145.50000, and becomes Club",
       "{29112}, row 3, {20202}: Home is found, but not with RX 145.50000 and TX 145.50000, and is left out",
       "{29112}, row 3, {20222}: Home is found, but not with RX 145.50000 and TX 145.50000, and becomes "
       "Hill"}},
     {0, 1}},
    {"channels alone: Hill takes another TX, and the digital alarm channel moves",
     {0, 6},
     {{Channels, {ChannelHeader, "Home,145.5,145.5", "Club,433.5,433.5", "Hill,439.1125,432"}}},
     {{"{29112}, row 3, {20202}: Hill is found, but not with RX 439.11250 and TX 431.51250, and is left out",
       "{29112}, row 3, {20221}: Hill is found, but not with RX 439.11250 and TX 431.51250, and becomes "
       "Home"},
      {"{29113}, row 4, {20303}: Hill is found, but not with RX 439.11250 and TX 431.51250, and is left out",
       "{29113}, row 4, {2405}: Hill is found, but not with RX 439.11250 and TX 431.51250, and becomes "
       "{2430}"},
      {"{12026}, {30201}, {2609}: Hill is found, but not with RX 439.11250 and TX 431.51250, and becomes "
       "Club"}},
     {0, 1}},
    {"a zone file: a side falls back to a member of its name, which its frequencies tell apart",
     {0, 1},
     {{Zones,
       {ZoneHeader, "Local,Club|Home|Club,433.5|145.5|433.5,433.5|145.5|433.6,Club,145.5,145.6",
        "Away,Hill,439.1125,431.5125"}}},
     {{"{29112}, row 1, {20202}: Club is found, but not with RX 433.50000 and TX 433.60000, and is left out",
       "{29112}, row 1, {20221}: Club is found, but not with RX 145.50000 and TX 145.60000, and becomes Club "
       "(RX 433.50000, TX 433.50000)"}},
     {0, 1}},
    {"an unchanged zone file, and a channel file in which Club takes another TX",
     {0, 1},
     {{Channels, {ChannelHeader, "Home,145.5,145.5", "Club,433.5,438.5", "Hill,439.1125,431.5125"}},
      {Zones,
       {ZoneHeader, "Local,Home|Club,145.5|433.5,145.5|433.5,Home,145.5,145.5,Club,433.5,433.5",
        "Away,Hill|Home,439.1125|145.5,431.5125|145.5,Hill,439.1125,431.5125,Home,145.5,145.5"}}},
     {{"{29112}, row 1, {20202}: Club is found, but not with RX 433.50000 and TX 433.50000, and is left out",
       "{29112}, row 1, {20222}: Club is found, but not with RX 433.50000 and TX 433.50000, and becomes "
       "Home"},
      {"{29113}, row 4, {20303}: Club is found, but not with RX 433.50000 and TX 433.50000, and is left "
       "out"}},
     {0, 1}},
    {"a channel file in which the digital alarm channel becomes analog",
     {0, 1},
     {{Channels,
       {ChannelHeader + ",{20020}", "Home,145.5,145.5,{20053}", "Club,433.5,433.5,{20053}",
        "Hill,439.1125,431.5125,{20054}"}}},
     {{"{12026}, {30201}, {2609}: Club is no digital channel and becomes Hill"}},
     {0, 2}},
};

/// A reference that ends on the row that it named, with a channel of its name there, changed nothing for
/// the user and gets no note; any other says what was found and what took its place.
TEST_F(CsvRelinking, AChannelWhoseNameIsFoundWithoutItsFrequenciesOrTypeIsNamedSo)
{
    for (const PartlyFound& other : PartlyFoundCases) {
        SCOPED_TRACE(other.what);
        data = sampleDataSet();
        setSameName(true);
        // Set before the import, because these rows are read against the old channels to learn
        // which names they stood for.
        data.Head.AlertData.AnaChan = other.alarms[0];
        data.Head.AlertData.DigiChan = other.alarms[1];
        expectReferenceNotes(other.files, other.notes);
        // The inner parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma in the array would split the macro's argument.
        EXPECT_THAT((std::array{data.Head.AlertData.AnaChan, data.Head.AlertData.DigiChan}),
                    ElementsAreArray(other.alarmsAfter));
    }
}

/// Names longer in bytes than their fields, typed the same in the file of a list and in the files that refer
/// to it: each record's name is cut to its field, and each reference finds it, in whatever code page holds
/// them. A roaming channel keeps its leading blank, which takes a byte of its field.
struct LongNames {
    // The limits count bytes, so the code page decides how many characters fit: 16 bytes hold 16
    // Latin letters but 8 Chinese characters.
    int codePage;
    QString channel; // of a 16-byte field
    QString contact; // 16 bytes
    QString listName; // of a group list, 35 bytes
    QString roamingChannel; // 16 bytes, after a blank
    QString gone; // of no channel, and not the start of one
};

// Each name but the last is a little too long. "Mountain Repeater" has 17 bytes for 16, and
// "Receive group list of the east region" has 37 for 35. In the Chinese case the group list's 18
// characters take 36 bytes, so the limit of 35 falls inside the last one. The roaming channel's
// blank shifts its bytes by one, so there the limit of 16 falls inside the eighth character.
const LongNames LongNameCases[]{
    {CodePage::Western, "Mountain Repeater", "Regional Talkgroup", "Receive group list of the east region",
     "Relay North-East1", "Valley Repeater 22"},
    {CodePage::SimplifiedChinese, QStringView(u"中文频道名称九个字").toString(),
     QStringView(u"区域通话组名称九字").toString(), QString(18, u'组'),
     QStringView(u"漫游信道名称九个字").toString(), QStringView(u"不存在的频道名称九字").toString()},
};

TEST_F(CsvRelinking, AReferenceFindsTheRecordWhoseNameItsFieldCut)
{
    // The names are bound by position and have to stay in the order of the struct's fields; most
    // are of the same type, so a swap would still compile.
    for (const auto& [codePage, channel, contact, listName, roamingChannel, gone] : LongNameCases) {
        setAnsiCodePage(codePage);
        for (const bool sameName : {false, true}) {
            for (const QString end : {"\r\n", "\n"}) {
                // The line end is shown in hex, 0d0a or 0a, because the raw characters would only
                // break the message's line.
                SCOPED_TRACE(testing::Message() << "code page " << codePage << ", SameName " << sameName
                                                << ", " << end.toUtf8().toHex().constData());
                data = newDataSet();
                data.ChannelDadas.clear(); // so that no VFO or alarm channel names what the files replace
                setSameName(sameName);
                // A record named "Other" comes first in each list, so that no reference finds its record by
                // falling back to the first one.
                const QString zoneHeader = sameName ? "{20211},{20202},{20202} {99014},{20202} {99015},"
                                                      "{20221},{20221} {99014},{20221} {99015}"
                                                    : "{20211},{20202},{20221}";
                const QString zoneMembers = "Z,Other|" + channel + "|" + gone;
                // The missing channel is given 145.5, the frequencies of the long-named one, so
                // nothing but its name can keep it from being found.
                const QString zoneLine =
                    sameName ? zoneMembers + ",146|145.5|145.5,146|145.5|145.5," + channel + ",145.5,145.5"
                             : zoneMembers + "," + channel;
                const ImportResult result = import({
                    file(Contacts,
                         {"Radio ID,{10503},{10508}", "90,Other,{20551}", "91," + contact + ",{20551}"}, end),
                    file(GroupLists, {"{11501},{11503}", "Other,Other", listName + ",Other|" + contact}, end),
                    file(Channels,
                         {"{20001},{20010},{10002},{20025},{20037}", "Other,146,146,Other,",
                          channel + ",145.5,145.5," + contact + "," + listName},
                         end),
                    file(Zones, {zoneHeader, zoneLine}, end),
                    file(ScanLists, {"{20301},{20303},{2404}", "S,Other|" + channel + "," + channel}, end),
                    file(RoamingChannels, {"{11901},{11905}", "438,Other", "439, " + roamingChannel}, end),
                    file(RoamingZones, {"{10601},{10602}", "R," + roamingChannel + "|Other"}, end),
                });
                // An assertion that stops the test, since the checks below read rows that exist
                // only if the import went through; the messages told to the user give the cause.
                ASSERT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
                const QString changed = worded(
                    "The import changed these references; each line says why and what took their place:");
                // The name that is not found is shown as the file gives it.
                EXPECT_THAT(result.notes.filter(changed),
                            ElementsAre(changed + u'\n' +
                                        worded("{29112}, row 1, {20202}: " + gone +
                                               " is not found and is left out")));
                EXPECT_EQ(data.ChannelDadas[1].Call_ID, 1);
                // Group lists are numbered from one in a channel, with 0 for none, so 2 is the
                // list in slot 1. The contact above is a plain row.
                EXPECT_EQ(data.ChannelDadas[1].GroupID, 2);
                EXPECT_THAT(groupList(1), ElementsAre(0, 1));
                EXPECT_THAT(zone(0), ElementsAre(0, 1));
                EXPECT_EQ(data.Zones[0].CurWorkCH, 1);
                EXPECT_THAT(scanList(0), ElementsAre(0, 1));
                // A priority channel is stored as its row plus an offset, which keeps rows apart
                // from the values for none and for the selected channel.
                EXPECT_EQ(data.Scans[0].ScanSet.Scn_PriorityCH1, FirstPriorityChannel + 1);
                // The file names the long one first and Other second; the order of the members is
                // that of the file, not of the rows.
                EXPECT_THAT(members(data.RomaZones[0].RomaCH_Index, data.RomaZones[0].RomaCH_Count),
                            ElementsAre(1, 0));
            }
        }
    }
}

TEST_F(CsvRelinking, ListsThatStayFollowTheImportedChannels)
{
    // The alarm channels start on Home and Club: one is moved by the file, the other is missing
    // from it.
    data.Head.AlertData.AnaChan = 0;
    data.Head.AlertData.DigiChan = 1;
    // The VFO rows lie in the same array as the channels, but a channel file does not replace
    // them.
    data.ChannelDadas.edit(VfoARow).Call_ID = 4;
    // The file puts New on row 0, Hill on 1 and Home on 2, so no channel keeps its row and a
    // reference left unchanged would name the wrong one or none.
    load(Channels, {"{20001},{20020}", "New,{20053}", "Hill,{20054}", "Home,{20053}"});
    EXPECT_THAT(zone(0), ElementsAre(2));
    // The slot that Club leaves is cleared, not just put out of reach by the count.
    EXPECT_EQ(data.Zones[0].CH_Index[1], NoMember);
    EXPECT_EQ(data.Zones[0].CurWorkCH, 2);
    EXPECT_EQ(data.Zones[0].CurWorkCH_Sub, 2); // Club is gone: the first member
    EXPECT_THAT(zone(2), ElementsAre(1, 2));
    EXPECT_THAT(scanList(3), ElementsAre(1));
    // A scan list also stores the zone of each member. This has to be packed together with the
    // members: Hill, now the only one, is in zone 2.
    EXPECT_THAT(members(data.Scans[3].Zone_Index, 2), ElementsAre(2, NoMember));
    EXPECT_EQ(data.Scans[3].ScanSet.Scn_PriorityCH1, SelectedPriorityChannel);
    // Hill was on row 6 and is on row 1 now, so the value after the offset changes with it.
    EXPECT_EQ(data.Scans[3].ScanSet.Scn_PriorityCH2, FirstPriorityChannel + 1);
    EXPECT_EQ(data.Head.AlertData.AnaChan, 2);
    // The same number as before, but another channel: Club is gone, and row 1 now holds Hill, the
    // one channel that the file gives as {20054}.
    EXPECT_EQ(data.Head.AlertData.DigiChan, 1);
    EXPECT_EQ(data.ChannelDadas[VfoARow].Call_ID, 4);
}

TEST_F(CsvRelinking, AChannelsNamesAndNumbersFallBack)
{
    // The first row names things that exist, except for one scan list; the second names what does
    // not; the third leaves most cells empty.
    load(Channels,
         {"{20001},{20025},{20026},{20037},{20123},{20124},{20125},{20030},{20120},{20121}",
          "Home,Fire,Portable,Wide,All,Gone,All,3,3,6", "Club,Gone,Gone,Gone,,,,9,17,9", "Hill,,,,,,,,-2,"});
    const auto references = [&](int row) {
        const CHData& channel = data.ChannelDadas[row];
        return std::array<int, 6>{channel.Call_ID,  channel.Own_ID,         channel.GroupID,
                                  channel.DTMFCode, channel.R2ToneDecGroup, channel.DtmfOwnId};
    };
    // Fire is contact 1 and Portable radio ID 2. Wide is slot 1 and is stored as 2, counted from
    // one. The code 3 of the file is stored as 2 and the 6 as 5, both counted from zero, while the
    // 3 between them is stored as it is.
    EXPECT_THAT(references(0), ElementsAre(1, 2, 2, 2, 3, 5));
    // Missing names give 0, which is the first contact and the first radio ID, but no group list.
    // The 9 falls back to entry 3, stored as 2, the 17 to 3, and the last 9 to the first entry,
    // stored as 0.
    EXPECT_THAT(references(1), ElementsAre(0, 0, 0, 2, 3, 0));
    // Empty cells end where missing names do. The -2 becomes 0, whereas 17, which lies above the
    // range, becomes 3.
    EXPECT_THAT(references(2), ElementsAre(0, 0, 0, 2, 0, 0));
    // The missing list leaves no gap: the third name moves up into the second slot. Naming one
    // list twice is kept, unlike a repeated member of a zone.
    EXPECT_THAT(data.ChannelDadas[0].ScanList, ElementsAre(3, 3, 255, 255, 255, 255, 255, 255));
}

TEST_F(CsvRelinking, ImportedContactsAreFoundByNameTypeAndID)
{
    setSameName(true);
    data.ChannelDadas.edit(6).Call_ID = 0;
    // Three contacts are named World. Row 1 has the ID 91 but no call type and row 2 has the type
    // but the ID 92, so only row 3 fits in all parts.
    load(Contacts, {"Radio ID,Name,{10508}", "5,Other", "91,World", "92,World,{20551}", "91,World,{20551}",
                    "112,Fire"});
    EXPECT_EQ(hill().Call_ID, 3);
    EXPECT_THAT(groupList(1), ElementsAre(3));
    EXPECT_EQ(data.GCall_List[1].ContactID[1], NoMember);
    // A hot key counts contacts from one, since 0 means none: Fire on row 4 is stored as 5.
    EXPECT_EQ(data.Head.OneKeyData.OneKeys[0].CallList, 5);

    // The first line is blank but still takes row 0, so the first contact in use is on row 1.
    load(Contacts, {"Radio ID,Name", ",", "5,Other"});
    // The fallback is the first contact in use, not row 0, which would be an empty record.
    EXPECT_EQ(hill().Call_ID, 1);
    // A group list that stays keeps its place even though the contact file leaves it without a
    // member.
    EXPECT_TRUE(data.GCall_List.used(1));
    EXPECT_EQ(data.Head.OneKeyData.OneKeys[0].CallList, 0);
}

TEST_F(CsvRelinking, ReferencesBetweenListsThatStayAreLeftAlone)
{
    // From here on the data is given what a search by name or a check for use would change: two
    // names that occur twice, a contact and a code out of use, and a zone that holds a scan list's
    // member and is switched off.
    data.Person.edit(0).Name = u"Portable";
    data.ChannelDadas.edit(1).Name = u"Home";
    data.ChannelDadas.edit(0).Call_ID = 77;
    data.ChannelDadas.edit(0).DTMFCode = 9;
    data.Zones.edit(2).Valid = 0;
    // Copied after the edits, so that the odd values are part of what has to survive.
    DataSet expected = data;
    expected.PreSMSs = newDataSet().PreSMSs; // the file's one message replaces the list
    putMessage(expected, 0, "Hi");
    load(Messages, {"{11204}", "Hi"});
    // The whole data set is compared: an import of messages must not tidy up references between
    // lists that it did not bring.
    EXPECT_TRUE(data == expected);
}

TEST_F(CsvRelinking, ImportedZonesCarryTheWorkZonesAndTheScanLists)
{
    // Club becomes a priority channel and will be in no zone after the import, while Hill, the
    // other one, stays in a zone.
    data.Scans.edit(3).ScanSet.Scn_PriorityCH1 = FirstPriorityChannel + 1;
    load(Zones, {"{20211},{20202}", "Empty,Gone", "Away,Hill| Home ||Hill"});
    // A zone whose members are all missing is not in use, but its line still takes a row, so Away
    // lands on row 1.
    EXPECT_FALSE(data.Zones.used(0));
    // Blanks around a name are dropped, the empty part is skipped and the second Hill is not added
    // again, which leaves Hill and Home in the order of the file.
    EXPECT_THAT(zone(1), ElementsAre(6, 0));
    // The work zone was Away and follows it from row 2 to row 1.
    EXPECT_EQ(data.Head.OptionData.Work_Zone2, 1);
    // A scan list can only hold channels that are in a zone; Club is in none now and drops out,
    // and its priority goes with it.
    EXPECT_THAT(scanList(3), ElementsAre(6));
    EXPECT_EQ(data.Scans[3].ScanSet.Scn_PriorityCH1, NoPriorityChannel);
    EXPECT_EQ(data.Scans[3].ScanSet.Scn_PriorityCH2, FirstPriorityChannel + 6);

    import({file(Zones, {"{20211},{20202}", "Away,Home", "Other,Home"}),
            file(OptionalSettings, {"Work_Zone2", "1"})});
    // Away is on row 0 in the new file, but the settings file of the same import says 1, and what
    // a file sets itself is not moved.
    EXPECT_EQ(data.Head.OptionData.Work_Zone2, 1);
    // No zone holds Hill any longer, so the scan list loses its last member and goes out of use,
    // and the channel that named the list has to let go of it as well.
    EXPECT_FALSE(data.Scans.used(3));
    EXPECT_EQ(hill().ScanList[0], NoScanList);
}

TEST_F(CsvRelinking, StaleMemberSlotsDoNotComeBack)
{
    // Lowering the count leaves Club's row in the second slot, where relinking must not pick it
    // up.
    data.Zones.edit(0).CHs = 1;
    // A row that is no channel's, within the count this time: it has to be dropped without a name
    // being looked up for it.
    data.Zones.edit(2).CH_Index[0] = 9999;
    load(Channels, {"{20001}", "Home", "Club", "Hill"});
    EXPECT_THAT(zone(0), ElementsAre(0));
    EXPECT_THAT(zone(2), ElementsAre(0));
}

TEST_F(CsvRelinking, SharedNamesArePairedWithTheirFrequenciesAndIDs)
{
    setSameName(true);
    // Two channels are named Home now, row 0 on 145.5 and row 1 on 433.5, and only the frequencies
    // tell them apart.
    data.ChannelDadas.edit(1).Name = u"Home";
    // When a frequency cell has as many parts as the name cell, they pair by position, so the 1
    // belongs to the empty name and is skipped with it. In the second line the numbers of parts
    // differ, 3 names to 2 and 4 frequencies, so the parts that are not empty are taken in turn.
    // There 433.500004 still finds 433.5.
    load(Zones, {"{20211},{20202},{20202} {99014},{20202} {99015}",
                 "By position,Home||Home,433.5|1|145.5,433.5||145.5",
                 "In turn,Home||Home,145.5|433.500004,|145.5||433.5", "Wrong,Home|Hill,1|,1|"});
    EXPECT_THAT(zone(0), ElementsAre(1, 0));
    EXPECT_THAT(zone(1), ElementsAre(0, 1));
    // Home exists, but not on 1, and Hill is given no frequency; neither is found, so the zone is
    // not in use.
    EXPECT_FALSE(data.Zones.used(2));

    // IDs pair with names as frequencies do: the -1 belongs to the empty name, and the second
    // World with the ID 91 is a repeat. That leaves rows 0 and 4.
    load(GroupLists,
         {"{11503},{11503} {20510}", "\"World||Say \"\"hi\"\", all|World\",91|-1|112|91", "World,92"});
    EXPECT_THAT(groupList(0), ElementsAre(0, 4));
    EXPECT_FALSE(data.GCall_List.used(1));
}

/// Such a frequency finds no channel, in a member and in a zone's side or a priority channel alike.
TEST_F(CsvRelinking, AFrequencyThatNoChannelCanHaveFindsNoChannel)
{
    setSameName(true);
    const QString sides = ",{20221},{20221} {99014},{20221} {99015},{20222},{20222} {99014},{20222} {99015}";
    const QString priorities = ",{2404},{2404} {99014},{2404} {99015},{2405},{2405} {99014},{2405} {99015}";
    // The line end must make no difference, even where the frequency is the last cell of its line.
    for (const QString& end : LineEnds) {
        SCOPED_TRACE(end.toUtf8().toHex().constData());
        data = sampleDataSet();
        // Each zone tries one bad value: a negative RX, one far too high, a negative TX, and then
        // both kinds in the sides. In A and B a good Home stands next to the bad Club, to show
        // that the pairs do not slip.
        const ImportResult result = import(
            {file(Zones,
                  {"{20211},{20202},{20202} {99014},{20202} {99015}" + sides,
                   "A,Club|Home,-1|145.5,433.5|145.5", "B,Club|Home,30000|145.5,433.5|145.5",
                   "C,Home,145.5,-0.5", "D,Home|Club,145.5|433.5,145.5|433.5,Club,-1,433.5,Club,433.5,30000"},
                  end),
             file(ScanLists,
                  {"{20301},{20303},{20303} {99014},{20303} {99015}" + priorities,
                   "S,Home|Club,145.5|433.5,145.5|433.5,Home,30000,145.5,Club,433.5,-1"},
                  end)});
        EXPECT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
        EXPECT_THAT(zone(0), ElementsAre(0));
        EXPECT_THAT(zone(1), ElementsAre(0));
        EXPECT_FALSE(data.Zones.used(2));
        // Both members are good here, so only the sides fail, and each becomes the first member,
        // Home on row 0.
        EXPECT_THAT((std::array{data.Zones[3].CurWorkCH, data.Zones[3].CurWorkCH_Sub}), ElementsAre(0, 0));
        // A priority channel has no such replacement: it becomes none, although Home and Club are
        // both members.
        EXPECT_THAT(
            (std::array{data.Scans[0].ScanSet.Scn_PriorityCH1, data.Scans[0].ScanSet.Scn_PriorityCH2}),
            ElementsAre(NoPriorityChannel, NoPriorityChannel));
        const QString changed =
            "The import changed these references; each line says why and what took their place:\n";
        // The paragraph has to match in full, but other notes may stand beside it. The frequencies
        // are shown as they were read, with five decimals, although no channel can have them.
        EXPECT_THAT(
            result.notes,
            Contains(worded(
                changed +
                "{29112}, row 1, {20202}: Club is found, but not with RX -1.00000 and TX 433.50000, and is "
                "left "
                "out\n"
                "{29112}, row 2, {20202}: Club is found, but not with RX 30000.00000 and TX 433.50000, and "
                "is "
                "left out\n"
                "{29112}, row 3, {20202}: Home is found, but not with RX 145.50000 and TX -0.50000, and is "
                "left "
                "out\n"
                "{29112}, row 3: no member is left, and the list is empty\n"
                "{29112}, row 4, {20221}: Club is found, but not with RX -1.00000 and TX 433.50000, and "
                "becomes "
                "Home\n"
                "{29112}, row 4, {20222}: Club is found, but not with RX 433.50000 and TX 30000.00000, and "
                "becomes Home")));
        EXPECT_THAT(
            result.notes,
            Contains(
                worded(changed +
                       "{29113}, row 1, {2404}: Home is found, but not with RX 30000.00000 and TX 145.50000, "
                       "and becomes {2430}\n"
                       "{29113}, row 1, {2405}: Club is found, but not with RX 433.50000 and TX -1.00000, "
                       "and becomes {2430}")));
    }
}

TEST_F(CsvRelinking, FilesReadBackUnderTheOtherSettingOfSharedNames)
{
    // Files with and without the frequency and ID columns are each read under the opposite
    // setting; the second round goes on with the data that the first one left.
    for (const bool writtenWith : {false, true}) {
        setSameName(writtenWith);
        std::vector<ListFile> files;
        QByteArrayList written;
        // All files are written before one of them is read, so they describe the same state and
        // refer to each other's rows.
        for (const CsvListKind kind : {Channels, Zones, ScanLists, GroupLists, HotKeys})
            files.push_back(rawFile(kind, written.emplaceBack(exported(kind))));
        setSameName(!writtenWith);
        EXPECT_TRUE(import(files).complete);
        // The setting decides which columns are written, so it has to be put back before the bytes
        // can be compared.
        setSameName(writtenWith);
        // The written files are taken off the front in the order in which they were added, which
        // is why this loop has to run in the same order.
        for (const ListFile& imported : files)
            EXPECT_EQ(exported(imported.kind), written.takeFirst());
    }
}

TEST_F(CsvRelinking, APriorityChannelIsAMemberOfItsListOrNone)
{
    load(ScanLists,
         {"{20301},{20303},{2404},{2405}", "A,Club,,Home", "B,Club|Hill,Hill,Gone", "C,Hill,{2430},{10320}"});
    const auto priorities = [&](int row) {
        const ScanSetData& settings = data.Scans[row].ScanSet;
        return std::array<int, 2>{settings.Scn_PriorityCH1, settings.Scn_PriorityCH2};
    };
    // Home exists, but it is not a member of list A, so it cannot be its priority channel.
    EXPECT_THAT(priorities(0), ElementsAre(NoPriorityChannel, NoPriorityChannel));
    // Hill is a member and is kept as the offset plus row 6; the second name finds no channel.
    EXPECT_THAT(priorities(1), ElementsAre(FirstPriorityChannel + 6, NoPriorityChannel));
    // The words for none and for the selected channel are no names and need no member.
    EXPECT_THAT(priorities(2), ElementsAre(NoPriorityChannel, SelectedPriorityChannel));

    setSameName(true);
    // The name is that of a member, but with shared names the frequencies count too, and no Club
    // stands on 1 and 1.
    load(ScanLists, {"{20301},{20303},{2404},{2404} {99014},{2404} {99015}", "A,Club,Club,1,1"});
    EXPECT_EQ(data.Scans[0].ScanSet.Scn_PriorityCH1, NoPriorityChannel);
}

TEST_F(CsvRelinking, WideGroupListsHaveAColumnForEachMember)
{
    // Members and their IDs are found by the number in the header, which may stand with or without
    // a blank, and the numbers may leave gaps: 14 follows 2. In line A, Fire is left out because
    // it is no group call.
    const QStringList lines{"{11501},{11516} 1,{11516}1 {20510},{11516}2,{11516} 2 {20510},{11516}14",
                            "A,Fire,112,World,91,", "B,,,World,92,"};
    load(GroupLists, lines);
    EXPECT_THAT(groupList(0), ElementsAre(0));
    // Without shared names the ID column is ignored, so World with the wrong ID 92 is found by its
    // name.
    EXPECT_THAT(groupList(1), ElementsAre(0));
    setSameName(true);
    load(GroupLists, lines);
    EXPECT_THAT(groupList(0), ElementsAre(0));
    // Now the ID counts: no World has 92, so list B has no member and is not in use.
    EXPECT_FALSE(data.GCall_List.used(1));
}

TEST_F(CsvRelinking, ALanguageWithoutTheWideMarkReadsNormalGroupLists)
{
    // A semicolon turns the entry into a comment, so the text that marks wide lists is missing. A
    // missing text must not make a normal file look like a wide one.
    folder.write("language/english.ini",
                 folder.read("language/english.ini").replace("\n11515=", "\n;11515="));
    loadLanguage(folder, Language::English);
    load(GroupLists, {"{11503}", "World"});
    EXPECT_THAT(groupList(0), ElementsAre(0));
}

TEST_F(CsvRelinking, RoamingZonesFindTheirChannels)
{
    // The blank before Peak stays in the channel's name, but a reference to Peak still has to find
    // it.
    load(RoamingChannels, {"{11901},{11905}", "438,New", "439, Peak"});
    // This zone held only the renamed channel, so nothing is left of it; the next one keeps Peak
    // on its new row.
    EXPECT_FALSE(data.RomaZones.used(0));
    EXPECT_THAT(members(data.RomaZones[1].RomaCH_Index, 2), ElementsAre(1, NoMember));

    load(RoamingZones, {"{10601},{10602}", "A,Peak|Gone|New", "B,Gone"});
    // Gone leaves no gap, and the order is that of the file: Peak on row 1 and then New on row 0.
    EXPECT_THAT(members(data.RomaZones[0].RomaCH_Index, data.RomaZones[0].RomaCH_Count), ElementsAre(1, 0));
    EXPECT_EQ(data.RomaZones.usedCount(), 1);
    // A row that is not in use still carries its number, counted from one, after the import has
    // replaced the list.
    EXPECT_EQ(data.RomaZones[63].ID, 64);
}

TEST_F(CsvRelinking, QuickCallsAndTheirHotKeys)
{
    // A reference into the data, so it shows what each import below has done.
    const OneKeyData& oneKey = data.Head.OneKeyData;
    load(DtmfCodes, {"{1602}", "123"});
    // The two zeros differ in meaning: in a quick call 0 stands for no code, while a channel
    // counts codes from zero, so Hill now has the first one.
    EXPECT_EQ(oneKey.Q_Call[3].Call_ID, 0);
    EXPECT_EQ(hill().DTMFCode, 0);

    // Only numbers from 1 to 4 name a quick call; 5, -1 and a missing number all give 0. The
    // number is also found when a mark and not a blank stands before it.
    load(HotKeys, {"{30334}", "QuickCall 4", "QuickCall 5", "QuickCall -1", "QuickCall", "QuickCall#2"});
    std::vector<int> targets;
    for (const OneKeysData& key : firstSlots(oneKey.OneKeys, 5))
        targets.push_back(key.CallList);
    EXPECT_THAT(targets, ElementsAre(4, 0, 0, 0, 2));
}

TEST_F(CsvRelinking, FriendsStayFriends)
{
    // The friend mark is not in the file, so it can only come back by matching the imported record
    // with the old one.
    data.RX_Contacts.edit(299).MyFriend = 1;
    load(ContactDatabase, {"Radio ID,Callsign,Name,{10508},{10509}", "3101234,K1ABC,Anne,,{20558}",
                           "3101234,K1ABC,Ann,{20551}", "3101234,K1ABC,Ann"});
    // The mark goes to the one record that is the same in its other fields as well: the first line
    // has another name, and the second differs from the third just by its call type.
    EXPECT_THAT((std::array{data.RX_Contacts[0].MyFriend, data.RX_Contacts[1].MyFriend,
                            data.RX_Contacts[2].MyFriend}),
                ElementsAre(0, 0, 1));
}

} // namespace
} // namespace radio::test
