/*
 * Checks how the cells of CSV lists become fields of a data set, and what the import says when a
 * cell is cut, rounded, moved to a limit or refused. Tests build files from a title line and rows,
 * pass them to `load()` or `import()`, and then look at the inherited `data`, at `result.notes`
 * and at `messenger.told`. Texts such as `{20001}` are keys, which `worded()` turns into the words
 * expected in notes. `data` lives on between imports in one test, and a channel row can take over
 * what the replaced list held, so loops clear or restore the lists before a new round.
 */
#include "csv/csv_fixture.h"

#include "model/defaults.h"
#include "model/frequencies.h"

namespace radio::test {
namespace {

using namespace testing;
using enum CsvListKind;

class CsvCells : public CsvTest {
protected:
    /// The channel that a file with a name and these further columns gives to a list without channels.
    const CHData& channel(const QString& titles, const QString& cells)
    {
        // Without this, a second call would read its row over the "Home" of the call before, and
        // the fallbacks would not show. The reference returned points into the list, so the next
        // call replaces what it refers to.
        data.ChannelDadas.clear();
        load(Channels, {"{20001}," + titles, "Home," + cells});
        return data.ChannelDadas[0];
    }
};

TEST_F(CsvCells, SubTones)
{
    using Tone = std::array<int, 4>;
    const std::vector<std::pair<QString, Tone>> cases{
        {"88.5", {CtcssTone, 9, 0, 2511}},  {"100", {CtcssTone, 13, 0, 2511}},
        {"88.6", {CtcssTone, 51, 0, 886}},  {"D023N", {DcsCode, 0, 19, 2511}},
        {"D023I", {DcsCode, 0, 531, 2511}}, {"D089I", {DcsCode, 0, 0, 2511}},
        {"D", {DcsCode, 0, 0, 2511}},       {"{10050}", {NoSubTone, 0, 0, 2511}},
        {"", {NoSubTone, 0, 0, 2511}}};
    for (const auto& [cell, tone] : cases) {
        const CHData& read = channel("{20023}", cell);
        EXPECT_EQ((Tone{read.Dec_Type, read.Dec_CTCSS, read.Dec_DCS, read.Define_CTCSS}), tone)
            << qPrintable(worded(cell));
    }
    // A channel has one Define_CTCSS for both directions, so of two tones outside the table the
    // one read last stays: 120.1, as 1201.
    EXPECT_EQ(channel("{20024},{20002}", "88.6,120.1").Define_CTCSS, 1201);
}

TEST_F(CsvCells, ChannelCellsAndTheirFallbacks)
{
    // The offset comes from comparing the two frequencies: equal ones give NoOffset, and 145 with
    // 145.5 gives PlusOffset and 0.5.
    EXPECT_EQ(channel("{20010},{10002}", "145.6,145.6").Dup, NoOffset);
    EXPECT_EQ(channel("{20010},{10002}", "145,145.5").Dup, PlusOffset);
    EXPECT_EQ(data.ChannelDadas[0].Offset_Fre, 0.5);
    EXPECT_EQ(channel("Busy Lock/{20081}", "{20067}").RepLock, 2);
    // The file has no column for the power, so the channel gets that of the default channel.
    EXPECT_EQ(data.ChannelDadas[0].Power, workspace.DefaultChannel().Power);
    // The cell counts from 1 and the field from 0: 2.5 less 1 is 1.5, which rounds to the even 2.
    // A 9 is out of range and gives 0, the first choice, and does not fail the file.
    EXPECT_EQ(channel("{20134}", "2.5").DigiAprsUpNum, 2);
    EXPECT_EQ(channel("{20134}", "9").DigiAprsUpNum, 0);
    // This field is stored as the cell gives it, so here 2.5 rounds down to the even 2.
    EXPECT_EQ(channel("{20034}", "2.5").CC, 2);
    // When a title stands twice, the later column wins. Blanks around the number are ignored.
    EXPECT_EQ(channel("{20034},{20034}", "3, 4 ").CC, 4);
}

/// A channel keeps its transmit frequency as an offset from its receive frequency; the row's cells give both,
/// whatever the order of their columns, and a row without a transmit frequency keeps the offset that it
/// holds.
TEST_F(CsvCells, TheTransmitFrequencyIsItsCellsWhereverItsColumnStands)
{
    data.ChannelDadas.clear(); // so that no alarm channel names a channel that the file replaces
    // Home and Work stand at 2 and 3, where the third and fourth rows of the file put them again,
    // so these rows are read over channels that already have an offset.
    CHData& home = putChannel(data, 2, "Home", 145.5, AnalogChannel);
    home.Dup = PlusOffset;
    home.Offset_Fre = 0.6;
    CHData& work = putChannel(data, 3, "Work", 438.5, AnalogChannel);
    work.Dup = MinusOffset;
    work.Offset_Fre = 7.6;
    const DataSet original = data;
    const CHData& defaults = workspace.DefaultChannel();
    // Row B names a channel that the list does not hold and gives no transmit frequency, so it is
    // expected to end with the offset of the default channel.
    const double defaultOffset = txFrequency(defaults) - defaults.RX_Fre;
    struct Row {
        QString name, rx, tx;
        double rxFre, txFre;
    };
    // Home has an empty transmit cell and keeps its 0.6, hence 146.1. Work would be at 430.9 by
    // its old offset, but its cell says 431 and wins. In row D the receive frequency is the
    // default one, and the offset must be reckoned from that.
    const std::vector<Row> rows{
        {"A", "145", "146", 145, 146},
        // The row before gave a transmit frequency, which this row does not take.
        {"B", "433", "", 433, 433 + defaultOffset},
        {"Home", "145.5", "", 145.5, 146.1},
        {"Work", "438.5", "431", 438.5, 431},
        {"C", "\"145,5\"", "\"144,9\"", 145.5, 144.9},
        {"D", "", "146", defaults.RX_Fre, 146},
    };
    for (const bool transmitFirst : {false, true}) {
        for (const QString& end : {QString("\r\n"), QString("\n")}) {
            SCOPED_TRACE(qPrintable(QString("transmit first %1, %2").arg(transmitFirst).arg(end.size())));
            // Each round must start from the same Home and Work, since the import of the round
            // before has replaced them.
            data = original;
            QStringList lines{transmitFirst ? "{10000},{20001},{10002},{20010}"
                                            : "{10000},{20001},{20010},{10002}"};
            for (int row = 1; const Row& given : rows) {
                // The two cells change places together with the two titles above, so both orders
                // describe the same channels.
                const auto& [first, second] =
                    transmitFirst ? std::pair{given.tx, given.rx} : std::pair{given.rx, given.tx};
                lines << QString("%1,%2,%3,%4").arg(row++).arg(given.name, first, second);
            }
            const ImportResult result = import({file(Channels, lines, end)});
            ASSERT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
            EXPECT_THAT(result.notes, IsEmpty());
            for (int row = 0; const Row& given : rows) {
                const CHData& channel = data.ChannelDadas[row++];
                EXPECT_EQ(channel.RX_Fre, given.rxFre) << qPrintable(given.name);
                // The transmit frequency is a sum of the receive frequency and a stored offset, so
                // it can differ from the written number in the last digits. The receive frequency
                // is stored directly and is compared exactly.
                EXPECT_NEAR(txFrequency(channel), given.txFre, 1e-9) << qPrintable(given.name);
            }
        }
    }
}

TEST_F(CsvCells, ACellThatDoesNotFitFailsItsFile)
{
    // Gives a list cell with `count` members, each followed by a bar, including the last.
    const auto many = [](int count) { return QString("1|").repeated(count); };
    // The member counts are one above what a list holds: 251 in a zone, 51 in a scan list and 65
    // in a group list or a roaming zone. The number 0.4 is refused as a row number because it is
    // below 1, and 1e39 because it is too large for the frequency.
    const std::vector<std::tuple<CsvListKind, QString, QString>> cases{
        {Channels, "{20001},{20121}", "A,0"},
        {Channels, "{20001},{20138}", "A,256"},
        {Channels, "{20001},{20120}", "A,"},
        {Channels, "{20001},{20023}", "A,4000"},
        {Channels, "{20001},{20139}", "A,2"},
        {Channels, "{20001},{20140}", "A,2"},
        {Channels, "{20001},ex_emg_kind", "A,2"},
        {Channels, "{20001},DigiAprsUpDate1", "A,2"},
        {Channels, "{20001},AprsUpDateKind", "A,3"},
        {Channels, "{20001},AnaAprsUpDate", "A,3"},
        {Channels, "{10000},{20001}", "0.4,A"},
        {RadioIDs, "{10101}", "4294967296"},
        {Contacts, "Radio ID", "1e10"},
        {ContactDatabase, "Radio ID", "-1e10"},
        {Zones, "{20211},{20202}", "A," + many(251)},
        {Zones, "{20211},{20202},{20202} {99014}", "A,B," + many(251)},
        {ScanLists, "{20301},{20303}", "A," + many(51)},
        {ScanLists, "{20301},{20303},{2407}", "A,B,30"},
        {GroupLists, "{11503}", many(65)},
        {GroupLists, "{11503},{11503} {20510}", "A,1e10"},
        {RoamingZones, "{10602}", many(65)},
        {RoamingChannels, "{11901},{11903}", "438,300"},
        {Aprs, "LatiDegree,{29906}", ",A"},
        {PositionZones, "{22005}", "N"},
        {OptionalSettings, "WxAlarm", "255.5"},
        {OptionalSettings, "VfoScanFreq0", "1e39"},
        {DtmfDecodes, "{30711}", "1e10"},
    };
    for (const auto& [kind, titles, cells] : cases) {
        SCOPED_TRACE(qPrintable(titles));
        expectRefused(file(kind, {titles, cells}), Unreadable);
    }
    // The largest scan list still loads, which also shows that the bar after the last member does
    // not count as a 51st.
    load(ScanLists, {"{20301},{20303}", "A," + many(50)});
}

TEST_F(CsvCells, ANumberThatNoDataFileCanHoldIsRefusedWithItsLineAndColumn)
{
    // The limits in the messages are those of the stored integers. 655.35 is 65535 hundredths,
    // 3276.7 is 32767 tenths, 6553.5 is 65535 tenths, and 21474.83647 MHz is 2147483647 steps of
    // 10 Hz. A value is compared before it is rounded, so 2147483647.5 is already too much for an
    // ID.
    const std::vector<UnreadableFile> cases{
        {FMChannels, {"{11300},{11301}", "1,88.0", "2,1000000"}, "line 3, {11301}: 1000000 is above 655.35"},
        {FMChannels, {"{11301}", "-1"}, "line 2, {11301}: -1 is below 0"},
        {FMChannels, {"{11301}", "655.36"}, "line 2, {11301}: 655.36 is above 655.35"},
        {RoamingChannels, {"{11901}", "438.5", "50000"}, "line 3, {11901}: 50000 is above 21474.83647"},
        {RoamingChannels, {"{11901},{11902}", "438.5,-438.5"}, "line 2, {11902}: -438.5 is below 0"},
        {Channels, {"{20001},{20010}", "A,-1"}, "line 2, {20010}: -1 is below 0"},
        {Channels, {"{20001},{10002}", "A,30000"}, "line 2, {10002}: 30000 is above 21474.83647"},
        {Channels, {"{20001},{20034}", "A,256"}, "line 2, {20034}: 256 is above 255"},
        {Channels, {"{20001},{20045}", "A,-1"}, "line 2, {20045}: -1 is below 0"},
        {Channels, {"{20001},{20002}", "A,3276.8"}, "line 2, {20002}: 3276.8 is above 3276.7"},
        {Channels, {"{20001},{20023}", "A,-88.5"}, "line 2, {20023}: -88.5 is below 0"},
        {Channels, {"{20001},{20045}", "A,256"}, "line 2, {20045}: 256 is above 255"},
        {Channels, {"{20001},{20120}", "A,x"}, "line 2, {20120}: x is not a number"},
        {RadioIDs, {"{10101}", "2147483647.5"}, "line 2, {10101}: 2147483647.5 is above 2147483647"},
        {Contacts, {"Radio ID", "-2147483649"}, "line 2, Radio ID: -2147483649 is below -2147483648"},
        {QuickCalls, {"{30312}", "-1"}, "line 2, {30312}: -1 is below 0"},
        {HotKeys, {"{30336}", "256"}, "line 2, {30336}: 256 is above 255"},
        {TwoToneDecodes, {"{o60054}", "6553.6"}, "line 2, {o60054}: 6553.6 is above 6553.5"},
        {Aprs, {"{29934}", "40000"}, "line 2, {29934}: 40000 is above 32767"},
        {Aprs, {"{29916}", "16777216"}, "line 2, {29916}: 16777216 is above 16777215"},
        {Aprs, {"{29905}", "-1"}, "line 2, {29905}: -1 is below 0"},
        {PositionZones, {"{22001}", "256"}, "line 2, {22001}: 256 is above 255"},
        {PositionZones, {"{22010}({39070})", "65536"}, "line 2, {22010}({39070}): 65536 is above 65535"},
        {OptionalSettings, {"Beep", "256"}, "line 2, Beep: 256 is above 255"},
        {OptionalSettings, {"TOT", "-1"}, "line 2, TOT: -1 is below 0"},
        {OptionalSettings, {"VfoScanFreq0", "1e39"}, "line 2, VfoScanFreq0: 1e39 is above 21474.83647"},
        {Channels, {"{10000},{20001}", "1,A", "0,B"}, "line 3, {10000}: 0 is below 1"},
        // The header is line 1; a line break in quotes and an empty line count as a text editor counts them.
        {Messages, {"{11200},{11204}", "1,\"Two\nlines\"", "", "0,x"}, "line 5, {11200}: 0 is below 1"},
        // The line is that of the cell, below the break in an earlier cell of its row.
        {Messages, {"{11204},{11200}", "\"Two\nlines\",0"}, "line 3, {11200}: 0 is below 1"},
    };
    expectEachUnreadable(cases, std::array<QString, 1>{"\r\n"});
    // Outside the broadcast band too, an FM frequency is stored as it stands.
    load(FMChannels, {"{11301}", "0", "50.5", "655.35"});
    // Reads the lowest value, one in between and the highest. Zero is a frequency like the others
    // here and does not leave its row empty.
    EXPECT_THAT((std::array{data.FMDadas[0].RxFre, data.FMDadas[1].RxFre, data.FMDadas[2].RxFre}),
                ElementsAre(0, 50.5, 655.35));
    // The limit itself is still accepted, while the 50000 in the cases above is not.
    load(RoamingChannels, {"{11901}", "21474.83647"});
}

/// A cell of a number column that holds no number is not taken for an empty one: a word of another column
/// or a number that a spreadsheet wrote in its own way would be lost without a word.
TEST_F(CsvCells, ATextThatIsNoNumberIsRefusedWithItsLineAndColumn)
{
    // A word passes only in a column that knows it: {20085} is refused under {20045}, although
    // {20050} is read there below. In a list cell one bad member refuses the whole cell, and the
    // message repeats it in full, as with 145.5|x.
    const std::vector<UnreadableFile> cases{
        {Channels, {"{20001},{20010}", "A,{20053}"}, "line 2, {20010}: {20053} is not a number"},
        {Channels,
         {"{20001},{20010},{10002}", "A,145.5,{20053}"},
         "line 2, {10002}: {20053} is not a number"},
        {Channels, {"{20001},{20010}", "A,\"145,5 MHz\""}, "line 2, {20010}: 145,5 MHz is not a number"},
        {Channels, {"{20001},{20023}", "A,whatever"}, "line 2, {20023}: whatever is not a number"},
        {Channels, {"{20001},{20034}", "A,x"}, "line 2, {20034}: x is not a number"},
        {Channels, {"{20001},{20045}", "A,{20085}"}, "line 2, {20045}: {20085} is not a number"},
        {Channels, {"{20001},{20030}", "A,x"}, "line 2, {20030}: x is not a number"},
        {Channels, {"{20001},{20134}", "A,x"}, "line 2, {20134}: x is not a number"},
        {Channels, {"{20001},{20002}", "A,x"}, "line 2, {20002}: x is not a number"},
        {FMChannels, {"{11301}", "88.1", "FM"}, "line 3, {11301}: FM is not a number"},
        // Only a real number reads a decimal comma.
        {Contacts, {"Radio ID", "\"12,5\""}, "line 2, Radio ID: 12,5 is not a number"},
        {RadioIDs, {"{10101}", "x"}, "line 2, {10101}: x is not a number"},
        {ContactDatabase, {"{10501}", "1", "x"}, "line 3, {10501}: x is not a number"},
        {TwoToneCodes, {"{o60054},{o60055}", "1000,x"}, "line 2, {o60055}: x is not a number"},
        {FiveToneCodes, {"{o60079},{o60080}", "123,long"}, "line 2, {o60080}: long is not a number"},
        // A code that is no number stands as written only where it fits its field.
        {FiveToneDecodes, {"{30821}", "12345A78"}, "line 2, {30821}: 12345A78 is not a number"},
        {DtmfDecodes, {"{30711}", "12AB"}, "line 2, {30711}: 12AB is not a number"},
        {QuickCalls, {"{30312}", "x"}, "line 2, {30312}: x is not a number"},
        {HotKeys, {"{30336}", "x"}, "line 2, {30336}: x is not a number"},
        {RoamingChannels, {"{11901},{11903}", "438.5,x"}, "line 2, {11903}: x is not a number"},
        {PositionZones, {"{22001}", "none"}, "line 2, {22001}: none is not a number"},
        {OptionalSettings, {"TOT", "none"}, "line 2, TOT: none is not a number"},
        {AESKeys, {"id", "x"}, "line 2, id: x is not a number"},
        {Zones,
         {"{20211},{20202},{20202} {99014}", "A,B,145.5|x"},
         "line 2, {20202} {99014}: 145.5|x is not a number"},
        {GroupLists, {"{11503},{11503} {20510}", "A,x"}, "line 2, {11503} {20510}: x is not a number"},
    };
    expectEachUnreadable(cases);
    // The words of a number column, and an empty cell, still read.
    load(Channels, {"{20001},{20045},{20030}", "A,{20050},"});
    // The word {20050} stands for 0 in this column, and the empty cell beside it leaves the code
    // at 0.
    EXPECT_EQ(data.ChannelDadas[0].EMG_Key, 0);
    EXPECT_EQ(data.ChannelDadas[0].DTMFCode, 0);
    load(QuickCalls, {"{30312}", "{30350}"});
    EXPECT_EQ(data.Head.OneKeyData.Q_Call[0].Call_ID, 0);
    load(RoamingChannels, {"{11901},{11903}", "438.5,{11912}"});
    // The word {11912} is kept as 16, one above the colour codes 0 to 15.
    EXPECT_EQ(data.Wander_CHs[0].CC, 16);
}

/// A spreadsheet of a locale with a decimal comma writes real numbers with a comma.
TEST_F(CsvCells, ARealNumberReadsADecimalComma)
{
    // The cells with a comma stand in quotes, since a bare comma would begin a new cell. The
    // fourth tone has a blank before its quote, which must not spoil the cell.
    for (const QString& end : LineEnds) {
        SCOPED_TRACE(end.toUtf8().toHex().constData());
        // After the first round, the channel is read again over the same one of the list that it replaces.
        const ImportResult result = import({
            file(Channels,
                 {"{20001},{20010},{10002},{20023},{20002}", "A,\"145,5\",\"145,6\",\"88,5\", \"88,6\""},
                 end),
            file(FMChannels, {"{11301}", "\"88,1\""}, end),
            file(ScanLists, {"{20301},{20303},{2407}", "A,,\"2,5\""}, end),
            file(TwoToneCodes, {"{o60054},{o60055}", "\"1000,5\",\"1200,5\""}, end),
            file(TwoToneDecodes, {"{o60054}", "\"1000,5\""}, end),
            file(RoamingChannels, {"{11901},{11902}", "\"438,5\",\"430,5\""}, end),
            file(Aprs, {"{29905}", "\"144,39\""}, end),
            file(OptionalSettings, {"VfoScanFreq0", "\"430,5\""}, end),
            // Whole minutes are written with a fraction, which such a spreadsheet gives back with a comma.
            file(PositionZones, {"{22003}", "\"07,00\""}, end),
        });
        EXPECT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
        const CHData& channel = data.ChannelDadas[0];
        EXPECT_EQ(channel.RX_Fre, 145.5);
        EXPECT_EQ(channel.Dup, PlusOffset);
        // 145.6 less 145.5 is not exactly 0.1 in binary, hence the tolerance.
        EXPECT_NEAR(channel.Offset_Fre, 0.1, 1e-9);
        // 88,5 must be recognised as the tone of the table at 9, just as 88.5 is, while 88,6 goes
        // to Define_CTCSS as 886.
        EXPECT_EQ((std::array{channel.Dec_Type, channel.Dec_CTCSS}),
                  (std::array<std::int16_t, 2>{CtcssTone, 9}));
        EXPECT_EQ(channel.Define_CTCSS, 886);
        EXPECT_TRUE(data.FMDadas.used(0) && data.FMDadas[0].RxFre == 88.1);
        // This time is kept in tenths, so 2,5 becomes 25.
        EXPECT_EQ(data.Scans[0].ScanSet.Scn_LookBackTimeA, 25);
        EXPECT_THAT((std::array{data.Head.Tone2Data.Inf[0].FirstTone, data.Head.Tone2Data.Inf[0].SecondTone,
                                data.Tone2_Decodes[0].FirstTone}),
                    ElementsAre(1000.5, 1200.5, 1000.5));
        EXPECT_THAT((std::array{data.Wander_CHs[0].RX_Freq, data.Wander_CHs[0].TX_Freq}),
                    ElementsAre(438.5, 430.5));
        EXPECT_EQ(data.APRSData.AprsTxFreq, 144.39);
        EXPECT_EQ(data.Head.OptionData.VfoScanFreq[0], 430.5F);
        EXPECT_EQ(data.ZoneBars[0].LatiMinInt, 7);
    }
}

// An ID is stored as the list gives it, within 32 bits, also where a data file cannot keep it.
TEST_F(CsvCells, AnIDIsTakenAsItStands)
{
    // Collects the IDs of the used entries in table order. Comparing the whole vector therefore
    // also checks that no row was dropped and that the order of the file was kept.
    const auto codes = [](const auto& table) {
        std::vector<std::int32_t> used;
        table.forEachUsed([&](int, const auto& record) { used.push_back(record.Code); });
        return used;
    };
    const QStringList ids{"0", "99999999", "-1", "2147483647", "-2147483648", "1234.5", "1235.5"};
    // 1234.5 and 1235.5 both lie halfway and go to the even neighbour, 1234 and 1236. The lowest
    // value is written as a subtraction because 2147483648 does not fit an int, so that its
    // negation would have a wider type.
    const std::vector<std::int32_t> stored{0, 99999999, -1, 2147483647, -2147483647 - 1, 1234, 1236};
    load(RadioIDs, QStringList{"{10101}"} + ids);
    EXPECT_EQ(codes(data.Person), stored);
    load(Contacts, QStringList{"Radio ID"} + ids);
    EXPECT_EQ(codes(data.Contacts), stored);
    load(ContactDatabase, QStringList{"{10501}"} + ids);
    EXPECT_EQ(codes(data.RX_Contacts), stored);
}

TEST_F(CsvCells, AnIDMakesARowUsed)
{
    // The ID alone decides whether a row is used. An ID of 0 counts, while the third row has a
    // name but no ID and stays unused. It still takes up its place, so the row after it lands at 3
    // and not at 2.
    load(Contacts, {"{10501},{10503},{10509}", "0,Zero", "16777215,A name of twenty chars,Online Tips",
                    ",None", "1234.5,"});
    EXPECT_TRUE(data.Contacts.used(0) && data.Contacts.used(1) && !data.Contacts.used(2) &&
                data.Contacts.used(3));
    // The file has no columns for the call type and the city, so a new contact is a private call
    // without a city.
    EXPECT_EQ(data.Contacts[0].Call_Type, PrivateCall);
    EXPECT_EQ(data.Contacts[0].City.text(), "");
    // The name field keeps 16 characters, and the cut falls right after "twenty".
    EXPECT_EQ(data.Contacts[1].Name.text(), "A name of twenty");
    EXPECT_EQ(data.Contacts[1].Ring, 2);
    EXPECT_EQ(data.Contacts[3].Code, 1234);
}

TEST_F(CsvCells, ACodeCountsTheCharactersThatItKeeps)
{
    // The codes are longer than their fields, and the stored length must be that of the shortened
    // code: 14, 16 and 40, not 20, 20 and 300. A length beyond the field would count characters
    // that are not there.
    load(AddressBook, {"{10401}", QString(20, u'1')});
    load(DtmfCodes, {"{1602}", QString(20, u'1'), "12*#"});
    load(FiveToneCodes, {"{o60079}", QString(300, u'1')});
    EXPECT_EQ(data.CBs[0].Num, 14);
    EXPECT_EQ(data.Head.DTMFData.EncInfo[0].Length, 16);
    // The keys * and # are kept as written and not turned into letters.
    EXPECT_EQ(data.Head.DTMFData.EncInfo[1].Code.text(), "12*#");
    EXPECT_EQ(data.Head.Tone5Data.Info[0].ToneCount, 40);
}

TEST_F(CsvCells, SignallingValuesAreHeldToTheirRangesAndPadded)
{
    // The tone length is held to 30 to 100: 25 is raised to 30 and 500 lowered to 100, while an
    // empty cell gives 70. An empty tone set gives 0.
    load(FiveToneCodes, {"{o60079},{o60061},{o60080}", "1,{3102},25", "2,,500", "3,EEA,"});
    const auto& fiveTone = data.Head.Tone5Data.Info;
    EXPECT_THAT((std::array{fiveTone[0].ToneSet, fiveTone[1].ToneSet, fiveTone[2].ToneSet}),
                ElementsAre(15, 0, 9));
    EXPECT_THAT((std::array{fiveTone[0].ToneLong, fiveTone[1].ToneLong, fiveTone[2].ToneLong}),
                ElementsAre(30, 100, 70));

    // Both tones are held to 288 to 3106, so 5000 and 0 move to the nearer end. The second row has
    // no first tone, and its 400 alone does not make it a used entry.
    load(TwoToneCodes, {"{o60054},{o60055}", "5000,0", ",400"});
    const auto& twoTone = data.Head.Tone2Data.Inf;
    EXPECT_THAT((std::array{twoTone[0].FirstTone, twoTone[0].SecondTone}), ElementsAre(3106, 288));
    EXPECT_FALSE(isUsed(twoTone[1]));

    // Every digit of a code that fits is a tone, a leading zero too.
    const std::vector<std::pair<QString, QString>> codes{
        {"7", "007"},           {"07", "007"},           {"12.5", "012"},     {"0123", "0123"},
        {"0000001", "0000001"}, {"12345678", "1234567"}, {"00000001", "001"}, {" ", ""},
        {"A1", "A1"},           {"12A4567", "12A4567"}};
    QStringList lines{"{30821}"};
    for (const auto& [cell, stored] : codes)
        lines << cell;
    // The expected texts follow three rules. A number is padded with zeros to three digits, so 7
    // gives 007. Digits that fit the seven places stand as written, as 0123 does. Eight digits do
    // not fit: 12345678 loses its last one, while 00000001 is read as the number 1 and becomes
    // 001. A code with letters is not padded, so A1 stays.
    load(FiveToneDecodes, lines);
    for (int row = 0; const auto& [cell, stored] : codes) {
        // `used()` gives a null pointer for an unused entry, which is then compared as an empty
        // text. That is the result expected for the blank cell.
        const Tone5DecodeData* entry = data.Tone5_Decodes.used(row++);
        EXPECT_EQ(entry ? entry->UncodeTones.text() : QString(), stored) << qPrintable(cell);
    }
}

/// A cell of a column of words that is none of them is not taken for the column's first word: a typo would
/// change the channel without a word.
TEST_F(CsvCells, AWordThatIsNoneOfItsColumnsTextsIsRefusedWithItsLineAndColumn)
{
    // The message lists the words that the column accepts, in this order, so this list has to
    // follow the column's own.
    const QStringList types{"{20053}", "{20054}", "{20055}", "{20056}"};
    expectEachUnreadable(
        {{Channels,
          {"{20001},{20020}", "A,{20053}", "B,Analgo"},
          "line 3, {20020}: Analgo is none of the texts of this column: \"" + types.join("\", \"") + u'"'}});
    // The comparison is exact. "eea" differs from the accepted "EEA" by case alone, and "Alway"
    // and "Onn" are near misses. A number such as 3 does not pass either where the column has
    // words.
    const std::vector<std::tuple<CsvListKind, QString, QString>> words{
        {Channels, "{20001},{20021}", "A,{20053}"},       {Channels, "{20001},Busy Lock/{20081}", "A,Alway"},
        {Channels, "{20001},{20025} {20521}", "A,Group"}, {Channels, "{20001},{20035}", "A,3"},
        {Contacts, "Radio ID,{10509}", "1,Rings"},        {FMChannels, "{11301},{11302}", "88.1,Yes"},
        {FiveToneCodes, "{o60079},{o60061}", "123,eea"},  {ScanLists, "{20301},{20303},{2402}", "A,B,Onn"},
        {HotKeys, "{30330},{30332}", "1,Menu"},           {RoamingChannels, "{11901},{11904}", "438.5,3"},
    };
    for (const QString& end : LineEnds) {
        for (const auto& [kind, titles, cells] : words) {
            SCOPED_TRACE(qPrintable(worded(titles) + " " + end.toUtf8().toHex()));
            expectRefused(file(kind, {titles, cells}, end), Unreadable);
        }
    }
}

/// An empty cell of words keeps what the row holds, here the same channel of the list being replaced.
TEST_F(CsvCells, AnEmptyWordCellKeepsTheField)
{
    // The channel stands at 0 and has the name and the frequency of the row, so the row is read
    // over it. Its power and width are set here so that the empty cells have something to keep.
    CHData& home = putChannel(data, 0, "Home", 145.5, AnalogChannel);
    home.Power = 3;
    home.WN = 1;
    load(Channels, {"{20001},{20010},{20020},{20021},{20022}", "Home,145.5,,,"});
    EXPECT_THAT((std::array{data.ChannelDadas[0].Type, data.ChannelDadas[0].Power, data.ChannelDadas[0].WN}),
                ElementsAre(AnalogChannel, 3, 1));
    load(RoamingChannels, {"{11901},{11904}", "438.5,"});
    // No earlier roaming channel is set here, so the value kept is the one in a new data set.
    EXPECT_EQ(data.Wander_CHs[0].Slot, newDataSet().Wander_CHs[0].Slot);
}

/// Each note of an import that names a cell: its list, row and column, the cell and what the field kept.
QString becomesLine(CsvListKind kind, int row, const QString& title, const QString& cell, const QString& kept)
{
    // A text above 40 characters is shortened with an ellipsis. The cell shows its beginning, by
    // which a user finds it in the file, and the kept value shows its end, where the cut is.
    const auto shown = [](const QString& text, bool end) {
        constexpr int Shown = 40;
        return text.size() <= Shown ? text : end ? u'…' + text.right(Shown) : text.left(Shown) + u'…';
    };
    // The caption is that of a menu entry and can hold an `&` for the shortcut key, which a note
    // leaves out. Title and cell go through `worded()`, but the kept value is expected as it is.
    return QString("%1, row %2, %3: %4 becomes %5")
        .arg(listCaption(kind).remove(u'&'))
        .arg(row)
        .arg(worded(title), shown(worded(cell), false), shown(kept, true));
}

TEST_F(CsvCells, EveryCutAndEveryValueMovedToALimitIsNamed)
{
    // 64 characters, which is what the key field keeps, so the six F added in the file are the
    // part cut off.
    const QString key = QString("0123456789ABCDEF").repeated(4);
    const QString message = QString("Meet at the club").repeated(13); // 208 characters
    // 200 characters, but the field breaks the line with two.
    const QString twoLines = QString(99, u'a') + u'\n' + QString(100, u'b');
    for (const QString& end : LineEnds) {
        SCOPED_TRACE(end.toUtf8().toHex().constData());
        data.ChannelDadas.clear(); // else the row is read again over the channel of the round before
        const ImportResult result = import({
            file(Channels,
                 {"{20001},{10002},{20010},{20023},{20024},{20002},{20134}",
                  "A,145.6,145.5,88.6,D089N,120.1,9"},
                 end),
            file(Messages, {"{11204}", message, u'"' + twoLines + u'"'}, end),
            file(FiveToneCodes, {"{o60079},{o60080}", "123,25", "456,500"}, end),
            file(TwoToneCodes, {"{o60054},{o60055}", "\"5000,5\",0"}, end),
            file(AESKeys, {"id,aeskey", "1," + key + "FFFFFF"}, end),
            file(ARC4Keys, {"id,arc4key", "1,0123456789AB"}, end),
        });
        ASSERT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
        const QString cuts = worded("{29238}");
        const QString replaced = worded("{29261}");
        // There is one note for each file that had something to tell, in the order of the files: a
        // heading and then a line for each cell. The 88.6 becomes 120.1 because both directions
        // share one defined tone. The first message is cut to 200 characters and ends in "Meet at
        // ", whose last blank goes too, hence `trimmed()`. The second counts 201 with its break as
        // two, and loses one.
        const QStringList expected{
            QStringList{replaced, becomesLine(Channels, 1, "{20023}", "88.6", "120.1"),
                        becomesLine(Channels, 1, "{20024}", "D089N", "D000N"),
                        becomesLine(Channels, 1, "{20134}", "9", "1")}
                .join(u'\n'),
            QStringList{cuts, becomesLine(Messages, 1, "{11204}", message, message.left(200).trimmed()),
                        becomesLine(Messages, 2, "{11204}", twoLines, twoLines.chopped(1))}
                .join(u'\n'),
            QStringList{replaced, becomesLine(FiveToneCodes, 1, "{o60080}", "25", "30"),
                        becomesLine(FiveToneCodes, 2, "{o60080}", "500", "100")}
                .join(u'\n'),
            QStringList{replaced, becomesLine(TwoToneCodes, 1, "{o60054}", "5000,5", "3106.0"),
                        becomesLine(TwoToneCodes, 1, "{o60055}", "0", "288.0")}
                .join(u'\n'),
            QStringList{cuts, becomesLine(AESKeys, 1, "aeskey", key + "FFFFFF", key)}.join(u'\n'),
            QStringList{cuts, becomesLine(ARC4Keys, 1, "arc4key", "0123456789AB", "0123456789")}.join(u'\n'),
        };
        EXPECT_THAT(result.notes, ElementsAreArray(expected));
    }
}

/// A text is held to the bytes that its field keeps in the code page in use, and is never cut inside a
/// character. A character that the code page lacks takes one byte and is kept: the save names it.
TEST_F(CsvCells, ATextIsHeldToTheBytesOfItsFieldInTheCodePageInUse)
{
    // 18 bytes in code page 936, for a field of 16.
    const QString nine = QStringView(u"中文频道名称九个字").toString();
    // The emoji takes two UTF-16 units, which would be the 16th and 17th of a field of 16. Keeping
    // one of them would leave half a character, so the expected name stops after the 15 letters in
    // both code pages.
    const QString emoji = "ABCDEFGHIJKLMNO" + QString::fromUcs4(U"\U0001F600"); // 15 letters and two halves
    const QString message = QString(150, u'信'); // 300 bytes in code page 936, for a field of 200
    // The field breaks the line with CR LF, which ends beyond it: a lone CR would end the export's line.
    const QString brokenAtTheEnd = QString(199, u'a') + "\nb";
    // With this mark the files are read as UTF-8, so the same text arrives in both rounds and the
    // code page affects only how many bytes it takes up.
    const QByteArray utf8Mark = "\xEF\xBB\xBF";
    for (const int codePage : {CodePage::Western, CodePage::SimplifiedChinese}) {
        SCOPED_TRACE(codePage);
        setAnsiCodePage(codePage);
        data.ChannelDadas.clear();
        const ImportResult result = import({
            rawFile(Channels,
                    utf8Mark +
                        worded("{20001},{20010}\r\n" + nine + ",145.5\r\n" + emoji + ",145.6\r\n").toUtf8()),
            rawFile(Messages,
                    utf8Mark + worded("{11204}\n" + message + "\n\"" + brokenAtTheEnd + "\"\n").toUtf8()),
        });
        ASSERT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
        const QString cuts = worded("{29238}");
        // The emoji and the line break are cut in both code pages. The break would take places 200
        // and 201, so it goes as a whole, together with the b behind it, and 199 letters remain.
        const QString cutEmoji = becomesLine(Channels, 2, "{20001}", emoji, emoji.first(15));
        const QString cutBreak =
            becomesLine(Messages, 2, "{11204}", brokenAtTheEnd, brokenAtTheEnd.first(199));
        const bool chinese = codePage == CodePage::SimplifiedChinese;
        // In the Western page each Chinese character counts as one byte, so nine fit a name and
        // 150 fit a message, and there is no note for them. In page 936 they count two bytes:
        // eight characters fill the 16 bytes of the name and 100 fill the 200 bytes of the
        // message.
        const QStringList expected =
            chinese
                ? QStringList{QStringList{cuts, becomesLine(Channels, 1, "{20001}", nine, nine.first(8)),
                                          cutEmoji}
                                  .join(u'\n'),
                              QStringList{cuts,
                                          becomesLine(Messages, 1, "{11204}", message, message.first(100)),
                                          cutBreak}
                                  .join(u'\n')}
                : QStringList{cuts + u'\n' + cutEmoji, cuts + u'\n' + cutBreak};
        EXPECT_THAT(result.notes, ElementsAreArray(expected));
        EXPECT_EQ(data.ChannelDadas[0].Name.text(), chinese ? nine.first(8) : nine);
        EXPECT_EQ(data.ChannelDadas[1].Name.text(), emoji.first(15));
        EXPECT_EQ(data.PreSMSs[0].Context.text(), chinese ? message.first(100) : message);
        EXPECT_EQ(data.PreSMSs[1].Context.text(), brokenAtTheEnd.first(199));
    }
}

/// A whole number, or one with more decimals than its field keeps, is rounded, a half to the even neighbour.
TEST_F(CsvCells, ANumberThatItsFieldRoundsIsNamed)
{
    for (const QString& end : LineEnds) {
        SCOPED_TRACE(end.toUtf8().toHex().constData());
        // The second round must not find the rows of the first, over which its own would be read.
        data = newDataSet();
        // So that no alarm channel or roaming zone names a channel that the files replace.
        data.ChannelDadas.clear();
        data.RomaZones.clear();
        const ImportResult result = import({
            file(Channels,
                 {"{20001},{20010},{20034},{20134},{20002}", "A,145.5,7.5,2.5,\"120,25\"",
                  "B,145.5,7,2,120.2"},
                 end),
            file(PositionZones, {"{22002},{22003}", "5,6.49"}, end),
            file(RoamingChannels, {"{11901},{11903}", "438.5,2.5", "438.5,0.3e1"}, end),
        });
        ASSERT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
        const QString replaced = worded("{29261}");
        // Only the first row of channels is named, since the numbers of the second are whole or
        // fit their fields. 120,25 is 1202.5 tenths and goes to the even 1202, and 7.5 goes to 8.
        // The 0.3e1 of the roaming list is exactly 3, so its unusual spelling alone gives no note.
        EXPECT_THAT(result.notes,
                    ElementsAre(QStringList{replaced, becomesLine(Channels, 1, "{20034}", "7.5", "8"),
                                            becomesLine(Channels, 1, "{20134}", "2.5", "3"),
                                            becomesLine(Channels, 1, "{20002}", "120,25", "120.2")}
                                    .join(u'\n'),
                                replaced + u'\n' + becomesLine(PositionZones, 1, "{22003}", "6.49", "6"),
                                replaced + u'\n' + becomesLine(RoamingChannels, 1, "{11903}", "2.5", "2")));
        EXPECT_EQ(data.ChannelDadas[0].CC, 8);
        // The note says 3 and the field holds 2, because the cell counts from 1: 2.5 less 1 is
        // 1.5, which rounds to 2.
        EXPECT_EQ(data.ChannelDadas[0].DigiAprsUpNum, 2);
        EXPECT_EQ(data.ChannelDadas[0].Define_CTCSS, 1202);
        EXPECT_EQ(data.ZoneBars[0].LatiMinInt, 6);
        EXPECT_EQ(data.Wander_CHs[1].CC, 3);
    }
}

/// A data file may hold a colour code above 16, which the word for none does not stand for.
TEST_F(CsvCells, ARoamingColourCodeReadsBackWhateverItIs)
{
    // The codes stand on both sides of 16, the value that has a word: 15 and 17 are its
    // neighbours, and 0 and 255 the ends of a byte.
    const std::array<std::uint8_t, 5> codes{0, 15, 16, 17, 255};
    for (int row = 0; const std::uint8_t code : codes)
        putRoamingChannel(data, row++, "Peak", 438.5).CC = code;
    const QByteArray written = exported(RoamingChannels);
    EXPECT_TRUE(written.contains("\"17\"") && written.contains("\"255\""));
    // The export is in the code page in use, so the word must be encoded in the same way before it
    // is looked for in the bytes.
    EXPECT_TRUE(written.contains(ansiCodePage().encode(worded("\"{11912}\""))));
    // Emptied so that the codes compared below can come only from the file.
    data.Wander_CHs.clear();
    const ImportResult result = import({rawFile(RoamingChannels, written)});
    EXPECT_TRUE(result.complete && result.notes.isEmpty()) << qPrintable(result.notes.join("; "));
    for (int row = 0; const std::uint8_t code : codes)
        EXPECT_EQ(data.Wander_CHs[row++].CC, code);
}

/// A data file keeps a decode code of any characters, and so does the program's own list.
TEST_F(CsvCells, ADecodeCodeWithLettersReadsBackAsItWasWritten)
{
    // The entries stand at 2 and 3 with unused ones before them, so their place has to come back
    // from the file as well as their code.
    DTMFDecodeData& dtmf = data.DTMF_Decodes.edit(2) = {.Valid = 1, .UncodeAck = 1};
    dtmf.ID = u"12A";
    dtmf.Name = u"Gate";
    Tone5DecodeData& fiveTone = data.Tone5_Decodes.edit(3) = {.Valid = 1, .UncodeToneLong = 70};
    fiveTone.UncodeTones = u"1B3";
    const DataSet original = data;
    const QByteArray dtmfFile = exported(DtmfDecodes);
    const QByteArray fiveToneFile = exported(FiveToneDecodes);
    EXPECT_TRUE(dtmfFile.contains("\"12A\"") && fiveToneFile.contains("\"1B3\""));

    data.DTMF_Decodes.clear();
    data.Tone5_Decodes.clear();
    EXPECT_TRUE(import({rawFile(DtmfDecodes, dtmfFile), rawFile(FiveToneDecodes, fiveToneFile)}).complete)
        << qPrintable(messenger.told.join("; "));
    // The pointer is tested before it is followed, so a lost entry fails the test and does not
    // crash it.
    EXPECT_TRUE(data.DTMF_Decodes.used(2) && *data.DTMF_Decodes.used(2) == original.DTMF_Decodes[2]);
    EXPECT_TRUE(data.Tone5_Decodes.used(3) && *data.Tone5_Decodes.used(3) == original.Tone5_Decodes[3]);
}

/// A decode code is digits. A number written otherwise becomes the code that it rounds to, which the import
/// names, and its export reads back as it; a number below 0 is no code.
TEST_F(CsvCells, ADecodeCodeWrittenAsAnotherNumberIsNamedAndANegativeOneRefused)
{
    // One cell of a decode list, the code that it must become, and whether the import has to name
    // the change.
    struct Code {
        CsvListKind kind;
        QString cell, stored;
        bool named;
    };
    // Padding with zeros is not a change worth a note, so 7 becomes 007 silently, but +5 and 1e3
    // are numbers in another form and are named. 1.5 and 2.5 both round to the even 2. -0.4 rounds
    // to 0 and is accepted. 1234 is cut to three digits for DTMF, whereas five-tone codes have
    // room for seven.
    const std::vector<Code> codes{
        {DtmfDecodes, "1.5", "002", true},        {DtmfDecodes, "2.5", "002", true},
        {DtmfDecodes, "7", "007", false},         {DtmfDecodes, "-0.4", "000", true},
        {DtmfDecodes, "+5", "005", true},         {DtmfDecodes, "1234", "123", true},
        {FiveToneDecodes, "1.5", "002", true},    {FiveToneDecodes, "1e3", "1000", true},
        {FiveToneDecodes, "0123", "0123", false}, {FiveToneDecodes, "00000001", "001", true},
        {FiveToneDecodes, "12A", "12A", false},   {FiveToneDecodes, "07", "007", false},
    };
    for (const CsvListKind kind : {DtmfDecodes, FiveToneDecodes}) {
        SCOPED_TRACE(int(kind));
        const QString title = kind == DtmfDecodes ? "{30711}" : "{30821}";
        QStringList lines{title};
        QStringList named{worded("{29261}")};
        // The row counts the cells of the current kind alone, because the table mixes both kinds
        // and the notes number the rows of one file.
        for (int row = 1; const Code& code : codes) {
            if (code.kind != kind)
                continue;
            lines << code.cell;
            if (code.named)
                named << becomesLine(kind, row, title, code.cell, code.stored);
            ++row;
        }
        const ImportResult result = import({file(kind, lines)});
        ASSERT_TRUE(result.complete) << qPrintable(messenger.told.join("; "));
        // All changes of a file come in a single note, so a cell named without need fails this as
        // surely as a missing one.
        EXPECT_THAT(result.notes, ElementsAre(named.join(u'\n')));
        for (int row = 0; const Code& code : codes) {
            if (code.kind == kind) {
                EXPECT_EQ(kind == DtmfDecodes ? data.DTMF_Decodes[row].ID.text()
                                              : data.Tone5_Decodes[row].UncodeTones.text(),
                          code.stored)
                    << qPrintable(code.cell);
                ++row;
            }
        }
        // The codes as stored must be in a form that the import takes without a change, so a
        // second round trip gives no notes and the same data.
        const DataSet stored = data;
        const ImportResult again = import({rawFile(kind, exported(kind))});
        EXPECT_TRUE(again.complete && again.notes.isEmpty()) << qPrintable(again.notes.join("; "));
        EXPECT_TRUE(data == stored);
    }
    // The lower limit applies to the rounded value: -0.6 would round to -1 and is refused, whereas
    // the -0.4 above rounds to 0.
    expectEachUnreadable({{DtmfDecodes, {"{30711}", "005", "-1"}, "line 3, {30711}: -1 is below 0"},
                          {FiveToneDecodes, {"{30821}", "-0.6"}, "line 2, {30821}: -0.6 is below 0"}});
}

TEST_F(CsvCells, SettingsWithoutAColumnStay)
{
    data.APRSData.AprsAltitude = 900;
    data.APRSData.GateAddEx = u"WIDE2-2";
    data.Head.OptionData.DigiMoniSlot = 1;
    data.OptionExData.FixPosSel = 3;
    // Copied after the four fields are set, so the comparison at the end shows that they, and all
    // others without a column, are as they were.
    DataSet expected = data;
    // The settings are one record, so the second row with its 13 is not taken. The call sign is
    // cut to six characters.
    load(Aprs, {"LatiDegree,{29907}", "12,LONGCALL", "13,"});
    // Blanks around a title do not matter, so " PF4 " is found and sets PF[3], as the titles count
    // from 1. The 7 under "beep" is not expected in Beep, which has a capital letter. The empty
    // TOT cell keeps its value, and 2.5 rounds to 2.
    load(OptionalSettings, {" PF4 ,beep,TOT,WxAlarm", "9,7,,2.5"});
    expected.APRSData.LatiDegree = 12;
    expected.APRSData.SourceAdd = u"LONGCA";
    expected.Head.OptionData.PF[3] = 9;
    expected.OptionExData.WxAlarm = 2;
    EXPECT_TRUE(data == expected);
}

TEST_F(CsvCells, NothingOfTheOldListOrOfAnEarlierImportRemains)
{
    data = sampleDataSet();
    load(AESKeys, {"id,aeskey", "1,AA", "2,BB"});
    // This file has fewer rows and no key column. The second key must be gone, and the first must
    // not show the AA that the import before gave it.
    load(AESKeys, {"id", "3"});
    EXPECT_EQ(data.AESKeys.usedCount(), 1);
    EXPECT_EQ(data.AESKeys[0].aeskey.text(), "0");

    load(ScanLists, {"{20301},{20303}", "New,Home"});
    // The file has no column for this time, so 30 is what a new scan list starts with.
    EXPECT_EQ(data.Scans[0].ScanSet.Scn_LookBackTimeB, 30);
    // A row of blank cells must not keep the old position zone. It leaves an empty entry, whose
    // zone is 255 and not 0.
    load(PositionZones, {"{22000},{22001}", " , "});
    EXPECT_TRUE(data.ZoneBars[0] == ZoneBarsData{.Zone = 255});
    // Blanks in front of a name are part of it, unlike those around a number. Without a column for
    // the transmit frequency it is 0 and not the old value.
    load(RoamingChannels, {"{11901},{11905}", "438,  Blanks"});
    EXPECT_EQ(data.Wander_CHs[0].WCName.text(), "  Blanks");
    EXPECT_EQ(data.Wander_CHs[0].TX_Freq, 0);

    for (const CsvListKind kind :
         {RadioIDs, Contacts, FMChannels, DtmfDecodes, RoamingZones, RoamingChannels}) {
        // Exporting first gives a header that the import surely knows. The file is then cut after
        // its first line break, which leaves a list without rows.
        const QByteArray full = exported(kind);
        const QByteArray header = full.first(full.indexOf('\n') + 1);
        EXPECT_TRUE(import({rawFile(kind, header)}).complete);
        // Importing a list without rows is allowed and empties it, so the next export has the same
        // header and nothing else.
        EXPECT_EQ(exported(kind), header);
    }
    // The FM list was emptied in the loop, but the entry at FMVfoRow must still hold a frequency,
    // 88.
    EXPECT_EQ(data.FMDadas[FMVfoRow].RxFre, 88);
}

} // namespace
} // namespace radio::test
