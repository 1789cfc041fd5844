#include "datafile/file_fixture.h"
#include "datafile/hand_built.h"
#include "model/packed_form.h"
#include "platform/code_page.h"
#include "support/data_builders.h"

namespace radio::test {
namespace {

class OlderFiles : public DataFileTest {
protected:
    CountedFile file;
};

class ProgressLog : public Progress {
public:
    void begin(const QString&, const std::vector<int>& itemCounts) override
    {
        log += QString("begin %1:").arg(std::accumulate(itemCounts.begin(), itemCounts.end(), 0));
    }
    void nextItem() override { log += '+'; }
    void end() override { log += "end"; }

    QString log;
};

QByteArray channel(std::int16_t number)
{
    return pack(CHData{.ID = number, .Valid = 1, .RX_Fre = 400.0 + number});
}

QByteArray oldGroupList(int number, int memberCount)
{
    return littleEndian(number, 2) + hex("0100") + QByteArray("Old").leftJustified(20) +
           littleEndian(memberCount, 2) + littleEndian(8, 4).repeated(14);
}

QByteArray packedBlock(std::initializer_list<int> numbers)
{
    QByteArray block;
    for (const int number : numbers)
        block += hex("630000") + littleEndian(number, 3) + QByteArray(6, '\0');
    return littleEndian(block.size() + 1, 4) + block + '\0';
}

TEST_F(OlderFiles, CountedRecordsGoToTheirNumberedRows)
{
    data.AESKeys.edit(0).id = 7;
    fillContactDatabase(data, 3);
    workspace.GetCurAllData();
    file.head.FileHead.Band = 2;
    file.head.OptionData.RX_Contact_Compression = 1;
    file.put(CountedFile::Channels, 4, channel(6) + channel(1) + channel(0) + channel(4002));
    file.put(CountedFile::Contacts, 1, pack(ContactData{.ID = 10000, .Valid = 1}));
    file.put(CountedFile::Database, 2, packedBlock({2, 500000}));
    file.put(CountedFile::Recordings, 1,
             pack(RecordData{.ID = 9, .Valid = 1}) + hex("0100 0100 03000000 00000000") + "wav");
    file.put(CountedFile::GroupLists, 1, oldGroupList(250, 3));
    file.friends = {499999};
    ProgressLog progress;
    ASSERT_TRUE(open(file.bytes(), "in.rdt", &progress));

    EXPECT_EQ(progress.log, "begin 9:+++++++++end");
    EXPECT_EQ(data.BandIndex(), 2);
    EXPECT_EQ(data.ChannelDadas.usedCount(), 4);
    for (const auto& [row, fre] : {std::pair{0, 401}, {2, 400}, {5, 406}, {4001, 4402}}) {
        EXPECT_EQ(data.ChannelDadas[row].RX_Fre, fre);
        EXPECT_EQ(data.ChannelDadas[row].ID, row + 1);
    }
    EXPECT_EQ(data.Person.usedCount(), 0);
    EXPECT_EQ(data.Contacts.firstUsed(), 9999);
    EXPECT_EQ(data.RX_Contacts.usedCount(), 2);
    EXPECT_EQ(data.RX_Contacts[1].MyFriend, 0);
    EXPECT_EQ(data.RX_Contacts[499999].MyFriend, 1);
    EXPECT_EQ(data.RecordAudioTable[8].Audio, "wav");
    EXPECT_EQ(data.GCall_List[249].G_Name.text(), "Old");
    EXPECT_EQ(members(data.GCall_List[249].ContactID, 5), (std::vector{8, 8, 8, -1, -1}));
    EXPECT_EQ(data.GpsExampleText.text(), "Here");
    EXPECT_EQ(data.M71APRSData.DigiAprsSlot, 1);
    EXPECT_EQ(data.AESKeys[0].id, 7);
}

TEST_F(OlderFiles, TheHeadSaysHowScanPrioritiesAndGroupListsAreStored)
{
    file.head.OptionData.GroupCallS_Ext = 1;
    file.put(CountedFile::GroupLists, 1, pack(GCallData{.ID = 1, .Valid = 1, .G_Count = 64}));
    file.put(CountedFile::Scans, 1, pack(ScanData{.ID = 1, .Valid = 1, .ScanSet = {.Scn_PriorityCH2 = 5}}));
    for (const int hasSelectedChannel : {0, 1}) {
        file.head.OptionData.Scan_Pri_Current = hasSelectedChannel;
        ASSERT_TRUE(open(file.bytes()));
        EXPECT_EQ(data.Scans[0].ScanSet.Scn_PriorityCH1, 0);
        EXPECT_EQ(data.Scans[0].ScanSet.Scn_PriorityCH2, hasSelectedChannel ? 5 : 6);
        EXPECT_EQ(data.GCall_List[0].G_Count, 64);
    }
}

TEST_F(OlderFiles, AnotherExtensionMeansTheOlderChannelRecord)
{
    data.ChannelDadas.edit(0).ARC4 = 9;
    workspace.GetCurAllData();
    OldCHData old{.ID = 1, .Valid = 1, .RX_Fre = 145.5, .ScanList = {1, 2, 3, 4, 5, 6, 7, 8}, .aprs_rec = 1};
    old.Name = u"Older";
    old.Reserve.fill(0xEE);
    file.put(CountedFile::Channels, 1, pack(old));
    ASSERT_TRUE(open(file.bytes(), "in.dcf"));
    EXPECT_TRUE(data.ChannelDadas[0] == (CHData{.ID = 1,
                                                .Valid = 1,
                                                .RX_Fre = 145.5,
                                                .Name = old.Name,
                                                .ScanList = old.ScanList,
                                                .aprs_rec = 1}));
    EXPECT_FALSE(open(file.bytes(), "in.RDT"));
}

TEST_F(OlderFiles, OneFileSizeMeansTheLargerHead)
{
    file.head.OptionData.SQL2 = 4;
    file.afterFileHead = QByteArray(400, 'x');
    ASSERT_TRUE(open(file.bytes().leftJustified(33032348, '\0')));
    EXPECT_EQ(data.Head.OptionData.SQL2, 4);
}

TEST_F(OlderFiles, AShortContactBlockKeepsItsWholeContacts)
{
    file.head.OptionData.Contact_Compression = 1;
    file.put(CountedFile::Contacts, 5, packedBlock({1, 2, 7}));
    ASSERT_TRUE(open(file.bytes()));
    EXPECT_EQ(takeTold(), QStringList{"Open file RX_Contact Error!"});
    EXPECT_EQ(data.Contacts.usedCount(), 3);
    EXPECT_EQ(data.Contacts[6].Code, 99);
}

TEST_F(OlderFiles, ACompleteFileHoldsEveryRow)
{
    const auto table = [](int rows, const QByteArray& last) {
        return last.rightJustified(rows * last.size(), '\0');
    };
    file.head.OptionData.File_Optimization = 0;
    QByteArray bytes = pack(file.head) + table(4002, channel(4002));
    bytes.append(250 * (37 + 612 + 298) + 128 * 52 + 10000 * 109, '\0');
    bytes += table(500000, pack(ContactData{.ID = 500000, .Valid = 1, .Code = 5, .MyFriend = 1}));
    bytes.append(3 * 256 * 44 + 4 * 100 * 306 + 101 * 30 + 50000 * (46 + 4), '\0');
    bytes += table(250, oldGroupList(250, 14));
    bytes.append(32 * 8 + 250 * 8, '\0');
    bytes += table(16, pack(Tone2DecodeData{.ID = 15, .Valid = 1}));
    ASSERT_TRUE(open(bytes));

    EXPECT_EQ(data.ChannelDadas.firstUsed(), VfoBRow);
    EXPECT_EQ(data.RX_Contacts.firstUsed(), 499999);
    EXPECT_EQ(data.RX_Contacts[499999].MyFriend, 1);
    EXPECT_EQ(data.GCall_List[249].G_Count, 14);
    EXPECT_EQ(data.Tone2_Decodes.firstUsed(), 15);
    EXPECT_EQ(data.DTMF_Decodes.firstUsed(), 0);
    EXPECT_EQ(data.Head.OptionData.ContactOutSetEn, 1);
    expectRefused(bytes.chopped(1), fileError);
}

TEST_F(OlderFiles, AWordThatASaveKeepsInOneByteIsRefusedWhereLaterFieldsDependOnItAndNamedElsewhere)
{
    const QString unfit = GetLangText(T(109011, "%1: %2 does not fit this field"));
    const QString row = GetLangText(T(109010, "%1, row %2"));
    const QString dtmf = GetLangText(T(12024, "DTMF"));
    void (*const damages[])(HeadData&) = {
        [](HeadData& h) { h.DTMFData.EncInfo[0].Length = 256; },
        [](HeadData& h) { h.DTMFData.Kill.Length = -1; },
        [](HeadData& h) { h.OneKeyData.OneKeys[2].Kind = 257; },
    };
    const QString causes[] = {unfit.arg(row.arg(dtmf).arg(1), "256"), unfit.arg(dtmf, "-1"),
                              unfit.arg(row.arg(GetLangText(T(12028, "Hot Keys"))).arg(3), "257")};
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
    EXPECT_EQ(data.ChannelDadas[0].Power, 300);
    EXPECT_EQ(data.ChannelDadas[1].Power, -1);
    const QString becomes = GetLangText(T(111104, "%1: %2 becomes %3"));
    const QString channels = GetLangText(T(12000, "Channels"));
    const QStringList notice{GetLangText(T(111107, "These numbers do not fit the one…")),
                             becomes.arg(row.arg(channels).arg(1), "300", "44"),
                             becomes.arg(row.arg(channels).arg(2), "-1", "0")};
    EXPECT_EQ(takeTold(), QStringList{notice.join('\n')});
    ASSERT_TRUE(save());
    ASSERT_TRUE(open(folder.read("out.rdt")));
    EXPECT_EQ(data.ChannelDadas[0].Power, 44);
    EXPECT_EQ(data.ChannelDadas[1].Power, 0);
}

TEST_F(OlderFiles, ANumberLargerThanTheFieldOfADataFileOpensAndTheSaveNamesIt)
{
    const QString unfit = GetLangText(T(109011, "%1: %2 does not fit this field"));
    const QString row = GetLangText(T(109010, "%1, row %2"));
    const QString radioIds = GetLangText(T(12001, "Radio IDs")), radioId = GetLangText(T(10010, "Radio ID"));
    const QString fm = GetLangText(T(12013, "FM Broadcast")),
                  frequency = GetLangText(T(11301, "Frequency (MHz)"));
    // A radio may hold both; a data file keeps three bytes of a radio ID and FM frequencies to 655.35 MHz.
    const struct {
        CountedFile::Table table;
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
        EXPECT_EQ(takeTold(), QStringList());
        EXPECT_FALSE(save());
        EXPECT_EQ(takeTold(), QStringList{fileError + '\n' + unfit.arg(place, value)});
    }
    EXPECT_EQ(data.FMDadas[2].RxFre, 700);

    // A negative number means nothing in a field that a data file keeps unsigned.
    file.put(CountedFile::Table(1), 1, pack(PCData{.ID = 1, .Valid = 1, .Code = -1}));
    expectRefused(file.bytes(),
                  fileError + '\n' + unfit.arg(row.arg(radioIds).arg(1) + ", " + radioId, "-1"));
}

TEST_F(OlderFiles, TextsThatAnotherCodePageOrACutWroteOpenAsNearAsTheyCanAndAreNamedOnce)
{
    setAnsiCodePage(CodePage::SimplifiedChinese);
    const auto withName = [](auto& record, auto& name, const QByteArray& stored) {
        name = u"Placeholder";
        QByteArray bytes = pack(record);
        return bytes.replace(bytes.indexOf("Placeholder"), stored.size(), stored);
    };
    // Its sixteen bytes end in the first byte of a character.
    ZoneData zone{.ID = 1, .Valid = 1};
    file.put(CountedFile::Zones, 1, withName(zone, zone.ZoneName, "ABCDEFGHIJKLMNO\x81"));
    // Written under code page 1252: "\xE9" and the blank behind it are no character here, "\xFCr" is one.
    CHData channel{.ID = 1, .Valid = 1, .RX_Fre = 430};
    file.put(CountedFile::Channels, 1, withName(channel, channel.Name, "Caf\xE9 Z\xFCrich    "));

    ASSERT_TRUE(open(file.bytes()));
    const QString place = GetLangText(T(109010, "%1, row %2"));
    const QString zurich = "Caf? Z" + ansiCodePage().decode("\xFC\x72") + "ich";
    EXPECT_EQ(data.Zones[0].ZoneName.text(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(data.ChannelDadas[0].Name.text(), zurich);
    EXPECT_EQ(takeTold(),
              QStringList{GetLangText(T(111101, "These texts ended inside a two-byte character…")) + '\n' +
                          place.arg(GetLangText(T(12002, "Zones"))).arg(1) + ": ABCDEFGHIJKLMNO\n\n" +
                          GetLangText(T(111102, "These texts hold bytes that stand for no…")).arg(936) +
                          '\n' + place.arg(GetLangText(T(12000, "Channels"))).arg(1) + ": " + zurich});
    ASSERT_TRUE(save());
    EXPECT_EQ(takeTold(), QStringList{"Save File OK"});
    ASSERT_TRUE(open(folder.read("out.rdt")));
    EXPECT_EQ(takeTold(), QStringList());
    EXPECT_EQ(data.ChannelDadas[0].Name.text(), zurich);
}

TEST_F(OlderFiles, NumbersOutOfRangeFailTheLoadAndEndItsProgress)
{
    using File = CountedFile;
    void (*const damages[])(File&) = {
        [](File& f) { f.head.FileHead.Version = u"V102"; },
        [](File& f) { f.head.FileHead.Band = 14; },
        [](File& f) { f.put(File::Channels, 1, channel(4003)); },
        [](File& f) { f.put(File::Channels, 2, channel(5) + channel(5)); },
        [](File& f) { f.put(File::Zones, 251, QByteArray(251 * 612, '\0')); },
        [](File& f) { f.put(File::Database, 500000, {}); },
        [](File& f) { f.put(File::GroupLists, 1, oldGroupList(1, 15)); },
        [](File& f) { f.put(File::Recordings, 1, pack(RecordData{}) + hex("0100 0100 ffffff7f 00000000")); },
        [](File& f) { f.head.OptionData.Contact_Compression = 1, f.put(File::Contacts, 0, hex("00000000")); },
        [](File& f) { f.friends = {500000}; },
    };
    for (const auto damage : damages) {
        File damaged;
        damage(damaged);
        expectRefused(damaged.bytes(), fileError);
    }

    file.put(File::Channels, 3, channel(1) + channel(1) + channel(2));
    ProgressLog progress;
    EXPECT_FALSE(open(file.bytes(), "in.rdt", &progress));
    EXPECT_EQ(progress.log, "begin 3:++end");
}

TEST_F(OlderFiles, AnOpenThatNamesOneByteValuesLetsItsCallerAddWhatTheRadioMakesOfThem)
{
    std::vector<datafile::StreamPlace> asked;
    const OpenOptions options{.radioRefusals = [&](const DataSet& opened, const auto& places) {
        EXPECT_EQ(opened.ChannelDadas[1].Power, 300);
        asked = places;
        return asked.empty() ? QString() : QString("The radio refuses these");
    }};
    const auto openWith = [&](const QByteArray& bytes) {
        asked.clear();
        return Load_File_Ver(workspace, folder.write("old.rdt", bytes), messenger, options);
    };
    file.put(CountedFile::Channels, 2,
             pack(CHData{.ID = 1, .Valid = 1}) + pack(CHData{.ID = 2, .Valid = 1, .Power = 300}));
    ASSERT_TRUE(openWith(file.bytes()));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].list, listTitle(ListKind::Channels));
    EXPECT_EQ(asked[0].row, 1);
    const QStringList told = takeTold();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Load File OK\n\n") && told[0].endsWith("\n\nThe radio refuses these"));

    ASSERT_TRUE(save() && openWith(folder.read("out.rdt")));
    EXPECT_TRUE(asked.empty()) << "a file that names no such value is not asked about";
    EXPECT_EQ(takeTold(), (QStringList{"Save File OK", "Load File OK"}));
}

} // namespace
} // namespace radio::test
