/*
 * Exports a sample data set list by list and compares the titles and rows with the expected ones,
 * then feeds files back through the import and compares what was stored. The tests share one
 * fixture, whose constructor fills the data set before each test, so a test may change it freely.
 * Expected lines are built from placeholders that are worded in the language in use. One table of
 * positions, keys and setters serves both directions of the optional settings. The later tests
 * cover round trips in each language, repeated columns, cells that a field cannot hold, and texts
 * that must stay distinct.
 */
#include "csv/csv_fixture.h"
#include "csv/import_notes.h"
#include "csv/list_layout.h"
#include "csv/list_set.h"
#include "csv/row_importer.h"
#include "model/default_settings.h"
#include "model/defaults.h"
#include "model/frequencies.h"
#include "platform/numbers.h"
#include "support/filled_rows.h"

#include <QRegularExpression>

namespace radio::test {
namespace {

using namespace testing;
using enum CsvListKind;

/// The line of the fields, which ";" separates here.
QString quotedLine(const QString& fields)
{
    // The placeholders are worded before the ";" is replaced, so a ";" inside a translated text
    // would split its field as well. Quotes are not doubled here: a sample whose text holds a
    // quote must spell it as two.
    QString line = u'"' + worded(fields).replace(u';', "\",\"") + u'"';
    // A last field "$" stands for a line that ends in a bare comma: "a;b;$" first becomes
    // "a","b","$" in quotes and then "a","b", with nothing after the last comma.
    return line.replace(",\"$\"", ",");
}

struct Sample {
    CsvListKind kind;
    // Counts the rows below the header, so the exported list has one line more.
    int lineCount;
    QString header; // a last field "$" is a closing comma
    QString line;
};

class CsvColumns : public CsvTest {
protected:
    // Runs before each test body, since the test framework builds a new fixture for each test.
    // Changes that one test makes to the data never reach the next.
    CsvColumns() { data = sampleDataSet(); }

    // Exports the list and returns its lines with the header at index 0 and the rows from index 1.
    // The bytes are decoded in the ANSI code page in use, so a test that switches the code page
    // must do so before calling this.
    QStringList lines(CsvListKind kind)
    {
        QStringList all = ansiCodePage().decode(exported(kind)).split("\r\n");
        // A file that ends in a line break splits into one empty piece after its last line. Taking
        // that piece off checks the closing break and keeps it out of the line count.
        EXPECT_EQ(all.takeLast(), "");
        return all;
    }

    // Compares the header exactly and at the front, but looks for the sample row anywhere in the
    // list, so a sample need not say at which line its row stands. The checks do not stop the
    // test, and the trace gives the list's number for a failure.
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
    // Adjacent string literals are joined before anything reads them, so a placeholder broken over
    // two source lines, such as "{" followed by "20124}", is still one placeholder. The header and
    // the row must keep the same number of fields when a column is added.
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
    // Index 299 is row 300 of the contact database, the row that the sample below expects. The
    // mark is set here because the sample expects its last column to hold a choice other than the
    // default data would show.
    data.RX_Contacts.edit(299).MyFriend = 1;
    // An emptied key must still give a row, as the 255 rows expected below show, and its unused
    // characters must not reach the file as NUL bytes, which the next line checks over the whole
    // export.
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
    // Switches on two of the five optional contact columns. Compared with the header of the same
    // list above, Callsign now stands before Name and Country after it, while the other columns
    // keep their order.
    EXPECT_TRUE(workspace.settings().SaveExtended({.TalkGroupColumns = {0, 1, 0, 1, 0}}));
    EXPECT_EQ(lines(Contacts)[0], quotedLine("{10500};Radio ID;Callsign;Name;Country;{10508};{10509}"));
}

TEST_F(CsvColumns, SignallingAndOneTouchLists)
{
    // An empty field in a sample, as in "2;321.7;;Page", is expected as a pair of quotes with
    // nothing between, so a tone that is not set still keeps its column.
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
    // Adds four titles for each of the eight reports, 32 in all. The number replaces each "%1" in
    // the text at once, so one argument is enough for the four titles.
    for (int number = 1; number <= 8; ++number)
        reportTitles += QString("channel%1;slot%1;Aprs Tg%1;Call Type%1;").arg(number);
    // The row mostly counts its own columns, so a shifted column shows at once. Twelve position
    // fields come first, then the first two reports fill columns 13 to 20, the other six give 6 x
    // 4 = 24 zeros up to column 44, and the rest run from 45 to 64. Texts and frequencies stand in
    // the places of the numbers that they replace, such as K1ABC in column 51.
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
    // The fields not named here are reset, so the sample's own settings do not show through. PF
    // counts from 0 and its titles from 1: the 33 at index 3 is expected under PF4. The frequency
    // 144.640625 is 144 + 41/64, which binary floating point holds exactly, and all six decimals
    // must be written.
    OptionData& option = data.Head.OptionData = {.Beep = 1, .PF = {0, 0, 0, 33}, .AprsTxFreq = 144.640625};
    // The leading zeros show that the password is written as text and not as a number, which would
    // give 123.
    option.Password_Char = u"00123";
    // A float holds only a value close to 173.9875, so the column has to round it to the short
    // text instead of writing the digits of the nearest float. Unlike PF, this key is numbered
    // from 0, so index 3 is VfoScanFreq3.
    option.VfoScanFreq[3] = 173.9875F;
    data.OptionExData = {.StartChUse = 2, .WxAlarm = 3};
    const QStringList written = lines(OptionalSettings);
    ASSERT_EQ(written.size(), 2);
    // Dropping the quotes and splitting at commas is enough only because no key or value set here
    // holds a quote or a comma. A text with either would shift the columns after it.
    const QStringList keys = QString(written[0]).remove(u'"').split(u',');
    const QStringList values = QString(written[1]).remove(u'"').split(u',');
    // The two counts stop the test on a mismatch, because the loop below indexes both lists up to
    // position 169.
    ASSERT_EQ(keys.size(), 169);
    ASSERT_EQ(values.size(), 169);
    const std::vector<std::tuple<int, QString, QString>> columns{{1, "Beep", "1"},
                                                                 {49, "Password_Char", "00123"},
                                                                 {69, "AprsTxFreq", "144.640625"},
                                                                 {76, "VfoScanFreq3", "173.9875"},
                                                                 {108, "StartChUse", "2"},
                                                                 {162, "PF4", "33"},
                                                                 {169, "WxAlarm", "3"}};
    // Positions count from 1 as the columns of a file do, and the lists from 0, hence the
    // subtraction.
    for (const auto& [position, key, value] : columns) {
        EXPECT_EQ(keys[position - 1], key);
        EXPECT_EQ(values[position - 1], value);
    }
}

/// Sets a field of the optional settings to `value`, or for a text to its digits.
void assign(auto& field, int value)
{
    // A fixed text type is told apart by its member named capacity, and a number has none. Since
    // the test is made at compile time, the branch that would not compile for the field's type is
    // dropped.
    if constexpr (requires { field.capacity; })
        field = QString::number(value);
    else
        field = static_cast<std::remove_reference_t<decltype(field)>>(value);
}

// The member is a template argument and not a parameter, so each use is a plain function with the
// same signature. That is what lets the table below store it as a function pointer next to members
// of different types.
template <auto Member>
void option(DataSet& data, int value)
{
    assign(data.Head.OptionData.*Member, value);
}

template <auto Member, int Element>
void optionElement(DataSet& data, int value)
{
    // The parentheses are needed, because indexing binds more tightly than the pointer-to-member
    // operator. Elements count from 0.
    assign((data.Head.OptionData.*Member)[Element], value);
}

// Does for the second block of settings what option does for the first. A column must use the one
// that matches the block its field belongs to, and a wrong pairing does not compile.
template <auto Member>
void extra(DataSet& data, int value)
{
    assign(data.OptionExData.*Member, value);
}

// One row of the table that drives both the export test and the import test. The position is also
// the value given to the field, so it must differ from row to row for a swapped pair to be
// noticed.
struct OptionalSettingColumn {
    int position;
    const char* key;
    // Writes a number into the field behind the column, in the data set given to it.
    void (*set)(DataSet& data, int value);
};

/// Every column of the optional settings: its position, its key and the field that it carries.
const std::vector<OptionalSettingColumn> OptionalSettingColumns{
    {1, "Beep", option<&OptionData::Beep>},
    {2, "DSP", option<&OptionData::DSP>},
    {3, "KeyLock", option<&OptionData::KeyLock>},
    {4, "AutoPowerOff", option<&OptionData::AutoPowerOff>},
    {5, "TOT", option<&OptionData::TOT>},
    {6, "Language", option<&OptionData::Language>},
    {7, "StartDspSet", option<&OptionData::StartDspSet>},
    {8, "Password", option<&OptionData::Password>},
    {9, "Step", option<&OptionData::Step>},
    {10, "SQL1", option<&OptionData::SQL1>},
    {11, "SQL2", option<&OptionData::SQL2>},
    {12, "PowerSave", option<&OptionData::PowerSave>},
    {13, "VOX", option<&OptionData::VOX>},
    {14, "VOX_Delay", option<&OptionData::VOX_Delay>},
    {15, "ScanType", option<&OptionData::ScanType>},
    {16, "MicLevel", option<&OptionData::MicLevel>},
    {17, "RMV1", option<&OptionData::RMV1>},
    {18, "RMV2", option<&OptionData::RMV2>},
    {19, "STE_Type", option<&OptionData::STE_Type>},
    {20, "STE_Freq", option<&OptionData::STE_Freq>},
    {21, "GroupTalkHold", option<&OptionData::GroupTalkHold>},
    {22, "PersonTalkHold", option<&OptionData::PersonTalkHold>},
    {23, "PreWave", option<&OptionData::PreWave>},
    {24, "Preamble", option<&OptionData::Preamble>},
    {25, "Work_FMCH", option<&OptionData::Work_FMCH>},
    {26, "FM_VFO", option<&OptionData::FM_VFO>},
    {27, "Work_Zone1", option<&OptionData::Work_Zone1>},
    {28, "Work_Zone2", option<&OptionData::Work_Zone2>},
    {29, "FM_En", option<&OptionData::FM_En>},
    {30, "Record_En", option<&OptionData::Record_En>},
    {31, "FailAlarm", option<&OptionData::FailAlarm>},
    {32, "MonType", option<&OptionData::MonType>},
    {33, "Lightness", option<&OptionData::Lightness>},
    {34, "AutoBKLightTime", option<&OptionData::AutoBKLightTime>},
    {35, "Gps", option<&OptionData::Gps>},
    {36, "MsgRing", option<&OptionData::MsgRing>},
    {37, "FreqDis", option<&OptionData::FreqDis>},
    {38, "FmMon", option<&OptionData::FmMon>},
    {39, "MainState", option<&OptionData::MainState>},
    {40, "SubMode", option<&OptionData::SubMode>},
    {41, "TBST", option<&OptionData::TBST>},
    {42, "CallRing", option<&OptionData::CallRing>},
    {43, "TmZone", option<&OptionData::TmZone>},
    {44, "TalkTips", option<&OptionData::TalkTips>},
    {45, "OverVoice", option<&OptionData::OverVoice>},
    {46, "VoxHeadset", option<&OptionData::VoxHeadset>},
    {47, "Start_Char", option<&OptionData::Start_Char>},
    {48, "Reserved_Start_Char", option<&OptionData::Reserved_Start_Char>},
    {49, "Password_Char", option<&OptionData::Password_Char>},
    {50, "Reserved_EMG_Kind", option<&OptionData::Reserved_EMG_Kind>},
    {51, "Voice_Note", option<&OptionData::Voice_Note>},
    {52, "SqOnVoice", option<&OptionData::SqOnVoice>},
    {53, "IdleWait", option<&OptionData::IdleWait>},
    {54, "MissCallFilter", option<&OptionData::MissCallFilter>},
    {55, "Boot_Sound", option<&OptionData::Boot_Sound>},
    {56, "TalkOverPoint", option<&OptionData::TalkOverPoint>},
    {57, "MaxVol", option<&OptionData::MaxVol>},
    {58, "DigiStunKillEn", option<&OptionData::DigiStunKillEn>},
    {59, "Reserved_DigiKillEn", option<&OptionData::Reserved_DigiKillEn>},
    {60, "RemoteMoniEn", option<&OptionData::RemoteMoniEn>},
    {61, "GpsReplyEn", option<&OptionData::GpsReplyEn>},
    {62, "ContactOutSetEn", option<&OptionData::ContactOutSetEn>},
    {63, "Start_Char2", option<&OptionData::Start_Char2>},
    {64, "PfLongTime", option<&OptionData::PfLongTime>},
    {65, "VolNoteEn", option<&OptionData::VolNoteEn>},
    {66, "AutoRepeater", option<&OptionData::AutoRepeater>},
    {67, "DigiMoni", option<&OptionData::DigiMoni>},
    {68, "AprsUpDate", option<&OptionData::AprsUpDate>},
    {69, "AprsTxFreq", option<&OptionData::AprsTxFreq>},
    {70, "ManDownWait", option<&OptionData::ManDownWait>},
    {71, "AnaHoldTime", option<&OptionData::AnaHoldTime>},
    {72, "DateDisKind", option<&OptionData::DateDisKind>},
    {73, "VfoScanFreq0", optionElement<&OptionData::VfoScanFreq, 0>},
    {74, "VfoScanFreq1", optionElement<&OptionData::VfoScanFreq, 1>},
    {75, "VfoScanFreq2", optionElement<&OptionData::VfoScanFreq, 2>},
    {76, "VfoScanFreq3", optionElement<&OptionData::VfoScanFreq, 3>},
    {77, "UhfAutoRep", option<&OptionData::UhfAutoRep>},
    {78, "VhfAutoRep", option<&OptionData::VhfAutoRep>},
    {79, "CurTalkPathHold", option<&OptionData::CurTalkPathHold>},
    {80, "PriZoneA", option<&OptionData::PriZoneA>},
    {81, "PriZoneB", option<&OptionData::PriZoneB>},
    {82, "EnSoundEffect", option<&OptionData::EnSoundEffect>},
    {83, "MsgOacsuSet", option<&OptionData::MsgOacsuSet>},
    {84, "DigiMoniCc", option<&OptionData::DigiMoniCc>},
    {85, "DigiMoniId", option<&OptionData::DigiMoniId>},
    {86, "LastCallDis", option<&OptionData::LastCallDis>},
    {87, "EarMaxVol", option<&OptionData::EarMaxVol>},
    {88, "GpsTextUsed", option<&OptionData::GpsTextUsed>},
    {89, "RecordDelay", option<&OptionData::RecordDelay>},
    {90, "CallModeDisKind", option<&OptionData::CallModeDisKind>},
    {91, "CallSignRedDis", option<&OptionData::CallSignRedDis>},
    {92, "SimpRepter", option<&OptionData::SimpRepter>},
    {93, "MeasurePeriod", option<&OptionData::MeasurePeriod>},
    {94, "SimpRepterVoiceEn", option<&OptionData::SimpRepterVoiceEn>},
    {95, "MenuDisWorkContact", option<&OptionData::MenuDisWorkContact>},
    {96, "KeyVoiceSet", option<&OptionData::KeyVoiceSet>},
    {97, "Opt_KeyLock", option<&OptionData::Opt_KeyLock>},
    {98, "TxLastCallDis", option<&OptionData::TxLastCallDis>},
    {99, "SmsFormat", option<&OptionData::SmsFormat>},
    {100, "SimpRepterSlot", option<&OptionData::SimpRepterSlot>},
    {101, "DisUnitSet", option<&OptionData::DisUnitSet>},
    {102, "AutoRepeaterB", option<&OptionData::AutoRepeaterB>},
    {103, "Scan_Pri_Current", option<&OptionData::Scan_Pri_Current>},
    {104, "GroupCallS_Ext", option<&OptionData::GroupCallS_Ext>},
    {105, "Contact_Compression", option<&OptionData::Contact_Compression>},
    {106, "RX_Contact_Compression", option<&OptionData::RX_Contact_Compression>},
    {107, "File_Optimization", option<&OptionData::File_Optimization>},
    {108, "StartChUse", extra<&OptionExData::StartChUse>},
    {109, "StartZone1", extra<&OptionExData::StartZone1>},
    {110, "StartZone2", extra<&OptionExData::StartZone2>},
    {111, "StartCurChan1", extra<&OptionExData::StartCurChan1>},
    {112, "StartCurChan2", extra<&OptionExData::StartCurChan2>},
    {113, "BookOwnId", extra<&OptionExData::BookOwnId>},
    {114, "LastHeardChanSet", extra<&OptionExData::LastHeardChanSet>},
    {115, "RxDimWait", extra<&OptionExData::RxDimWait>},
    {116, "SctTxTalkAliasEn", extra<&OptionExData::SctTxTalkAliasEn>},
    {117, "SctTxTalkAliasKind", extra<&OptionExData::SctTxTalkAliasKind>},
    {118, "ExTxTalkAliasName", extra<&OptionExData::ExTxTalkAliasName>},
    {119, "SctRxTalkAliasDis", extra<&OptionExData::SctRxTalkAliasDis>},
    {120, "WorkCharDisColour", extra<&OptionExData::WorkCharDisColour>},
    {121, "WorkBackPic", extra<&OptionExData::WorkBackPic>},
    {122, "CurRoamZone", extra<&OptionExData::CurRoamZone>},
    {123, "TimeRoamOn", extra<&OptionExData::TimeRoamOn>},
    {124, "BsModeCheck", extra<&OptionExData::BsModeCheck>},
    {125, "OutRepNote", extra<&OptionExData::OutRepNote>},
    {126, "OutNoteTimes", extra<&OptionExData::OutNoteTimes>},
    {127, "TimeBsCheck", extra<&OptionExData::TimeBsCheck>},
    {128, "BsCheckTimes", extra<&OptionExData::BsCheckTimes>},
    {129, "FixRomanStartOp", extra<&OptionExData::FixRomanStartOp>},
    {130, "RoamPerod", extra<&OptionExData::RoamPerod>},
    {131, "RoamEffectWait", extra<&OptionExData::RoamEffectWait>},
    {132, "RoamEffectChanDis", extra<&OptionExData::RoamEffectChanDis>},
    {133, "FixTimeMute", extra<&OptionExData::FixTimeMute>},
    {134, "DisplayMode", extra<&OptionExData::DisplayMode>},
    {135, "DialGroupHold", extra<&OptionExData::DialGroupHold>},
    {136, "DialPrivateHold", extra<&OptionExData::DialPrivateHold>},
    {137, "SctTalkAliasForm", extra<&OptionExData::SctTalkAliasForm>},
    {138, "DigiEmgKind", extra<&OptionExData::DigiEmgKind>},
    {139, "ZoneNameColourA", extra<&OptionExData::ZoneNameColourA>},
    {140, "ZoneNameColourB", extra<&OptionExData::ZoneNameColourB>},
    {141, "ChanNameColourA", extra<&OptionExData::ChanNameColourA>},
    {142, "ChanNameColourB", extra<&OptionExData::ChanNameColourB>},
    {143, "BlueToothOn", extra<&OptionExData::BlueToothOn>},
    {144, "MicInBlueTooth", extra<&OptionExData::MicInBlueTooth>},
    {145, "SpkInBlueTooth", extra<&OptionExData::SpkInBlueTooth>},
    {146, "BhtMicGain", extra<&OptionExData::BhtMicGain>},
    {147, "BhtSpkGain", extra<&OptionExData::BhtSpkGain>},
    {148, "BhtHoldTime", extra<&OptionExData::BhtHoldTime>},
    {149, "BhtHoldDelay", extra<&OptionExData::BhtHoldDelay>},
    {150, "BhtPttHold", extra<&OptionExData::BhtPttHold>},
    {151, "PttSleepTime", extra<&OptionExData::PttSleepTime>},
    {152, "AnaSqOnVoice", extra<&OptionExData::AnaSqOnVoice>},
    {153, "AnaMic", extra<&OptionExData::AnaMic>},
    {154, "TotPreEn", extra<&OptionExData::TotPreEn>},
    {155, "TxAgcCon", extra<&OptionExData::TxAgcCon>},
    {156, "GpsMode", extra<&OptionExData::GpsMode>},
    {157, "ChanNumDisKind", extra<&OptionExData::ChanNumDisKind>},
    {158, "ZoneBarsEn", extra<&OptionExData::ZoneBarsEn>},
    {159, "PF1", optionElement<&OptionData::PF, 0>},
    {160, "PF2", optionElement<&OptionData::PF, 1>},
    {161, "PF3", optionElement<&OptionData::PF, 2>},
    {162, "PF4", optionElement<&OptionData::PF, 3>},
    {163, "PF5", optionElement<&OptionData::PF, 4>},
    {164, "PF6", optionElement<&OptionData::PF, 5>},
    {165, "PF7", optionElement<&OptionData::PF, 6>},
    {166, "PF8", optionElement<&OptionData::PF, 7>},
    {167, "PF9", optionElement<&OptionData::PF, 8>},
    {168, "PF10", optionElement<&OptionData::PF, 9>},
    {169, "WxAlarm", extra<&OptionExData::WxAlarm>},
};

/// The optional settings with each carried field set to its column's position, and the others 0.
DataSet numberedOptionalSettings(DataSet data)
{
    // Both blocks are emptied first, so that a field without a column keeps its empty value. The
    // import test relies on this to notice a cell that lands in a field outside the table.
    data.Head.OptionData = {};
    data.OptionExData = {};
    // Each field gets a value that no other column has: Beep gets 1, PF4 gets 162 and WxAlarm 169.
    // A text field gets the same digits as text, so the expected row is the same list of numbers
    // for both types.
    for (const auto& column : OptionalSettingColumns)
        column.set(data, column.position);
    return data;
}

/// The keys of the columns, and their positions as texts.
std::pair<QStringList, QStringList> keysAndPositions()
{
    // The two lists are filled in step, so the same index in both belongs to one column. Their
    // order is the order of the table, which must therefore follow the positions.
    QStringList keys;
    QStringList positions;
    for (const auto& column : OptionalSettingColumns) {
        keys << column.key;
        positions << QString::number(column.position);
    }
    return {keys, positions};
}

TEST_F(CsvColumns, EveryOptionalSettingHasItsKeyAndItsFieldInItsColumn)
{
    // Setting every carried field to its position makes the expected row 1, 2, 3 up to 169. A
    // column that reads the wrong field shows that field's number in its place.
    data = numberedOptionalSettings(data);
    const QStringList written = lines(OptionalSettings);
    ASSERT_EQ(written.size(), 2);
    const auto [keys, positions] = keysAndPositions();
    // The whole lines are compared, so an extra column, a missing one, a changed order or a
    // closing comma fails too, not only a wrong key.
    EXPECT_EQ(written[0], u'"' + keys.join("\",\"") + u'"');
    EXPECT_EQ(written[1], u'"' + positions.join("\",\"") + u'"');
}

TEST_F(CsvColumns, EveryOptionalSettingKeyReadsIntoItsField)
{
    // The expected settings are built before the blocks are emptied, and the import then starts
    // from nothing. A field can match only if its cell was read.
    const DataSet expected = numberedOptionalSettings(data);
    data.Head.OptionData = {};
    data.OptionExData = {};
    const auto [keys, positions] = keysAndPositions();
    // The cells are given without quotes, which the import must accept as well as the quoted form
    // that the export writes.
    load(OptionalSettings, {keys.join(u','), positions.join(u',')});
    // Comparing the two blocks as a whole covers fields that have no column too: these must still
    // be empty after the import.
    EXPECT_TRUE(data.Head.OptionData == expected.Head.OptionData);
    EXPECT_TRUE(data.OptionExData == expected.OptionExData);
}

TEST_F(CsvColumns, SharedNamesAddFrequenciesAndIDs)
{
    // With this setting on, names alone no longer identify an entry. Each column that names
    // channels is followed by their receive and transmit frequencies, and a column that names
    // contacts by their IDs.
    setSameName(true);
    // Joined cells run in parallel: in "Hill|Home" the first name belongs to the first of
    // "439.11250|145.50000", and the second to the second. A choice that is no channel, such as
    // {10320} in the scan list, leaves its two frequency cells empty. The zone header ends in a
    // comma here, though it does not in the layout without these columns.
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
    // A part of a line put through quotedLine starts and ends with a quote, so the search matches
    // whole cells and their neighbours. The ID column has to stand directly between the two
    // others.
    EXPECT_THAT(lines(Channels)[0].toStdString(),
                HasSubstr(quotedLine("{20025} {20521};{20025} {20510};{20026}").toStdString()));
    // Index 0 is the header, so this is the third channel line. The contact's ID 112 stands
    // between its call type and the name of the radio ID.
    EXPECT_THAT(lines(Channels)[3].toStdString(),
                HasSubstr(quotedLine("{20551};112;Portable").toStdString()));
}

/// Values that a data file or a radio may hold and for which their columns have no text: each is written as
/// its column's fallback.
void setBeyondTheirChoices(DataSet& data)
{
    CHData& club = data.ChannelDadas.edit(1);
    // These fields have one type, so their addresses can share a list and one loop gives each the
    // value 9. The three fields after the loop need values of their own.
    for (std::int16_t* field :
         {&club.Type, &club.Power, &club.WN, &club.SQLCON, &club.RPGA, &club.Ptt_ID, &club.RepLock})
        *field = 9;
    club.Slot = 5;
    club.OVIE = 3;
    club.EMG_Kind = 5;
    data.Contacts.edit(0).Ring = 9;
    // Index 1 is the hot key of row 2. Its kind, menu, call attribute and call kind are all put
    // out of range together, so the fallback of one cannot depend on a sound value in another.
    OneKeysData& key = data.Head.OneKeyData.OneKeys[1];
    key.Kind = 5;
    key.MenuType = 40;
    key.CallAttr = 9;
    key.CallKind = 9;
    data.Head.OneKeyData.Q_Call[0].Kind = 9;
    data.Scans.edit(3).ScanSet.Scn_Mode = 9;
    data.Scans.edit(3).ScanSet.Scn_RevertCh = 9;
    data.Tone5_Decodes.edit(4).UncodeToneSet = 30;
    data.Tone5_Decodes.edit(4).UncodeAck = 9;
    data.Tone2_Decodes.edit(2).Decode_ACK = 9;
    data.DTMF_Decodes.edit(5).UncodeAck = 9;
    data.FMDadas.edit(99).Scan = 5;
    data.Wander_CHs.edit(5).Slot = 9;
    putRoamingChannel(data, 7, "Far", 439.5).CC = 200;
}

/// Puts the sample in the form in which an export writes it and an import into a new data set gives it back:
/// the normal forms that the export writes on purpose, and in the fields that no column holds what a new
/// record or the settings of a new data set hold there.
void putInNormalForm(DataSet& data)
{
    const CHData newChannel = newDataSet().ChannelDadas[ChannelCount - 1];
    data.ChannelDadas.editUsed([&](CHData& channel) {
        // The tuples hold references, so assigning to the three names changes the channel itself
        // although the tuples are copied. A channel with a CTCSS tone keeps the tone and has its
        // DCS code set to 0, one with a DCS code the reverse, and any other type loses both. The
        // file has one cell for the pair, so a leftover value in the unused field could not come
        // back.
        for (auto [type, ctcss, dcs] : {std::tie(channel.Dec_Type, channel.Dec_CTCSS, channel.Dec_DCS),
                                        std::tie(channel.Enc_Type, channel.Enc_CTCSS, channel.Enc_DCS)}) {
            ctcss = type == CtcssTone ? ctcss : 0;
            dcs = type == DcsCode ? dcs : 0;
        }
        channel.ScanList_Old = NoScanList; // as the default channel, from which a new channel starts
        channel.Call_ID_Index = newChannel.Call_ID_Index;
        channel.Reserve2 = newChannel.Reserve2;
    });
    // An offset that a double holds exactly, which the import works out from the two frequencies.
    CHData& hill = data.ChannelDadas.edit(6);
    // Here 439.125 and the transmit frequency 431.625 are both exact in binary, so their
    // difference is exactly 7.5. With frequencies such as 439.1125 the computed offset could
    // differ in its last digits, and the exact comparison of the data sets would fail.
    hill.RX_Fre = 439.125;
    hill.Offset_Fre = 7.5;
    // Only the first CHs entries of the list are in use. The places after them are written
    // nowhere, and an import leaves -1 there, so older entries must not remain in the original.
    data.Scans.editUsed(
        [](ScanData& list) { std::fill(list.Zone_Index.begin() + list.CHs, list.Zone_Index.end(), -1); });
    // The roaming zones need the same: whatever stands after the counted channels has no text in
    // the file.
    data.RomaZones.editUsed([](RomaZoneData& zone) {
        std::fill(zone.RomaCH_Index.begin() + zone.RomaCH_Count, zone.RomaCH_Index.end(), -1);
    });
    // Index 2 is row 3 of the DTMF codes, whose exported text is 12EF. Storing exactly that text
    // makes the original equal to what the import reads back.
    data.Head.DTMFData.EncInfo[2].Code = u"12EF";
    for (OneKeysData& key : data.Head.OneKeyData.OneKeys) {
        key.Reserved1 = defaultOneKey(0).Reserved1;
        key.Reserved2 = defaultOneKey(0).Reserved2;
    }
    data.APRSData.DigiUpNum = newDataSet().APRSData.DigiUpNum;
}

// A list set that the program wrote reads back without a note, and writes the same files again. In normal
// form, it gives back the whole data set; values for which a column has no text read back as its fallback.
TEST_F(CsvColumns, AListSetReadsBackInEveryLanguageWithoutANote)
{
    // Runs the round trip for the languages and code pages, with the columns for shared names off
    // and on. Each pass starts from the sample again, because the import of the pass before has
    // replaced the data.
    forEachLanguageAndSameName(workspace, [&](Language, int codePage, bool sameName) {
        for (const bool beyondChoices : {false, true}) {
            SCOPED_TRACE(beyondChoices ? "values beyond their choices" : "in normal form");
            data = sampleDataSet();
            if (beyondChoices)
                setBeyondTheirChoices(data);
            else
                putInNormalForm(data);
            // In code pages 936 and 950 the second byte of this character is "|".
            const QString twoBytes = codePage == CodePage::Western ? "Zürich" : codePage == 936 ? "東" : "四";
            // With shared names on, this channel takes the name of another one, so that only the
            // frequencies can tell them apart. Otherwise it gets a name with a character beyond
            // ASCII. The channel is a member of lists whose names are joined by "|", so splitting
            // the bytes instead of the decoded text would cut its name in two.
            data.ChannelDadas.edit(1).Name = sameName ? QString("Home") : twoBytes;
            ASSERT_TRUE(ExportToFileList(workspace, folder.file("set.LST"), messenger));
            // The copy has to be taken before the reset below, which empties the data that the
            // import then fills.
            const DataSet original = data;

            workspace.InitAllData();
            data.ChannelDadas.clear(); // so that no alarm channel names a channel that the import replaces
            // The entries are indexed by the number of the list's kind, which works as long as
            // they stand in the order of the enumeration.
            const std::vector<ListFile> entries = csv::BuildListSetEntries();
            // A braced list is evaluated from left to right, so the radio IDs are imported alone
            // before the whole set is. Both imports are finished when the loop body first runs,
            // and the messages printed on a failure can therefore come from either.
            for (const ImportResult& result :
                 {import({{RadioIDs, folder.file(entries[int(RadioIDs)].path)}}),
                  ImportFromFileList(workspace, folder.file("set.LST"), messenger, progress)}) {
                EXPECT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
                EXPECT_THAT(result.notes, IsEmpty());
            }
            // Exports each list again from the imported data and compares its bytes with the file
            // written first. This holds for both variants, since a fallback text reads back as the
            // value that writes it again.
            for (const ListFile& entry : entries)
                EXPECT_EQ(exported(entry.kind), folder.read(entry.path));
            // Values without a text come back as their fallbacks, so the data sets can be equal
            // only in normal form.
            if (!beyondChoices) {
                EXPECT_THAT(differingPlaces(original, data), IsEmpty());
            }
        }
    });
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
        // The pairs are applied one after the other to the same text, so a later pair also sees
        // what an earlier one has put in. A new pair must not match inside a term that is already
        // replaced.
        for (const auto& [term, formerTerm] : former)
            text.replace(term, formerTerm);
        // Adds 1 for each list whose text really changed. The check after the loop keeps the test
        // from passing with files in which no term was replaced.
        reworded += text != ansiCodePage().decode(present);
        ASSERT_TRUE(import({rawFile(kind, ansiCodePage().encode(text))}).complete);
        // The bytes exported before the import are the measure: a title or choice that was not
        // recognised in its older wording would lose its value and change this export.
        EXPECT_EQ(exported(kind), present);
    }
    EXPECT_GE(reworded, 6);
}

/// Of a column that the header gives more than once only the last is read, an empty cell of it too, and the
/// closing message names each such column by the place of the one read.
TEST_F(CsvColumns, AColumnGivenTwiceIsReadFromItsLastAndNamed)
{
    data = newDataSet();
    // So that no alarm channel or roaming zone names a channel that the files replace.
    data.ChannelDadas.clear();
    data.RomaZones.clear();
    const CHData& defaults = workspace.DefaultChannel();
    // The last cell of the row is empty and stands right before the line break, so both forms of
    // line break are tried. Neither may end up in the cell or hide it.
    for (const QString& end : {QString("\r\n"), QString("\n")}) {
        // The name stands in columns 1 and 3, so B wins over A. The receive frequency stands in
        // columns 2, 5 and 6, and the empty cell in column 6 wins over 145.5 and 433. The transmit
        // frequency in column 4 is given once and is not named.
        const ListFile channels =
            file(Channels, {"{20001},{20010},{20001},{10002},{20010},{20010}", "A,145.5,B,146,433,"}, end);
        const ImportResult result = import({channels});
        ASSERT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
        EXPECT_THAT(result.notes,
                    ElementsAre(channels.path +
                                worded(": the header gives these columns more than once, and only "
                                       "the one named was read: {20001} (column 3), {20010} (column 6)")));
        EXPECT_EQ(data.ChannelDadas[0].Name.text(), "B");
        // The empty last cell leaves the frequency of the default channel and does not fall back
        // to 433 from the column before it.
        EXPECT_EQ(data.ChannelDadas[0].RX_Fre, defaults.RX_Fre);
        // The transmit frequency is worked out from the receive frequency and the offset, so it is
        // compared with a small tolerance.
        EXPECT_NEAR(txFrequency(data.ChannelDadas[0]), 146, 1e-9);
    }
    // A row number given twice goes by the last too.
    const ListFile numbered = file(Channels, {"{10000},{20001},{10000}", "1,A,3"});
    EXPECT_THAT(import({numbered}).notes,
                Contains(numbered.path + worded(": the header gives these columns more than once, and only "
                                                "the one named was read: {10000} (column 3)")));
    EXPECT_TRUE(data.ChannelDadas.used(2) && !data.ChannelDadas.used(0));

    // Only about as many columns are read as the list has: a repeat beyond them leaves the one read, and is
    // named as a repeat, not as a title of no column.
    const ListFile messages = file(Messages, {"{11204},{11200},{11204},{11204}", "a,1,b,c"});
    EXPECT_THAT(
        import({messages}).notes,
        ElementsAre(messages.path + worded(": the header gives these columns more than once, and only "
                                           "the one named was read: {11204} (column 1)")));
    EXPECT_EQ(data.PreSMSs[0].Context.text(), "a");
}

/// What a cell of the column writes, as a file holds it.
QString writtenCell(const csv::Column& column)
{
    csv::LineWriter line;
    column.cell.write(line);
    line.endLine(false);
    // The last two characters are the line break that ends the written line. They are taken off so
    // that the reader gets the line alone, as it does from a file.
    QString text = ansiCodePage().decode(line.take()).chopped(2);
    csv::Fields fields;
    // The cell goes through the same splitter that an import uses, so quotes are removed and
    // doubled quotes become single again.
    EXPECT_TRUE(csv::Split_LineStr(text, fields));
    // The field is a view into the local text and has to be copied before the function returns.
    // Trimming removes the padding that some columns write, such as the spaces after a short key.
    return fields.at(0).trimmed().toString();
}

// Accepts a cell that says the same number in another form, such as 1.50000 for 1.5. The tolerance
// is 1e-9 for values up to 1 and grows with larger ones, to 7e-5 for 70000. If either text is no
// number, only equal texts count.
bool isSameValue(const QString& written, const QString& cell)
{
    if (written == cell)
        return true;
    const std::optional<double> number = toNumber(written);
    const std::optional<double> wanted = toNumber(cell);
    return number && wanted && std::abs(*number - *wanted) <= 1e-9 * std::max(1.0, std::abs(*wanted));
}

/// Cells that many fields cannot hold whole: longer than any text field and beyond any number, beyond the
/// ranges of small fields, and a DCS code that is none.
const QString LongDigits(300, u'9');
// The row stands after LongDigits because objects in one source file are initialised in order. The
// value 256 is the first that a byte cannot hold, 70000 exceeds 16 bits, 1.5 is not whole, and -1
// tries fields that have no negative values.
const QStringList Probes{LongDigits, "-1", "1.5", "9", "256", "300", "5000", "70000", "D999N"};

/// Feeds each probe to each column of a row that is sound otherwise, and expects the column to keep it whole,
/// to name what its field kept instead, or to refuse it. A column that changes a cell without a word fails
/// here by its kind and title. A text column, which keeps as many bytes as it keeps of the long digits, is
/// fed as well a Chinese text that has fewer characters than that but more bytes, and letters that end in
/// an emoji just beyond the field: what it keeps fits the field's bytes and ends in a whole character.
TEST_F(CsvColumns, EveryColumnKeepsACellNamesWhatItKeptOrRefusesIt)
{
    // In this code page a Chinese character takes two bytes, which the byte checks further down
    // depend on.
    setAnsiCodePage(CodePage::SimplifiedChinese);
    const std::vector<csv::LayoutOptions> layouts{{}, {.SameName = true}, {.WideGroupListLayout = true}};
    const DataSet blank = newDataSet();
    for (const csv::LayoutOptions& options : layouts) {
        for (const CsvListKind kind : AllCsvListKinds) {
            csv::ListData sample{.data = data};
            csv::ListLayout written(kind, sample, options);
            int row = 0;
            // Stops at the first row in use, or at the last row if none is. The layout then holds
            // that row, from which the sound cells are taken.
            for (written.load(row); !written.isRowUsed() && row + 1 < written.rows();)
                written.load(++row);
            const bool hasRowNumber = std::ranges::any_of(written.columns(), [](const csv::Column& column) {
                return column.role == csv::Column::Role::RowNumber;
            });
            // Without a row number column a line goes to the place given by its order, which is 0
            // for a single line. Otherwise it returns to the row it was taken from. Both the name
            // in the notes and the reading back use this row.
            row = hasRowNumber ? row : 0;
            QStringList titles;
            QStringList cells;
            for (const csv::Column& column : written.columns()) {
                titles << column.titles[0];
                // A column that can only be read has no writer and starts with an empty cell.
                cells << (column.cell.write ? writtenCell(column) : QString());
            }

            for (int probed = 0; probed < std::ssize(written.columns()); ++probed) {
                const csv::Column& column = written.columns()[probed];
                // A probe here would move the line to another row instead of testing a field, and
                // the checks below would look at the wrong place.
                if (column.role == csv::Column::Role::RowNumber)
                    continue;
                std::optional<qsizetype> fieldBytes;
                QStringList probes = Probes;
                // The list of probes grows inside the loop once the width of a text field is
                // known. Its size is therefore asked again on each round, and an index is used
                // because iterators may not survive the growth.
                for (qsizetype probeIndex = 0; probeIndex < probes.size(); ++probeIndex) {
                    // A copy and not a reference, since appending to the list can move its
                    // elements while this probe is still needed.
                    const QString probe = probes[probeIndex];
                    const QString place =
                        QString("kind %1, %2: %3").arg(int(kind)).arg(titles[probed], probe.left(12));
                    SCOPED_TRACE(qPrintable(place));
                    // Each probe gets a fresh importer and starts from the blank data set, so
                    // neither values nor notes of an earlier probe can hide a failure.
                    csv::ListData staged{.data = blank};
                    csv::Conflicts conflicts(messenger);
                    csv::RowImporter rows(kind, staged, options, conflicts);
                    const csv::Fields header(titles.begin(), titles.end());
                    ASSERT_TRUE(rows.Map_HeadColumns(header));
                    // Only the probed cell differs from a row that the export wrote. The line must
                    // outlive the call below, because the fields refer to its texts.
                    QStringList line = cells;
                    line[probed] = probe;
                    const csv::Fields fields(line.begin(), line.end());
                    const csv::RowImporter::Result result = rows.Import_RowFields(1, fields, 0);
                    // Refusing the row is a sound answer, provided that it points at the probed
                    // column both by index, counted from 0, and by title. Nothing was stored, so
                    // the rest is skipped.
                    if (result == csv::RowImporter::Result::Unreadable) {
                        EXPECT_EQ(rows.failedField(), std::size_t(probed));
                        EXPECT_TRUE(rows.failure().startsWith(titles[probed] + ": "))
                            << qPrintable(rows.failure());
                        continue;
                    }
                    ASSERT_EQ(result, csv::RowImporter::Result::Stored);
                    // Joins the notes on shortened cells with those on replaced ones, since either
                    // tells the user that the field holds something else.
                    const QStringList named =
                        rows.cuts(csv::Cell::Change::Cut) + rows.cuts(csv::Cell::Change::Replaced);
                    const QString prefix = csv::cellPlace(kind, row, titles[probed]) + ": ";
                    const bool isNamed = std::ranges::any_of(
                        named, [&](const QString& note) { return note.startsWith(prefix); });
                    // With no note on the probed cell there must be none at all: the other cells
                    // are sound, and a note on one of them would blame the wrong column.
                    if (!isNamed) {
                        EXPECT_THAT(named, IsEmpty());
                    }
                    // The wide layout of group lists is only read, and hands its cells on as they stand.
                    if (!column.cell.write)
                        continue;
                    // Reads the staged row back through a new layout with the same options, so the
                    // column at the probed index is the same one in both.
                    csv::ListLayout kept(kind, staged, options);
                    kept.load(row);
                    const QString keptCell = writtenCell(kept.columns()[probed]);
                    // A frequency that names a zone's side or a priority channel names none at -1, which is
                    // written as the empty cell that reads as it; the relinking names what took its place.
                    const bool namesNoChannel =
                        keptCell.isEmpty() && probe == "-1" &&
                        (titles[probed].endsWith(GetLangText(T(99014, "RX Frequency"))) ||
                         titles[probed].endsWith(GetLangText(T(99015, "TX Frequency"))));
                    // Without a note the cell must have been kept, either as the same text or as
                    // the same number. This is the check that catches a silent change.
                    if (!isNamed && !namesNoChannel) {
                        EXPECT_TRUE(isSameValue(keptCell, probe)) << qPrintable(keptCell.left(40));
                    }
                    // A result made only of nines is the start of the long digits, and as a digit
                    // takes one byte, its length is the number of bytes that the field keeps. A
                    // number field that settled on some other limit does not pass and gets no text
                    // probes.
                    if (probe == LongDigits && isNamed && !keptCell.isEmpty() &&
                        keptCell == QString(keptCell.size(), u'9')) {
                        fieldBytes = keptCell.size();
                        // For a field of 16 bytes this adds 9 Chinese characters, which are fewer
                        // than 16 but take 18 bytes, and 15 letters followed by an emoji. The
                        // emoji is two units in a QString, so the field has room for just one half
                        // of it.
                        probes << QString(*fieldBytes / 2 + 1, u'中')
                               << QString(*fieldBytes - 1, u'x') + QString::fromUcs4(U"\U0001F600");
                    } else if (fieldBytes && probeIndex >= Probes.size()) {
                        // Applies to the two added probes only, which stand after the fixed ones.
                        // The length is counted in encoded bytes, because a count of characters
                        // would let 9 Chinese characters pass as fitting.
                        EXPECT_LE(ansiCodePage().byteCount(keptCell), *fieldBytes) << qPrintable(keptCell);
                        // The export writes each half of an emoji as "?".
                        EXPECT_TRUE(probe.startsWith(keptCell)) << qPrintable(keptCell);
                    }
                }
            }
        }
    }
}

// The list is taken by value, as removing duplicates changes it. The joined text is built before
// that, so a failure shows the duplicates too. An empty list passes.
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
        // A column may have several accepted titles, and some can be worded alike in one language.
        // These are merged first, so that a repeat counts as an error only between different
        // columns or with a row name.
        QStringList own = column.titles;
        own.removeDuplicates();
        titles << own;
        // Choices are compared within their column only, because a cell is read with its column
        // already known. The same word may serve in many columns.
        expectDistinct(column.cell.choices);
    }
    expectDistinct(titles);
}

/// Files are read by their texts, many of which belong to dialogs that may reword them.
TEST_F(CsvColumns, EveryLanguageTellsTitlesAndChoicesApart)
{
    csv::ListData lists;
    forEachLanguage(folder, [&](Language, int) {
        for (const CsvListKind kind : AllCsvListKinds)
            expectDistinctTexts(csv::ListLayout(kind, lists, {}));
        // The wide layout is not among the default ones that the loop builds, so its titles need a
        // check of their own.
        expectDistinctTexts(csv::ListLayout(GroupLists, lists, {.WideGroupListLayout = true}));
        expectDistinct({worded("{2430}"), worded("{10320}")});

        QStringList fileNames;
        for (const ListFile& entry : csv::BuildListSetEntries()) {
            // Names are compared in lower case, because Windows treats two names that differ only
            // in case as one file, and the second list would then overwrite the first.
            fileNames << entry.path.toLower();
            // Rejects a leading dot and the characters that Windows does not allow in a file name,
            // which a translation could bring in.
            EXPECT_FALSE(entry.path.contains(QRegularExpression(R"(^\.|[\\/:*?"<>|])")))
                << qPrintable(entry.path);
            // The list set is stored in the ANSI code page, so a name must survive encoding and
            // decoding unchanged, or the entry would no longer lead to its file.
            EXPECT_EQ(ansiCodePage().decode(ansiCodePage().encode(entry.path)), entry.path);
        }
        expectDistinct(fileNames);

        setSameName(true);
        EXPECT_FALSE(lines(GroupLists)[0].contains(worded("{11515}")));
        // The longer text contains the shorter one, so finding no trace of the shorter in the
        // header rules out both. If a translation broke this relation, the check above would cover
        // only one of them.
        EXPECT_TRUE(worded("{11516}").contains(worded("{11515}")));
    });
}

} // namespace
} // namespace radio::test
