/*
 * Checks how the fixed-record layouts open: the counted layout, with 100 row counts behind the
 * head, and the complete layout, which stores every row. A test sets fields and tables in a
 * CountedFile, turns it into bytes and opens them through the fixture, which replaces the live
 * data set. It then looks at the rows and at what the messenger was told. Many tests go on to save
 * and open the result again, since a notice at the first open announces what the save will change.
 * Messages pile up until takeTold() or saved() empties them, so the order of these calls matters.
 */
#include "datafile/file_fixture.h"
#include "datafile/hand_built.h"
#include "model/packed_form.h"
#include "platform/code_page.h"
#include "support/data_builders.h"

namespace radio::test {
namespace {

// Adds the expected messages to the workspace fixture. The helpers build them from the same
// language texts that the program uses, so a test names a list, a 1-based row and a column rather
// than a sentence. Live data is indexed from 0: row 2 in a message is index 1 in a list.
class OlderFiles : public DataFileTest {
protected:
    /// "Zones, row 2, Channels", of a 1-based row.
    static QString placeOf(TextId list, int row, TextId field)
    {
        // The single arg() calls fill the lowest placeholder that is left, so the list title has
        // to come before the row number.
        return GetLangText(T(109010, "%1, row %2")).arg(GetLangText(list)).arg(row) + ", " +
               GetLangText(field);
    }

    /// What an open says when it refuses a file for that value: "Zones, row 2, Channels: 300 does not fit
    /// this field" below the file error.
    QString refusal(TextId list, int row, TextId field, const QString& value) const
    {
        // Both values go into one arg() call, which replaces the two placeholders in a single
        // pass; a "%" sign within the place or the value is then not taken for a placeholder.
        return fileError + '\n' +
               GetLangText(T(109011, "%1: %2 does not fit this field")).arg(placeOf(list, row, field), value);
    }

    /// What an open under code page 936 says of one text whose bytes it does not give back.
    static QString foreignText(TextId list, int row, TextId field, const QString& kept)
    {
        // The heading takes the code page number, and the text follows on a line of its own.
        // `kept` is the text after decoding, with "?" for a byte that stands for no character.
        return GetLangText(T(111102, "These texts hold bytes that stand for no…")).arg(936) + '\n' +
               placeOf(list, row, field) + ": " + kept;
    }

    // A new one for each test, as googletest constructs the fixture anew. Tests that need several
    // damaged files build local ones instead, so that one damage does not carry over into the next
    // case.
    CountedFile file;
};

// Titles and column names that the expected messages use again and again. They hold text ids, not
// texts, so the language is looked up at the moment a message is built.
constexpr TextId Zones = T(12002, "Zones"), ZoneChannels = T(10204, "Channels");
constexpr TextId GroupLists = T(12015, "Receive Group Lists"), GroupListMembers = T(11502, "Members");
constexpr TextId ContactList = T(12005, "Contacts / Talk Groups"), Database = T(12017, "Contact Database");
constexpr TextId Name = T(10503, "Name");

// Writes the progress calls into one string, so that a single comparison checks the announced
// total, the number of steps and that the end comes last. Three items that all load give "begin
// 3:+++end".
class ProgressLog : public Progress {
public:
    void begin(const QString&, const std::vector<int>& itemCounts) override
    {
        // The loader announces one count for each group of items; the log keeps their sum, which
        // should equal the number of plus signs of a load that succeeds.
        log += QString("begin %1:").arg(std::accumulate(itemCounts.begin(), itemCounts.end(), 0));
    }
    void nextItem() override { log += '+'; }
    void end() override { log += "end"; }

    QString log;
};

// A used channel whose receive frequency tells which record it came from: number 6 gives 406 and
// number 4002 gives 4402. Number 0 gives 400, which lets a test find where a record without a
// number went.
QByteArray channel(std::int16_t number)
{
    return pack(CHData{.ID = number, .Valid = 1, .RX_Fre = 400.0 + number});
}

/// An older group list whose first `filledSlots` of its 14 slots hold contact row 8, and the others -1.
QByteArray oldGroupList(int number, int memberCount, int filledSlots = 14)
{
    // The fields are a number, a word that marks the list as used, 20 bytes of name, the member
    // count and 14 slots of four bytes, 82 bytes in all. The count is written as given and does
    // not follow `filledSlots`, so a test can make the two disagree.
    return littleEndian(number, 2) + hex("0100") + QByteArray("Old").leftJustified(20) +
           littleEndian(memberCount, 2) + littleEndian(8, 4).repeated(filledSlots) +
           littleEndian(-1, 4).repeated(14 - filledSlots);
}

/// The record packed with `stored` as the bytes of one of its texts, padded with 00h.
QByteArray withText(auto record, auto member, const QByteArray& stored)
{
    // `record` is a copy, so the caller's record stays as it was. The text is first set to a
    // marker, which then shows where the field lies in the packed bytes; no offset has to be kept
    // in step with the record.
    auto& field = record.*member;
    const QByteArray marker = QByteArray("Placeholder").left(field.capacity);
    field = QString(marker);
    QByteArray bytes = pack(record);
    // The whole field is replaced, not just the marker, so nothing of it remains behind a shorter
    // text. leftJustified() pads but does not cut: `stored` must not be longer than the field, or
    // every later byte of the record would move.
    return bytes.replace(bytes.indexOf(marker), field.capacity, stored.leftJustified(field.capacity, '\0'));
}

// The number in a record, not its position, decides the row. The open must also clear what the
// file does not hold: the three database contacts put in beforehand have to be gone, while the AES
// key has to stay.
TEST_F(OlderFiles, CountedRecordsGoToTheirNumberedRows)
{
    data.AESKeys.edit(0).id = 7;
    fillContactDatabase(data, 3);
    workspace.GetCurAllData();
    file.head.FileHead.Band = 2;
    // Says that the contact database is stored as one packed block with its length in front
    // instead of as fixed records. The row count of the table still gives the number of contacts.
    file.head.OptionData.RX_Contact_Compression = 1;
    // The records are out of order on purpose. The third has number 0 and therefore takes the row
    // of its position, index 2; the others go to indexes 5, 0 and 4001.
    file.put(CountedFile::Channels, 4, channel(6) + channel(1) + channel(0) + channel(4002));
    file.put(CountedFile::Contacts, 1, pack(ContactData{.ID = 10000, .Valid = 1}));
    file.put(CountedFile::Database, 2, packedBlock({packedContact(2), packedContact(500000)}));
    // A sound follows its recording. The second word is the number of dimensions, the next four
    // bytes are the length, here 3, and the bytes of the sound come last.
    file.put(CountedFile::Recordings, 1,
             pack(RecordData{.ID = 9, .Valid = 1}) + hex("0100 0100 03000000 00000000") + "wav");
    // The count is 3 although all 14 slots hold a contact, so the open has to drop the slots
    // behind the count.
    file.put(CountedFile::GroupLists, 1, oldGroupList(250, 3));
    // Friends are 0-based indexes into the contact database: 499999 means the contact with number
    // 500000.
    file.friends = {499999};
    ProgressLog progress;
    ASSERT_TRUE(open(file.bytes(), "in.rdt", &progress));

    // 4 channels, 1 contact, 2 database contacts, 1 recording and 1 group list make 9 items. The
    // list of friends does not add to the total.
    EXPECT_EQ(progress.log, "begin 9:+++++++++end");
    EXPECT_EQ(data.BandIndex(), 2);
    EXPECT_EQ(data.ChannelDadas.usedCount(), 4);
    // Each pair is an index and the frequency that channel() derived from the stored number, so
    // 400 at index 2 proves that the record without a number came to stand there.
    for (const auto& [row, fre] : {std::pair{0, 401}, {2, 400}, {5, 406}, {4001, 4402}}) {
        EXPECT_EQ(data.ChannelDadas[row].RX_Fre, fre);
        // After the open each record carries the number of its row, also the one that was stored
        // with 0: it now has 3.
        EXPECT_EQ(data.ChannelDadas[row].ID, row + 1);
    }
    EXPECT_EQ(data.Person.usedCount(), 0);
    EXPECT_EQ(data.Contacts.firstUsed(), 9999);
    EXPECT_EQ(data.RX_Contacts.usedCount(), 2);
    // Opened from a block that has no friend mark, this contact is not a friend; the next one is,
    // through the separate list of indexes.
    EXPECT_EQ(data.RX_Contacts[1].MyFriend, 0);
    EXPECT_EQ(data.RX_Contacts[499999].MyFriend, 1);
    EXPECT_EQ(data.RecordAudioTable[8].Audio, "wav");
    EXPECT_EQ(data.GCall_List[249].G_Name.text(), "Old");
    // Slots 4 and 5 held contact 8 in the file. Behind the count of 3 they must read -1, or the
    // list would seem to have more members.
    EXPECT_EQ(members(data.GCall_List[249].ContactID, 5), (std::vector{8, 8, 8, -1, -1}));
    EXPECT_EQ(data.GpsExampleText.text(), "Here");
    EXPECT_EQ(data.M71APRSData.DigiAprsSlot, 1);
    // Opening a file of this layout leaves the AES keys of the data set alone.
    EXPECT_EQ(data.AESKeys[0].id, 7);
}

// Two options of the head change how the tables behind it are read, so the head must be read
// first. GroupCallS_Ext selects the group list record with 64 slots instead of 14, and
// Scan_Pri_Current tells how the priority channels of a scan list are numbered.
TEST_F(OlderFiles, TheHeadSaysHowScanPrioritiesAndGroupListsAreStored)
{
    file.head.OptionData.GroupCallS_Ext = 1;
    file.put(CountedFile::GroupLists, 1, pack(GCallData{.ID = 1, .Valid = 1, .G_Count = 64}));
    file.put(CountedFile::Scans, 1, pack(ScanData{.ID = 1, .Valid = 1, .ScanSet = {.Scn_PriorityCH2 = 5}}));
    for (const int hasSelectedChannel : {0, 1}) {
        file.head.OptionData.Scan_Pri_Current = hasSelectedChannel;
        ASSERT_TRUE(open(file.bytes()));
        EXPECT_EQ(data.Scans[0].ScanSet.Scn_PriorityCH1, 0);
        // Without the option the stored numbering has one choice fewer, so a stored 5 moves up to
        // 6. The 0 of the first priority channel stays 0 in both cases and must not be shifted.
        EXPECT_EQ(data.Scans[0].ScanSet.Scn_PriorityCH2, hasSelectedChannel ? 5 : 6);
        EXPECT_EQ(data.GCall_List[0].G_Count, 64);
    }
}

TEST_F(OlderFiles, AnotherExtensionMeansTheOlderChannelRecord)
{
    // A value that the older channel record does not carry. The comparison of the whole record
    // below fails if the open leaves it in the row.
    data.ChannelDadas.edit(0).ARC4 = 9;
    workspace.GetCurAllData();
    OldCHData old{.ID = 1, .Valid = 1, .RX_Fre = 145.5, .ScanList = {1, 2, 3, 4, 5, 6, 7, 8}, .aprs_rec = 1};
    old.Name = u"Older";
    // Filled with a pattern so that the comparison also fails if these reserved bytes reach the
    // current record.
    old.Reserve.fill(0xEE);
    file.put(CountedFile::Channels, 1, pack(old));
    ASSERT_TRUE(open(file.bytes(), "in.dcf"));
    EXPECT_TRUE(data.ChannelDadas[0] == (CHData{.ID = 1,
                                                .Valid = 1,
                                                .RX_Fre = 145.5,
                                                .Name = old.Name,
                                                .ScanList = old.ScanList,
                                                .aprs_rec = 1}));
    // The same bytes under the extension "RDT" are taken for current channel records and refused.
    // The capital letters show that the case of the extension does not matter.
    EXPECT_FALSE(open(file.bytes(), "in.RDT"));
}

TEST_F(OlderFiles, OneFileSizeMeansTheLargerHead)
{
    file.head.OptionData.SQL2 = 4;
    // These bytes go in right behind the 14 bytes of the file head. Everything after them, SQL2
    // included, is found only if the reader skips all 400.
    file.afterFileHead = QByteArray(400, 'x');
    // Nothing in the content announces the larger head; the exact size of the file does. The
    // padding goes at the very end, so no offset before it changes.
    ASSERT_TRUE(open(file.bytes().leftJustified(33032348, '\0')));
    EXPECT_EQ(data.Head.OptionData.SQL2, 4);
}

// The table promises five contacts and the block ends after three. This is told but does not fail
// the open, unlike a fixed record that is cut off: the contacts that are complete are kept in the
// rows of their numbers.
TEST_F(OlderFiles, AShortContactBlockKeepsItsWholeContacts)
{
    file.head.OptionData.Contact_Compression = 1;
    file.put(CountedFile::Contacts, 5, packedBlock({packedContact(1), packedContact(2), packedContact(7)}));
    ASSERT_TRUE(open(file.bytes()));
    EXPECT_EQ(takeTold(), QStringList{"Open file RX_Contact Error!"});
    EXPECT_EQ(data.Contacts.usedCount(), 3);
    EXPECT_EQ(data.Contacts[6].Code, 99);
}

TEST_F(OlderFiles, ACompleteFileHoldsEveryRow)
{
    // Makes a table of which only the last row is filled: the other rows are zeros in front of it.
    // A table of the wrong length, or a reader that skips a row, then shows at once in the checks
    // of the last row.
    const auto table = [](int rows, const QByteArray& last) {
        return last.rightJustified(rows * last.size(), '\0');
    };
    // 0 selects the complete layout: no row counts, and every table with all its rows, used or
    // not. Each table is thus found by the sizes of those before it.
    file.head.OptionData.File_Optimization = 0;
    const ContactData lastContact{.ID = 500000, .Valid = 1, .Code = 5, .MyFriend = 1};
    const auto complete = [&](const QByteArray& lastZone, const QByteArray& lastDatabaseContact,
                              const QByteArray& lastGroupList) {
        // The tables have to stand in this order. The runs of zeros are tables without a used row,
        // mostly written as rows times bytes of a record; a product that is off by one byte shifts
        // everything behind it.
        QByteArray bytes = pack(file.head) + table(4002, channel(4002));
        bytes.append(250 * 37, '\0');
        bytes += table(250, lastZone);
        bytes.append(250 * 298 + 128 * 52 + 10000 * 109, '\0');
        bytes += table(500000, lastDatabaseContact);
        bytes.append(3 * 256 * 44 + 4 * 100 * 306 + 101 * 30 + 50000 * (46 + 4), '\0');
        bytes += table(250, lastGroupList);
        bytes.append(32 * 8 + 250 * 8, '\0');
        // The last table of the file, which is why cutting off one byte below damages this row and
        // nothing else. Its record is expected at the index equal to its number, 15, whereas the
        // contact with number 500000 goes to index 499999.
        return bytes + table(16, pack(Tone2DecodeData{.ID = 15, .Valid = 1}));
    };
    // A zone that is not in use, for the cases in which the zones are not what is tested.
    const QByteArray zone = pack(ZoneData{});
    const QByteArray bytes = complete(zone, pack(lastContact), oldGroupList(250, 14));
    ASSERT_TRUE(open(bytes));

    // That the last row is also the first used one proves two things: the table was read to its
    // end, and none of the rows of zeros before it was taken for a channel.
    EXPECT_EQ(data.ChannelDadas.firstUsed(), VfoBRow);
    EXPECT_EQ(data.RX_Contacts.firstUsed(), 499999);
    EXPECT_EQ(data.RX_Contacts[499999].MyFriend, 1);
    EXPECT_EQ(data.GCall_List[249].G_Count, 14);
    EXPECT_EQ(data.Tone2_Decodes.firstUsed(), 15);
    EXPECT_EQ(data.DTMF_Decodes.firstUsed(), 0);
    EXPECT_EQ(data.Head.OptionData.ContactOutSetEn, 1);
    // The last row of the 2-tone decode list, 53 bytes, at the end.
    expectRefused(
        bytes.chopped(1),
        fileError + '\n' +
            GetLangText(T(111178, "%1: the file ends inside what begins at byte %2"))
                .arg(GetLangText(T(109010, "%1, row %2")).arg(GetLangText(T(12023, "2-Tone"))).arg(16))
                .arg(bytes.size() - 53));

    // Member counts of used lists are looked at as in the counted layout.
    expectRefused(complete(pack(ZoneData{.Valid = 1, .CHs = 251}), pack(lastContact), oldGroupList(250, 14)),
                  refusal(Zones, 250, ZoneChannels, "251"));
    // The complete layout stores the group list record with 14 slots, so 15 is the first count
    // that does not fit.
    expectRefused(complete(zone, pack(lastContact), oldGroupList(250, 15)),
                  refusal(GroupLists, 250, GroupListMembers, "15"));

    // A group list's name that the code page does not give back is named, as the counted layout names it.
    setAnsiCodePage(CodePage::SimplifiedChinese);
    // The name starts at byte 4, behind the number and the word that marks the list as used. Six
    // bytes replace six, so the size of the record stays the same. E9h would begin a two-byte
    // character here, but no such character ends in a blank: it becomes "?" and the blank remains.
    ASSERT_TRUE(open(complete(zone, pack(lastContact), oldGroupList(250, 14).replace(4, 6, "Caf\xE9 x"))));
    EXPECT_EQ(data.GCall_List[249].G_Name.text(), "Caf? x");
    EXPECT_EQ(takeTold(), QStringList{foreignText(GroupLists, 250, T(11501, "Group List Name"), "Caf? x")});
}

// A data file stores these words in one byte. Where that byte decides how the bytes after it are
// read, as the length of a code or the mode of a hot key does, a wrong value would damage more
// than itself, so the open refuses it. A value that stands alone opens with a notice.
TEST_F(OlderFiles, AWordThatASaveKeepsInOneByteIsRefusedWhereLaterFieldsDependOnItAndNamedElsewhere)
{
    const QString unfit = GetLangText(T(109011, "%1: %2 does not fit this field"));
    const QString row = GetLangText(T(109010, "%1, row %2"));
    const QString dtmf = GetLangText(T(12024, "DTMF"));
    const QString length = GetLangText(T(99040, "Length"));
    void (*const damages[])(HeadData&) = {
        [](HeadData& h) { h.DTMFData.EncInfo[0].Length = 256; },
        [](HeadData& h) { h.DTMFData.Kill.Length = -1; },
        [](HeadData& h) { h.OneKeyData.OneKeys[2].Kind = 257; },
    };
    // In the order of the damages, with which the loop pairs them by index. Index 0 of the DTMF
    // codes is row 1 in the message, and index 2 of the hot keys is row 3.
    const QString causes[] = {
        unfit.arg(row.arg(dtmf + ", " + GetLangText(T(1602, "DTMF Codes"))).arg(1) + ", " + length, "256"),
        unfit.arg(dtmf + ", " + GetLangText(T(60069, "Remote Kill", TextId::Option)) + ", " + length, "-1"),
        unfit.arg(row.arg(GetLangText(T(12028, "Hot Keys"))).arg(3) + ", " + GetLangText(T(30331, "Mode")),
                  "257")};
    // Every round starts from an undamaged file, so each message is caused by one value alone.
    for (int damage = 0; damage < std::ssize(damages); ++damage) {
        CountedFile damaged;
        damages[damage](damaged.head);
        expectRefused(damaged.bytes(), fileError + '\n' + causes[damage]);
    }

    // Any other such field opens as it is, and is named: a save stores it modulo 256, or as 0 when it is
    // negative, as an older record's -1 for "on" is.
    file.put(CountedFile::Channels, 2,
             pack(CHData{.ID = 1, .Valid = 1, .Power = 300}) +
                 pack(CHData{.ID = 2, .Valid = 1, .Power = -1}));
    ASSERT_TRUE(open(file.bytes()));
    // The live data keeps the values as the file had them. The notice tells what a save will
    // store, and nothing is changed before that.
    EXPECT_EQ(data.ChannelDadas[0].Power, 300);
    EXPECT_EQ(data.ChannelDadas[1].Power, -1);
    const QString becomes = GetLangText(T(111104, "%1: %2 becomes %3"));
    const QString channels = GetLangText(T(12000, "Channels")), power = ", " + GetLangText(T(10004, "Power"));
    // 300 modulo 256 is 44, and a negative number is stored as 0. Both channels stand in one
    // message below one heading, in the order of their rows.
    const QStringList notice{GetLangText(T(111107, "These numbers do not fit the one…")),
                             becomes.arg(row.arg(channels).arg(1) + power, "300", "44"),
                             becomes.arg(row.arg(channels).arg(2) + power, "-1", "0")};
    EXPECT_EQ(takeTold(), QStringList{notice.join('\n')});
    ASSERT_TRUE(save());
    // Now the announced values are the real ones: the byte in the saved file can hold nothing but
    // 44 and 0.
    ASSERT_TRUE(open(folder.read("out.rdt")));
    EXPECT_EQ(data.ChannelDadas[0].Power, 44);
    EXPECT_EQ(data.ChannelDadas[1].Power, 0);
}

// A number that is valid in the older record but too large for a data file must not be lost
// silently. It opens without a word, so that it can be seen and edited, and the save refuses to
// write it. A negative radio ID is refused at the open already.
TEST_F(OlderFiles, ANumberLargerThanTheFieldOfADataFileOpensAndTheSaveNamesIt)
{
    const QString unfit = GetLangText(T(109011, "%1: %2 does not fit this field"));
    const QString row = GetLangText(T(109010, "%1, row %2"));
    const QString radioIds = GetLangText(T(12001, "Radio IDs")), radioId = GetLangText(T(10010, "Radio ID"));
    const QString fm = GetLangText(T(12013, "FM Broadcast")),
                  frequency = GetLangText(T(11301, "Frequency (MHz)"));
    // A radio may hold both; a data file keeps three bytes of a radio ID and FM frequencies to 655.35 MHz.
    const struct {
        // Two of the tables have no name in the enumeration and are given by their place among the
        // row counts, 1 and 14.
        CountedFile::Table table;
        // 16777216 is 2 to the power of 24, one more than three bytes can hold. The frequency of
        // 700 MHz lies above the 655.35 MHz that the largest 16-bit number, 65535, gives in steps
        // of 0.01 MHz.
        QByteArray record;
        QString place;
        QString value;
    } cases[] = {
        {CountedFile::Table(1), pack(PCData{.ID = 1, .Valid = 1, .Code = 16777216}),
         row.arg(radioIds).arg(1) + ", " + radioId, "16777216"},
        {CountedFile::Table(14), pack(FMData{.ID = 3, .Valid = 1, .RxFre = 700}),
         row.arg(fm).arg(3) + ", " + frequency, "700"},
    };
    for (const auto& [table, record, place, value] : cases) {
        CountedFile wide;
        wide.put(table, 1, record);
        ASSERT_TRUE(open(wide.bytes())) << messenger.told.join('\n').toStdString();
        // The fixture opens quietly, so a plain success tells nothing; anything in the list would
        // be a notice about the file.
        EXPECT_EQ(takeTold(), QStringList());
        EXPECT_FALSE(save());
        EXPECT_EQ(takeTold(), QStringList{fileError + '\n' + unfit.arg(place, value)});
    }
    // The refused save has left the live data as it was, so the user can still correct the value.
    EXPECT_EQ(data.FMDadas[2].RxFre, 700);

    // A negative number means nothing in a field that a data file keeps unsigned.
    file.put(CountedFile::Table(1), 1, pack(PCData{.ID = 1, .Valid = 1, .Code = -1}));
    expectRefused(file.bytes(),
                  fileError + '\n' + unfit.arg(row.arg(radioIds).arg(1) + ", " + radioId, "-1"));
}

// Three texts are damaged in two ways: one was cut within a two-byte character, and two were
// written under another code page. All are reported by one message at the first open. The data
// then holds the repaired texts, so neither the save nor the next open mentions them again.
TEST_F(OlderFiles, TextsThatAnotherCodePageOrACutWroteOpenAsNearAsTheyCanAndAreNamedOnce)
{
    setAnsiCodePage(CodePage::SimplifiedChinese);
    // `name` must be a field of `record` itself, as setting it has to show in the packed bytes. As
    // many bytes as `stored` has are overwritten from the placeholder on, so it needs at least the
    // 11 bytes of the placeholder and must end within the field.
    const auto withName = [](auto& record, auto& name, const QByteArray& stored) {
        name = u"Placeholder";
        QByteArray bytes = pack(record);
        return bytes.replace(bytes.indexOf("Placeholder"), stored.size(), stored);
    };
    // Its sixteen bytes end in the first byte of a character.
    ZoneData zone{.ID = 1, .Valid = 1};
    // Fifteen letters and 81h, which begins a two-byte character in code page 936. Its second byte
    // did not fit into the field, so the open drops the half character and keeps the letters.
    file.put(CountedFile::Zones, 1, withName(zone, zone.ZoneName, "ABCDEFGHIJKLMNO\x81"));
    // Written under code page 1252: "\xE9" and the blank behind it are no character here, "\xFCr" is one.
    CHData channel{.ID = 1, .Valid = 1, .RX_Fre = 430};
    file.put(CountedFile::Channels, 1, withName(channel, channel.Name, "Caf\xE9 Z\xFCrich    "));
    // A text of an entry within the settings is named by the entry's row, as the grid of its dialog shows it.
    file.head.OneKeyData.S_Content[2].Content = u"Placeholder";
    // The placeholders in the two tables are already replaced, so the one found here is the status
    // text in the head. The new text has 11 bytes as well, which keeps every later offset.
    QByteArray bytes = file.bytes();
    bytes.replace(bytes.indexOf("Placeholder"), 11, "Caf\xE9 Z\xFCrich");

    ASSERT_TRUE(open(bytes));
    const QString place = GetLangText(T(109010, "%1, row %2"));
    // FCh and "r" form one character under this code page. It is decoded by the program's own code
    // page instead of being spelled out; "ich" follows as plain letters.
    const QString zurich = "Caf? Z" + ansiCodePage().decode("\xFC\x72") + "ich";
    EXPECT_EQ(data.Zones[0].ZoneName.text(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(data.ChannelDadas[0].Name.text(), zurich);
    const QString statusText =
        place.arg(GetLangText(T(12028, "Hot Keys")) + ", " + GetLangText(T(30302, "Status Texts"))).arg(3) +
        ", " + GetLangText(T(30321, "Status Text"));
    // Cut texts come first, then a blank line and the texts with foreign bytes. Within the second
    // part the status text stands before the channel, as the head comes before the tables in the
    // file.
    EXPECT_EQ(takeTold(),
              QStringList{GetLangText(T(111101, "These texts ended inside a two-byte character…")) + '\n' +
                          place.arg(GetLangText(T(12002, "Zones"))).arg(1) + ", " +
                          GetLangText(T(10203, "Zone Name")) + ": ABCDEFGHIJKLMNO\n\n" +
                          GetLangText(T(111102, "These texts hold bytes that stand for no…")).arg(936) +
                          '\n' + statusText + ": " + zurich + '\n' +
                          place.arg(GetLangText(T(12000, "Channels"))).arg(1) + ", " +
                          GetLangText(T(10008, "Channel Name")) + ": " + zurich});
    // The save writes the texts as they were repaired. Their notice belongs to the open, so
    // nothing is added to "Save File OK".
    ASSERT_TRUE(save());
    EXPECT_EQ(takeTold(), QStringList{"Save File OK"});
    ASSERT_TRUE(open(folder.read("out.rdt")));
    EXPECT_EQ(takeTold(), QStringList());
    EXPECT_EQ(data.ChannelDadas[0].Name.text(), zurich);
}

// The message has to name the column that holds the damaged text, here the city, and not just the
// contact. The name of this contact is empty.
TEST_F(OlderFiles, AContactTextThatAnotherCodePageWroteIsNamedByItsField)
{
    setAnsiCodePage(CodePage::SimplifiedChinese);
    file.put(CountedFile::Contacts, 1,
             withText(ContactData{.ID = 1, .Valid = 1, .Code = 5}, &ContactData::City, "Caf\xE9 Zurich"));
    ASSERT_TRUE(open(file.bytes())) << messenger.told.join('\n').toStdString();
    EXPECT_EQ(data.Contacts[0].City.text(), "Caf? Zurich");
    EXPECT_EQ(takeTold(), QStringList{foreignText(ContactList, 1, T(10504, "City"), "Caf? Zurich")});
}

// The letter is valid in the code page but has no 7-bit code, so it survives the open and is lost
// in the saved contact list. The notice therefore comes twice: at the open as a warning, and at
// the save when it happens.
TEST_F(OlderFiles, AContactTextWithACharacterThatAPackedBlockCannotHoldIsNamedAtTheOpenAndTheSave)
{
    // Code page 1252 holds "é" as E9h; a packed block keeps 7-bit codes.
    setAnsiCodePage(CodePage::Western);
    file.put(CountedFile::Contacts, 1,
             withText(ContactData{.ID = 1, .Valid = 1, .Code = 5}, &ContactData::Name, "\xE9g 0"));
    ASSERT_TRUE(open(file.bytes())) << messenger.told.join('\n').toStdString();
    // The open keeps the letter. The "?" of the notice appears in the data only after the saved
    // file has been opened.
    EXPECT_EQ(data.Contacts[0].Name.text(), u"ég 0");
    const QString notice =
        GetLangText(T(111144, "These contact texts hold characters that the contact list of a data file…")) +
        '\n' +
        GetLangText(T(111104, "%1: %2 becomes %3"))
            .arg(placeOf(ContactList, 1, Name), u"\"ég 0\"", "\"?g 0\"");
    EXPECT_EQ(takeTold(), QStringList{notice});
    ASSERT_TRUE(save());
    // The live text still has the letter at this point, so the save reports the same loss again,
    // below its own success message.
    EXPECT_EQ(takeTold(), QStringList{"Save File OK\n\n" + notice});
    ASSERT_TRUE(open(folder.read("out.rdt")));
    EXPECT_EQ(takeTold(), QStringList());
    EXPECT_EQ(data.Contacts[0].Name.text(), "?g 0");
}

// Entries 2 and 5 both have a length of -1, which means that the code is not in use. Only entry 2
// has digits that a save will drop, so only it is named. Entry 7 is an ordinary code and must come
// through unchanged.
TEST_F(OlderFiles, ADtmfCodeWhoseLengthIsBelowZeroIsNotInUseAndItsDigitsAreNamed)
{
    DTMFData& dtmf = file.head.DTMFData;
    dtmf.EncInfo[2] = {.Length = -1};
    dtmf.EncInfo[2].Code = u"1E2"; // the key * is stored as E
    dtmf.EncInfo[5] = {.Length = -1}; // no digits, nothing to lose
    dtmf.EncInfo[7] = {.Length = 3};
    dtmf.EncInfo[7].Code = u"789";
    ASSERT_TRUE(open(file.bytes())) << messenger.told.join('\n').toStdString();
    // Index 2 is row 3. The code is shown with the keys as a user types them, so the stored "1E2"
    // reads 1*2.
    EXPECT_EQ(takeTold(),
              QStringList{GetLangText(T(111146, "These DTMF codes have a length below 0…")) + '\n' +
                          GetLangText(T(109010, "%1, row %2")).arg(GetLangText(T(12024, "DTMF"))).arg(3) +
                          ", " + GetLangText(T(1602, "DTMF Codes")) + ": 1*2"});
    // `this->` is needed because the variable being declared already hides the method of the same
    // name in its own initializer.
    const QByteArray saved = this->saved();
    EXPECT_FALSE(saved.contains("1E2"));
    ASSERT_TRUE(open(saved));
    EXPECT_EQ(takeTold(), QStringList());
    EXPECT_FALSE(isUsed(data.Head.DTMFData.EncInfo[2]));
    EXPECT_EQ(data.Head.DTMFData.EncInfo[7].Code.text(), "789");

    // The code stands after its place as the language joins them.
    loadLanguage(builtProgramFolder(), Language::SimplifiedChinese);
    // The same bytes again under another language: the texts of the message are looked up when it
    // is told, and here they are joined with a full-width colon.
    ASSERT_TRUE(open(file.bytes()));
    const QStringList told = takeTold();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].endsWith(GetLangText(T(1602, "DTMF Codes")) + QString("：1*2")))
        << told[0].toStdString();
}

// A count that is negative or greater than the slots of its record would lead the reader outside
// the slots, so the file is refused. The limits are 250 for zones, 50 for scan lists and, for
// group lists, 64 or 14 depending on the record. The upper cases but the first lie just one above
// the limit.
TEST_F(OlderFiles, AMemberCountOutsideItsSlotsIsRefusedWithItsListRowAndColumn)
{
    const struct {
        CountedFile::Table table;
        QByteArray record;
        // Selects the group list record through the option in the head; without it, the 64-slot
        // record of the fourth case would be read as the smaller one.
        bool fullGroupLists;
        QString cause;
    } cases[] = {
        {CountedFile::Zones, pack(ZoneData{.ID = 2, .Valid = 1, .CHs = 300}), false,
         refusal(Zones, 2, ZoneChannels, "300")},
        {CountedFile::Zones, pack(ZoneData{.ID = 1, .Valid = 1, .CHs = -1}), false,
         refusal(Zones, 1, ZoneChannels, "-1")},
        {CountedFile::Scans, pack(ScanData{.ID = 3, .Valid = 1, .CHs = 51}), false,
         refusal(T(12003, "Scan Lists"), 3, T(10302, "Channels"), "51")},
        {CountedFile::GroupLists, pack(GCallData{.ID = 1, .Valid = 1, .G_Count = 65}), true,
         refusal(GroupLists, 1, GroupListMembers, "65")},
        // The older record has 14 slots.
        {CountedFile::GroupLists, oldGroupList(4, 15), false, refusal(GroupLists, 4, GroupListMembers, "15")},
    };
    for (const auto& [table, record, fullGroupLists, cause] : cases) {
        CountedFile damaged;
        damaged.head.OptionData.GroupCallS_Ext = fullGroupLists;
        damaged.put(table, 1, record);
        expectRefused(damaged.bytes(), cause);
    }

    // A list that is not in use is not kept, whatever it counts.
    const std::pair<CountedFile::Table, QByteArray> unused[] = {
        {CountedFile::Zones, pack(ZoneData{.ID = 2, .CHs = 300})},
        {CountedFile::Zones, pack(ZoneData{.ID = 1, .CHs = -1})},
        {CountedFile::Scans, pack(ScanData{.ID = 3, .CHs = 60})},
        {CountedFile::GroupLists, oldGroupList(4, -1).replace(2, 2, hex("0000"))},
    };
    // The same kinds of counts in records that are not marked as used. Neither the open nor the
    // save may complain, and the saved file must open without a notice, which shows that the
    // counts were not carried along.
    for (const auto& [table, record] : unused) {
        CountedFile older;
        older.put(table, 1, record);
        ASSERT_TRUE(open(older.bytes())) << messenger.told.join('\n').toStdString();
        EXPECT_EQ(takeTold(), QStringList());
        ASSERT_TRUE(open(saved()));
        EXPECT_EQ(takeTold(), QStringList());
    }

    // Full lists open, and what their save wrote opens again.
    file.put(CountedFile::Zones, 1, pack(ZoneData{.ID = 1, .Valid = 1, .CHs = 250}));
    file.put(CountedFile::Scans, 1, pack(ScanData{.ID = 1, .Valid = 1, .CHs = 50}));
    ASSERT_TRUE(open(file.bytes())) << messenger.told.join('\n').toStdString();
    // saved() throws away what the first open told, so the check after this line is about the
    // second open alone.
    ASSERT_TRUE(open(saved()));
    EXPECT_EQ(takeTold(), QStringList());
}

// An empty slot within the count is removed, the members behind it move up, and the count becomes
// the number of members. The notice names the old and the new count. Index 0 is a real member; -1
// marks an empty slot.
TEST_F(OlderFiles, ASlotWithinAMemberCountThatHoldsNoMemberIsEmptyAndTheCountThatChangedIsNamed)
{
    // Lists counted to their last slot, with -1 in the slots behind their members, and one with a hole.
    ZoneData zone{.ID = 1, .Valid = 1, .CHs = 250};
    zone.CH_Index.fill(NoMember);
    zone.CH_Index[0] = 5;
    zone.CH_Index[1] = 6;
    ScanData scanList{.ID = 2, .Valid = 1, .CHs = 50};
    scanList.CH_Index.fill(NoMember);
    scanList.Zone_Index.fill(NoMember);
    scanList.CH_Index[0] = 3;
    // Each scan list member is a pair of channel and zone index, so closing gaps has to treat the
    // two arrays together. Zone index 0 is valid and must not be taken for an empty slot.
    scanList.Zone_Index[0] = 0;
    // The hole lies between two members: 7, -1, 8 must become 7, 8 with a count of 2, not end at
    // the hole with a count of 1.
    const ZoneData holed{.ID = 3, .Valid = 1, .CHs = 3, .CH_Index = {7, -1, 8}};
    file.put(CountedFile::Zones, 2, pack(zone) + pack(holed));
    file.put(CountedFile::Scans, 1, pack(scanList));
    file.put(CountedFile::GroupLists, 1, oldGroupList(4, 14, 1));
    GCallData groupList{.ID = 1, .Valid = 1, .G_Count = 64};
    groupList.ContactID.fill(NoMember);
    std::ranges::copy(std::array{1, 2, 3}, groupList.ContactID.begin());
    // A second file, because the option in the head applies to the whole table: records with 14
    // and with 64 slots cannot stand in the same one.
    CountedFile fullGroupLists;
    fullGroupLists.head.OptionData.GroupCallS_Ext = 1;
    fullGroupLists.put(CountedFile::GroupLists, 1, pack(groupList));

    const QString becomes = GetLangText(T(111104, "%1: %2 becomes %3"));
    const QString heading = GetLangText(T(111145, "These lists counted slots that hold no member…"));
    const QString scanLists = placeOf(T(12003, "Scan Lists"), 2, T(10302, "Channels"));
    ASSERT_TRUE(open(file.bytes())) << messenger.told.join('\n').toStdString();
    // The lines follow the order of the tables in the file: zones, scan lists, group lists. Each
    // has the old count first, such as 250, and then the members that were found, here 2.
    const QStringList notice{heading, becomes.arg(placeOf(Zones, 1, ZoneChannels), "250", "2"),
                             becomes.arg(placeOf(Zones, 3, ZoneChannels), "3", "2"),
                             becomes.arg(scanLists, "50", "1"),
                             becomes.arg(placeOf(GroupLists, 4, GroupListMembers), "14", "1")};
    EXPECT_EQ(takeTold(), QStringList{notice.join('\n')});
    // Run after the open and again after a save and another open, so that the closed-up lists are
    // shown to be both what the user sees and what the file keeps.
    const auto expectMembers = [&] {
        EXPECT_EQ(members(data.Zones[0].CH_Index, 3), (std::vector{5, 6, -1}));
        EXPECT_EQ(data.Zones[0].CHs, 2);
        EXPECT_EQ(members(data.Zones[2].CH_Index, 3), (std::vector{7, 8, -1}));
        EXPECT_EQ(data.Zones[2].CHs, 2);
        EXPECT_EQ(data.Scans[1].CHs, 1);
        EXPECT_EQ(members(data.Scans[1].CH_Index, 2), (std::vector{3, -1}));
        EXPECT_EQ(members(data.Scans[1].Zone_Index, 2), (std::vector{0, -1}));
        EXPECT_EQ(data.GCall_List[3].G_Count, 1);
        EXPECT_EQ(members(data.GCall_List[3].ContactID, 2), (std::vector{8, -1}));
    };
    expectMembers();
    // The changed counts are part of what was opened. They must not count as an edit, or the
    // program would ask to save a file that nobody touched.
    EXPECT_FALSE(CheckDataChanged(workspace));
    ASSERT_TRUE(open(saved()));
    EXPECT_EQ(takeTold(), QStringList());
    expectMembers();

    ASSERT_TRUE(open(fullGroupLists.bytes()));
    EXPECT_EQ(takeTold(),
              QStringList{heading + '\n' + becomes.arg(placeOf(GroupLists, 1, GroupListMembers), "64", "3")});
    ASSERT_TRUE(open(saved()));
    EXPECT_EQ(takeTold(), QStringList());
    EXPECT_EQ(members(data.GCall_List[0].ContactID, 4), (std::vector{1, 2, 3, -1}));
}

// A packed block cannot give back blanks at the end of a text, and a text longer than its field
// has to be cut. The open already applies both, so that the data shows what a save will keep, and
// names each text that this changed.
TEST_F(OlderFiles, AContactTextThatAPackedBlockCannotGiveBackOpensAsItCanAndIsNamed)
{
    const ContactData contact{.ID = 1, .Valid = 1, .Code = 5};
    const QString row = GetLangText(T(109010, "%1, row %2"));
    const QString becomes = GetLangText(T(111104, "%1: %2 becomes %3"));
    // The quotation marks make blanks at the end of a text visible, which are often the whole
    // difference between the two.
    const auto note = [&](TextId list, int number, TextId field, const QString& stored, const QString& kept) {
        return becomes.arg(row.arg(GetLangText(list)).arg(number) + ", " + GetLangText(field),
                           '"' + stored + '"', '"' + kept + '"');
    };
    const struct {
        CountedFile::Table table;
        bool isPacked;
        QByteArray records;
        QString note;
        QString kept;
    } cases[] = {
        {CountedFile::Contacts, false, withText(contact, &ContactData::Name, "Tg 0 "),
         note(ContactList, 1, Name, "Tg 0 ", "Tg 0"), "Tg 0"},
        {CountedFile::Database, false, withText(contact, &ContactData::Name, "Op 1  \0x"),
         note(Database, 1, Name, "Op 1  ", "Op 1"), "Op 1"},
        {CountedFile::Database, true, packedBlock({packedContact(2, "Op 1 ")}),
         note(Database, 2, Name, "Op 1 ", "Op 1"), "Op 1"},
        // A block may hold a text longer than its field, which is cut to it.
        {CountedFile::Contacts, true, packedBlock({packedContact(1, "Seventeen letters")}),
         note(ContactList, 1, Name, "Seventeen letters", "Seventeen letter"), "Seventeen letter"},
        {CountedFile::Contacts, true, packedBlock({packedContact(1, "Sixteen letters  x")}),
         note(ContactList, 1, Name, "Sixteen letters  x", "Sixteen letters"), "Sixteen letters"},
    };
    for (const auto& [table, isPacked, records, expected, kept] : cases) {
        // Contacts and database have one option each that says whether they are packed. The
        // condition selects the option, and the assignment sets the selected one.
        CountedFile older;
        (table == CountedFile::Contacts ? older.head.OptionData.Contact_Compression
                                        : older.head.OptionData.RX_Contact_Compression) = isPacked;
        older.put(table, 1, records);
        // Looks up the first used contact, since the cases place it in different rows: the packed
        // database contact has number 2 and the others have number 1.
        const auto name = [&, table = table] {
            const auto firstName = [](const auto& contacts) {
                return contacts[contacts.firstUsed()].Name.text();
            };
            return table == CountedFile::Contacts ? firstName(data.Contacts) : firstName(data.RX_Contacts);
        };
        ASSERT_TRUE(open(older.bytes())) << messenger.told.join('\n').toStdString();
        EXPECT_EQ(name(), kept);
        EXPECT_EQ(
            takeTold(),
            QStringList{GetLangText(T(111130, "These contact texts are kept as the contact list of a…")) +
                        '\n' + expected});
        // What the save wrote opens again, without a word.
        ASSERT_TRUE(open(saved()));
        EXPECT_EQ(takeTold(), QStringList());
        EXPECT_EQ(name(), kept);
    }
}

// The bits that fill up the last byte of a packed contact must be 0. A 1 among them shows that the
// bits do not end where the contact should, so the open refuses the contact instead of showing
// doubtful texts.
TEST_F(OlderFiles, AContactWhosePackedBitsArePaddedWithOnesIsDamaged)
{
    // Four letters and six ends are 70 bits: the last byte's two high bits pad the contact.
    QByteArray paddedWithOne = packedContact(1, "Op 1");
    paddedWithOne.back() = static_cast<char>(paddedWithOne.back() | 0x80);
    file.head.OptionData.Contact_Compression = 1;
    file.put(CountedFile::Contacts, 1, packedBlock({paddedWithOne}));
    expectRefused(file.bytes(),
                  fileError + '\n' +
                      GetLangText(T(111100, "%1: this entry is damaged"))
                          .arg(GetLangText(T(109010, "%1, row %2")).arg(GetLangText(ContactList)).arg(1)));

    // Blanks behind the 00h, as a fixed record pads a text, and blanks that fill the field are padding; a
    // contact that is not in use is not looked at.
    CountedFile padded;
    const ContactData contact{.ID = 1, .Valid = 1, .Code = 5};
    padded.put(CountedFile::Contacts, 3,
               withText(contact, &ContactData::Name, "Tg 0\0           ") +
                   withText(ContactData{.ID = 2, .Valid = 1}, &ContactData::Name, "Tg 0            ") +
                   withText(ContactData{.ID = 3}, &ContactData::Name, "Tg 0 "));
    ASSERT_TRUE(open(padded.bytes())) << messenger.told.join('\n').toStdString();
    EXPECT_EQ(takeTold(), QStringList());
    EXPECT_EQ(data.Contacts[0].Name.text(), "Tg 0");
    EXPECT_EQ(data.Contacts[1].Name.text(), "Tg 0");
    ASSERT_TRUE(open(saved()));
    EXPECT_EQ(takeTold(), QStringList());
    // The third record is not marked as used, so it neither appears in the list nor has its blank
    // reported.
    EXPECT_EQ(data.Contacts.usedCount(), 2);
}

// Each damage concerns a single number, and the message must lead to it: by row and column, by the
// row count of a table, or by the byte where the damaged part begins. The end of the test checks
// that a load that fails halfway still ends its progress.
TEST_F(OlderFiles, NumbersOutOfRangeFailTheLoadAndEndItsProgress)
{
    using File = CountedFile;
    const QString unfit = GetLangText(T(109011, "%1: %2 does not fit this field"));
    const QString head = GetLangText(T(12020, "Model Information")) + ", ";
    const QString channels = GetLangText(T(12000, "Channels"));
    const QString outside =
        GetLangText(T(111141, "%1: a record of the file stands in row %2, and the list…"));
    const QString twice = GetLangText(T(111142, "%1: two records of the file stand in row %2"));
    const QString rowCount = GetLangText(T(111140, "%1: %2 is no row count of this list, which has %3 rows"));
    const QString endsInRecord = GetLangText(T(111179, "%1: the file ends inside record %2 of the %3 that…"));
    // The sound of the first recording follows its record, behind the head and the counts.
    const qsizetype tables = pack(HeadData{}).size() + sizeof File{}.counts;
    // Tables without a title in the windows are named by their place counted from 1, so the
    // recordings, index 15 among the counts, are table 16.
    const QString recording = GetLangText(T(109010, "%1, row %2"))
                                  .arg(GetLangText(T(111143, "Table %1 of the file")).arg(16))
                                  .arg(1);
    // No other table is filled in these cases, so the first recording begins directly behind the
    // counts and its sound begins after that one record.
    const qsizetype sound = tables + pack(RecordData{}).size();
    const struct {
        void (*damage)(File&);
        QString cause; // below the file error; nothing where the damage names nothing
    } cases[] = {
        {[](File& f) { f.head.FileHead.Version = u"V102"; },
         unfit.arg(head + GetLangText(T(103015, "Version")), "V102")},
        {[](File& f) { f.head.FileHead.Band = 14; }, unfit.arg(head + GetLangText(T(103014, "Band")), "14")},
        {[](File& f) { f.put(File::Channels, 1, channel(4003)); }, outside.arg(channels).arg(4003).arg(4002)},
        {[](File& f) { f.put(File::Channels, 2, channel(5) + channel(5)); }, twice.arg(channels).arg(5)},
        // A record without a number stands at its position.
        {[](File& f) { f.put(File::Channels, 2, channel(2) + channel(0)); }, twice.arg(channels).arg(2)},
        {[](File& f) { f.put(File::Zones, 251, QByteArray(251 * 612, '\0')); },
         rowCount.arg(GetLangText(Zones)).arg(251).arg(250)},
        // The first of the three auxiliary tables, which no window shows, by its place among the counts.
        {[](File& f) { f.put(File::Table(7), -1, {}); },
         rowCount.arg(GetLangText(T(111143, "Table %1 of the file")).arg(8)).arg(-1).arg(256)},
        // A sound of 2 GiB, and one of two dimensions.
        {[](File& f) { f.put(File::Recordings, 1, pack(RecordData{}) + hex("0100 0100 ffffff7f 00000000")); },
         GetLangText(T(111178, "%1: the file ends inside what begins at byte %2")).arg(recording).arg(sound)},
        {[](File& f) { f.put(File::Recordings, 1, pack(RecordData{}) + hex("0100 0200 01000000 00000000")); },
         GetLangText(T(111180, "%1: the sound at byte %2 is not one array of bytes"))
             .arg(recording)
             .arg(sound)},
        {[](File& f) {
             // The table counts no contacts, yet the length of the block is still read and
             // checked. A length of 0 is refused because even an empty block has one closing byte.
             f.head.OptionData.Contact_Compression = 1, f.put(File::Contacts, 0, hex("00000000"));
         },
         GetLangText(T(111181, "%1: %2 is no length of a packed block, which holds 1 to %3 bytes"))
             .arg(GetLangText(ContactList))
             .arg(0)
             .arg(44500001)},
        {[](File& f) { f.friends = {500000}; },
         GetLangText(T(111182, "%1: %2 is no index of a row of the contact database, which counts them…"))
             .arg(GetLangText(T(12029, "Friends")))
             .arg(500000)
             .arg(499999)},
    };
    for (const auto& [damage, cause] : cases) {
        File damaged;
        damage(damaged);
        expectRefused(damaged.bytes(), cause.isEmpty() ? fileError : fileError + '\n' + cause);
    }
    // The eight bytes of an auto-repeater offset, behind the privacy codes, can hold what is no number.
    QByteArray offsets = File().bytes();
    // With every table empty, the 32 privacy codes of eight bytes follow the counts directly. Two
    // offsets of eight bytes come next, which makes this the third, row 3 in the message.
    const qsizetype thirdOffset = pack(HeadData{}).size() + sizeof File{}.counts + 32 * 8 + 2 * 8;
    // The little-endian bytes of a double that is not a number. Such a value compares false with
    // every limit, so a simple range check may not notice it; the message shows it as "nan".
    offsets.replace(thirdOffset, 8, hex("000000000000f87f"));
    expectRefused(offsets, fileError + '\n' +
                               unfit.arg(GetLangText(T(109010, "%1, row %2"))
                                                 .arg(GetLangText(T(12018, "Auto-Repeater Offsets")))
                                                 .arg(3) +
                                             ", " + GetLangText(T(11801, "Offset")),
                                         "nan"));
    // A file that ends inside a record, inside the counts, or inside the head before the alarm settings says
    // where what it ends in begins.
    File cut;
    // One zone takes 612 bytes, so a file that ends 300 bytes into the tables stops inside it. The
    // message gives the byte where the record begins, not the one where the file ends.
    cut.put(File::Zones, 1, pack(ZoneData{.ID = 1, .Valid = 1}));
    expectRefused(cut.bytes().first(tables + 300),
                  fileError + '\n' + endsInRecord.arg(GetLangText(Zones)).arg(1).arg(1).arg(tables));
    const QString endsInside = GetLangText(T(111178, "%1: the file ends inside what begins at byte %2"));
    // Ten bytes before the tables is still within the 400 bytes of the counts, which begin at
    // `tables - 400`.
    expectRefused(cut.bytes().first(tables - 10),
                  fileError + '\n' +
                      endsInside.arg(GetLangText(T(111183, "Row counts of the tables"))).arg(tables - 400));
    const HeadData fresh;
    // The 14 bytes of the file head and the four sections before the alarm settings. Ending the
    // file one byte further on leaves just the first byte of those settings.
    const qsizetype alarm = 14 + pack(fresh.Tone5Data).size() + pack(fresh.DTMFData).size() +
                            pack(fresh.Tone2Data).size() + pack(fresh.OptionData).size();
    expectRefused(cut.bytes().first(alarm + 1),
                  fileError + '\n' + endsInside.arg(GetLangText(T(12026, "Alarm Settings"))).arg(alarm));

    // The second record claims row 1 again. Three items are announced, the second is counted
    // before it is refused, and the third is not reached: two plus signs, followed by the end in
    // spite of the failure.
    file.put(File::Channels, 3, channel(1) + channel(1) + channel(2));
    ProgressLog progress;
    EXPECT_FALSE(open(file.bytes(), "in.rdt", &progress));
    EXPECT_EQ(progress.log, "begin 3:++end");
}

// The open hands the places of the values that do not fit one byte to a function of its caller,
// whose answer is added to the message as a last paragraph. A file without such values must not
// lead to that paragraph.
TEST_F(OlderFiles, AnOpenThatNamesOneByteValuesLetsItsCallerAddWhatTheRadioMakesOfThem)
{
    std::vector<FieldPlace> asked;
    // The function sees the opened data before any value is reduced, so it still finds the 300. It
    // notes the places it was given; an empty answer adds nothing to the message.
    const OpenOptions options{.radioRefusals = [&](const DataSet& opened, const auto& places) {
        EXPECT_EQ(opened.ChannelDadas[1].Power, 300);
        asked = places;
        return asked.empty() ? QString() : QString("The radio refuses these");
    }};
    // Calls the loader directly, as the open() of the fixture passes its own options and is quiet;
    // here "Load File OK" is part of what is checked. `asked` is emptied first, so that places
    // from an earlier open cannot pass for new ones.
    const auto openWith = [&](const QByteArray& bytes) {
        asked.clear();
        return Load_File_Ver(workspace, folder.write("old.rdt", bytes), messenger, options);
    };
    file.put(CountedFile::Channels, 2,
             pack(CHData{.ID = 1, .Valid = 1}) + pack(CHData{.ID = 2, .Valid = 1, .Power = 300}));
    ASSERT_TRUE(openWith(file.bytes()));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].list, listTitle(ListKind::Channels));
    // A place counts rows from 0, so the second channel is 1 here, while the message of the save
    // below calls it row 2.
    EXPECT_EQ(asked[0].row, 1);
    const QStringList told = takeTold();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Load File OK\n\n") && told[0].endsWith("\n\nThe radio refuses these"));

    // The save names the value that it stores modulo 256, and the file that it wrote holds no such value.
    ASSERT_TRUE(save() && openWith(folder.read("out.rdt")));
    EXPECT_TRUE(asked.empty()) << "a file that names no such value is not asked about";
    const QString power = placeOf(T(12000, "Channels"), 2, T(10004, "Power"));
    // Both messages are still waiting, the one of the save first. The open adds just its success,
    // without a notice and without the caller's paragraph.
    EXPECT_EQ(
        takeTold(),
        (QStringList{"Save File OK\n\n" +
                         GetLangText(T(111107, "These numbers do not fit the one byte that a data file…")) +
                         '\n' + GetLangText(T(111104, "%1: %2 becomes %3")).arg(power, "300", "44"),
                     "Load File OK"}));
}

} // namespace
} // namespace radio::test
