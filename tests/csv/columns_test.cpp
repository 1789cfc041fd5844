#include "csv/csv_fixture.h"
#include "csv/list_layout.h"
#include "csv/list_set.h"

#include <QRegularExpression>

namespace radio::test {
namespace {

using namespace testing;
using enum CsvListKind;

/// The line of the fields, which ";" separates here.
QString quotedLine(const QString& fields)
{
    QString line = u'"' + worded(fields).replace(u';', "\",\"") + u'"';
    return line.replace(",\"$\"", ",");
}

struct Sample {
    CsvListKind kind;
    int lineCount;
    QString header; // a last field "$" is a closing comma
    QString line;
};

class CsvColumns : public CsvTest {
protected:
    CsvColumns() { data = sampleDataSet(); }

    QStringList lines(CsvListKind kind)
    {
        QStringList all = ansiCodePage().decode(exported(kind)).split("\r\n");
        EXPECT_EQ(all.takeLast(), "");
        return all;
    }

    void expectSamples(const std::vector<Sample>& samples)
    {
        for (const Sample& sample : samples) {
            SCOPED_TRACE(int(sample.kind));
            const QStringList written = lines(sample.kind);
            EXPECT_EQ(written.size(), sample.lineCount + 1);
            EXPECT_EQ(written[0], quotedLine(sample.header));
            EXPECT_THAT(written, Contains(quotedLine(sample.line)));
        }
    }
};

TEST_F(CsvColumns, ChannelsAndTheirLists)
{
    expectSamples({
        {Channels, 5,
         "{10000};{20001};{20010};{10002};{20020};{20021};{20022};{20023};{20024};{20025};{20025} "
         "{20521};{20026};"
         "{20027}/"
         "{20081};{20028};{20029};{20030};{20031};{20032};{20033};{20034};{20035};{20037};{20040};{20041};"
         "{20042};{20043};{20039};{20045};{20046};{20047};{20048};{20002};{20120};{20121};{20122};{20123};{"
         "20124};"
         "{20125};{20126};{20127};{20128};{20129};{20130};{20049};{19900};{20133};{20134};{20138};{20139};{"
         "20140};"
         "ex_emg_kind;ARC4;AprsUpDateKind;AnaAprsUpDate;DigiAprsUpDate1",
         "7;Hill;439.11250;431.51250;{20056};{20060};{20062};88.6;D023I;Say \"\"hi\"\", all;{20551};Portable;"
         "{20088};{20072};{20063};3;2;4;{20074};7;2;Wide;{20050};{20085};2;{20050};{20087};9;{20085};{20050};"
         "{20085};88.6;3;6;5;All;;;;;;;;{20085};{20050};{20085};8;11;1;0;1;12;2;1;0"},
        {Zones, 2, "{10200};{20211};{20202};{20221};{20222}", "3;Away;Hill|Home;Hill;Home"},
        {ScanLists, 1,
         "{10300};{20301};{20303};{2402};{2403};{2404};{2405};{2406};{2407};{2408};{2409};{2410}",
         "4;All;Club|Hill;{2431};{2403}1 + {2403}2;{10320};Hill;{2403}2 + {2433};0.5;0.6;0.7;5.0"},
        {RoamingZones, 2, "{10600};{10601};{10602};$", "2;Coast;Peak|Roam Channel 1"},
        {RoamingChannels, 2, "{11900};{11901};{11902};{11903};{11904};{11905}",
         "6;438.50000;433.50000;{11912};{11911};Peak"},
    });
}

TEST_F(CsvColumns, ContactsAndSmallLists)
{
    data.RX_Contacts.edit(299).MyFriend = 1;
    data.ARC4Keys.edit(1).arc4key.clear();
    EXPECT_FALSE(exported(ARC4Keys).contains('\0'));
    expectSamples({
        {RadioIDs, 2, "{10100};{10101};{10103}", "3;2345678;Portable"},
        {AddressBook, 1, "{10400};{10401};{10402}", "2;0123;Gate"},
        {Contacts, 3, "{10500};Radio ID;Name;{10508};{10509}", "5;112;Say \"\"hi\"\", all;{20551};{20557}"},
        {ContactDatabase, 1, "{10500};Radio ID;Callsign;Name;City;State;Country;Remarks;{10508};{10509}",
         "300;3101234;K1ABC;Ann;Boston;MA;USA;DMR;{20550};{20558}"},
        {GroupLists, 1, "{11500};{11501};{11503}", "2;Wide;Say \"\"hi\"\", all|World"},
        {Messages, 1, "{11200};{11204}", "10;QRV, 145.500"},
        {FMChannels, 2, "{11300};{11301};{11302}", "100;101.700;{21350}"},
        {AESKeys, 255, "id;num;aeskey", "7;64;" + QString(64, u'A')},
        {ARC4Keys, 255, "id;arc4key", "9;ABC       "},
    });
    EXPECT_TRUE(workspace.settings().SaveExtended({.TalkGroupColumns = {0, 1, 0, 1, 0}}));
    EXPECT_EQ(lines(Contacts)[0], quotedLine("{10500};Radio ID;Callsign;Name;Country;{10508};{10509}"));
}

TEST_F(CsvColumns, SignallingAndOneTouchLists)
{
    expectSamples({
        {FiveToneCodes, 1, "{o60053};{o60079};{o60061};{o60080};{o60305}", "4;12E4A;EURO SIGNAL;100;Base"},
        {TwoToneCodes, 1, "{o60053};{o60054};{o60055};{o60304}", "2;321.7;;Page"},
        {DtmfCodes, 1, "{20030};{1602}", "3;12EF"},
        {FiveToneDecodes, 1, "{30820};{30821};{30822};{30823};{30824};{30825}", "5;012;EIA;{o60059};33;Mine"},
        {TwoToneDecodes, 1, "{o60053};{o60054};{o60055};{o60050};{o60304}", "3;600.9;928.1;{o60058};Station"},
        {DtmfDecodes, 2, "{30710};{30711};{30712};{30713}", "6;005;{1653};Van"},
        {QuickCalls, 4, "{30310};{30311};{30312}", "4;{30351};3"},
        {StatusTexts, 1, "{30320};{30321}", "2;On my way"},
        {HotKeys, 18, "{30330};{30331};{30332};{30333};{30334};{30334} {20521};{30335};{30336}",
         "1;{30354};{30382};{30357};Fire;{20550};{30383};5"},
    });
}

TEST_F(CsvColumns, AprsAndPositionZones)
{
    QString reportTitles;
    for (int number = 1; number <= 8; ++number)
        reportTitles += QString("channel%1;slot%1;Aprs Tg%1;Call Type%1;").arg(number);
    expectSamples({
        {Aprs, 1,
         "{29935};{29936};{29953};{29938};LatiDegree;LatiMinInt;LatiMinMark;{29947};LongtiDegree;"
         "LongtiMinInt;"
         "LongtiMinMark;{29948};" +
             reportTitles +
             "{29916};{29952};{29954};{29937};{29906};{29943};{29907};{29944};{29909};{29910};{29908};{29911}"
             ";{29905};"
             "{29931};{29932};{29933};{29934};{29946};{29945};{29955};$",
         "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;" + QString("0;").repeated(24) +
             "45;46;47;48;APRS;50;K1ABC;52;/;&;WIDE1-1;73;144.39;58;59;60;61;62;63;64;$"},
        {PositionZones, 32,
         "{22000};{22001};{22002};{22005};{22006};{22009};{22003};{22003}1;{22007};{22007}1;{22010}({39070})",
         "1;2;51;1;120;0;07.00;59.00;30.00;05.00;65535"},
    });
}

TEST_F(CsvColumns, OptionalSettingsStandUnderTheirKeys)
{
    OptionData& option = data.Head.OptionData = {.Beep = 1, .PF = {0, 0, 0, 33}, .AprsTxFreq = 144.640625};
    option.Password_Char = u"00123";
    option.VfoScanFreq[3] = 173.9875F;
    data.OptionExData = {.StartChUse = 2, .WxAlarm = 3};
    const QStringList written = lines(OptionalSettings);
    ASSERT_EQ(written.size(), 2);
    const QStringList keys = QString(written[0]).remove(u'"').split(u',');
    const QStringList values = QString(written[1]).remove(u'"').split(u',');
    ASSERT_EQ(keys.size(), 169);
    ASSERT_EQ(values.size(), 169);
    const std::vector<std::tuple<int, QString, QString>> columns{{1, "Beep", "1"},
                                                                 {49, "Password_Char", "00123"},
                                                                 {69, "AprsTxFreq", "144.640625"},
                                                                 {76, "VfoScanFreq3", "173.9875"},
                                                                 {108, "StartChUse", "2"},
                                                                 {162, "PF4", "33"},
                                                                 {169, "WxAlarm", "3"}};
    for (const auto& [position, key, value] : columns) {
        EXPECT_EQ(keys[position - 1], key);
        EXPECT_EQ(values[position - 1], value);
    }
}

TEST_F(CsvColumns, SharedNamesAddFrequenciesAndIDs)
{
    setSameName(true);
    expectSamples({
        {Zones, 2,
         "{10200};{20211};{20202};{20202} {99014};{20202} {99015};{20221};{20221} {99014};{20221} "
         "{99015};{20222};"
         "{20222} {99014};{20222} {99015};$",
         "3;Away;Hill|Home;439.11250|145.50000;431.51250|145.50000;Hill;439.11250;431.51250;Home;145.50000;"
         "145.50000"},
        {ScanLists, 1,
         "{10300};{20301};{20303};{20303} {99014};{20303} {99015};{2402};{2403};{2404};{2404} {99014};"
         "{2404} {99015};{2405};{2405} {99014};{2405} {99015};{2406};{2407};{2408};{2409};{2410}",
         "4;All;Club|Hill;433.50000|439.11250;433.50000|431.51250;{2431};{2403}1 + {2403}2;{10320};;;Hill;"
         "439.11250;431.51250;{2403}2 + {2433};0.5;0.6;0.7;5.0"},
        {GroupLists, 1, "{11500};{11501};{11503};{11503} {20510}", "2;Wide;Say \"\"hi\"\", all|World;112|91"},
        {HotKeys, 18,
         "{30330};{30331};{30332};{30333};{30334};{30334} {20521};{30334} {20510};{30335};{30336}",
         "2;{30355};{30371};{30356};QuickCall 4;;;{30350};0"},
    });
    EXPECT_THAT(lines(Channels)[0].toStdString(),
                HasSubstr(quotedLine("{20025} {20521};{20025} {20510};{20026}").toStdString()));
    EXPECT_THAT(lines(Channels)[3].toStdString(),
                HasSubstr(quotedLine("{20551};112;Portable").toStdString()));
}

TEST_F(CsvColumns, AListSetReadsBackInEveryLanguage)
{
    for (const auto& [language, codePage] : Languages) {
        loadLanguage(folder, language);
        setAnsiCodePage(codePage);
        for (const bool sameName : {false, true}) {
            SCOPED_TRACE(Message() << "language " << int(language) << ", SameName " << sameName);
            setSameName(sameName);
            data = sampleDataSet();
            // In code pages 936 and 950 the second byte of this character is "|".
            const QString twoBytes = codePage == CodePage::Western ? "Zürich" : codePage == 936 ? "東" : "四";
            data.ChannelDadas.edit(1).Name = sameName ? QString("Home") : twoBytes;
            ASSERT_TRUE(ExportToFileList(workspace, folder.file("set.LST"), messenger));
            const DataSet original = data;

            workspace.InitAllData();
            const std::vector<ListFile> entries = csv::BuildListSetEntries();
            EXPECT_TRUE(import({{RadioIDs, folder.file(entries[int(RadioIDs)].path)}}).complete);
            EXPECT_TRUE(ImportFromFileList(workspace, folder.file("set.LST"), messenger, progress).complete);
            for (const ListFile& entry : entries)
                EXPECT_EQ(exported(entry.kind), folder.read(entry.path));
            EXPECT_TRUE(data.Zones == original.Zones && data.GCall_List == original.GCall_List);
            EXPECT_TRUE(data.RX_Contacts == original.RX_Contacts);
        }
    }
}

TEST_F(CsvColumns, ListsInTheFormerTraditionalTermsReadBack)
{
    loadLanguage(folder, Language::TraditionalChinese);
    setAnsiCodePage(CodePage::TraditionalChinese);
    // Taiwan's terms, and the mainland's ones that the titles and choices used before.
    const std::array<std::pair<QString, QString>, 10> former{{{"頻道", "信道"},
                                                              {"清單", "列表"},
                                                              {"目前", "當前"},
                                                              {"自訂", "自定義"},
                                                              {"斷線", "掉線"},
                                                              {"延遲", "延時"},
                                                              {"通話群組", "通話組"},
                                                              {"回應", "響應"},
                                                              {"時槽", "時隙"},
                                                              {"(公尺)", "(米)"}}};
    int reworded = 0;
    for (const CsvListKind kind : AllCsvListKinds) {
        SCOPED_TRACE(int(kind));
        const QByteArray present = exported(kind);
        QString text = ansiCodePage().decode(present);
        for (const auto& [term, formerTerm] : former)
            text.replace(term, formerTerm);
        reworded += text != ansiCodePage().decode(present);
        ASSERT_TRUE(import({rawFile(kind, ansiCodePage().encode(text))}).complete);
        EXPECT_EQ(exported(kind), present);
    }
    EXPECT_GE(reworded, 6);
}

void expectDistinct(QStringList texts)
{
    EXPECT_THAT(texts, Not(Contains("")));
    const QString all = texts.join(" | ");
    EXPECT_EQ(texts.removeDuplicates(), 0) << qPrintable(all);
}

void expectDistinctTexts(const csv::ListLayout& layout)
{
    QStringList titles = layout.rowNames;
    for (const csv::Column& column : layout.columns()) {
        QStringList own = column.titles;
        own.removeDuplicates();
        titles << own;
        expectDistinct(column.cell.choices);
    }
    expectDistinct(titles);
}

/// Files are read by their texts, many of which belong to dialogs that may reword them.
TEST_F(CsvColumns, EveryLanguageTellsTitlesAndChoicesApart)
{
    csv::ListData lists;
    for (const auto& [language, codePage] : Languages) {
        SCOPED_TRACE(int(language));
        loadLanguage(folder, language);
        setAnsiCodePage(codePage);
        for (const CsvListKind kind : AllCsvListKinds)
            expectDistinctTexts(csv::ListLayout(kind, lists, {}));
        expectDistinctTexts(csv::ListLayout(GroupLists, lists, {.WideGroupListLayout = true}));
        expectDistinct({worded("{2430}"), worded("{10320}")});

        QStringList fileNames;
        for (const ListFile& entry : csv::BuildListSetEntries()) {
            fileNames << entry.path.toLower();
            EXPECT_FALSE(entry.path.contains(QRegularExpression(R"(^\.|[\\/:*?"<>|])")))
                << qPrintable(entry.path);
            EXPECT_EQ(ansiCodePage().decode(ansiCodePage().encode(entry.path)), entry.path);
        }
        expectDistinct(fileNames);

        setSameName(true);
        EXPECT_FALSE(lines(GroupLists)[0].contains(worded("{11515}")));
        EXPECT_TRUE(worded("{11516}").contains(worded("{11515}")));
    }
}

} // namespace
} // namespace radio::test
