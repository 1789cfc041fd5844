/*
 * Checks how received reports become table cells, CSV text and a data file. station() builds one
 * report with known raw texts, and cells() sends it through reportGrids() and returns the row it
 * lands in, so the grid tests compare finished cell texts in both unit systems. The export tests
 * feed hand-made grids to reportsAsCsv(); the file tests save reports, compare the bytes with a
 * layout put together here, and load them back.
 */
#include "aprs/report_export.h"
#include "aprs/report_file.h"
#include "aprs/symbol_names.h"
#include "support/program_folders.h"

#include <QScopeGuard>

namespace radio::test {
namespace {

AprsStationData station(int kind)
{
    AprsStationData s{
        .Valid = 1, .SSID = 9, .InfoByte = 7, .SymbolCode = '>', .Direction = 90, .Distance = 1500};
    s.CallSign = u"ABC";
    s.PercentText = u"87";
    s.SymbolTable = '/';
    s.TemperatureText = u"-12";
    s.TimeText = u"2024-3-2 14:3:5";
    for (int i = 0; i < 4; ++i)
        s.PathItem[i] = QString("P%1").arg(i);
    s.InfoText = u"Hi";
    s.CourseText = u"088";
    s.SpeedText = u"010";
    s.AltitudeText = u"100";
    s.LatitudeText = u"4903.50N";
    s.LongitudeText = u"07201.75W";
    s.PacketKind = kind;
    return s;
}

QStringList cells(const AprsStationData& report, Units units)
{
    return reportGrids({{report}}, units)[report.PacketKind == MessagePacket ? MessageGrid : StationGrid]
        .rows[0];
}

TEST(ReportGrids, ShowEachKindInItsUnits)
{
    EXPECT_EQ(
        cells(station(PositionPacket), Units::Metric).join('|'),
        "1|ABC-9|POSITION|2024-3-2 14:3:5     |90°|1.5Km|87%|Car|-12℃|P0|P1|P2|P3|Hi|88°|18.52Km/h|100 m|"
        "4903.50N|07201.75W");
    const auto imperial = [](int kind) {
        const QStringList row = cells(station(kind), Units::Imperial);
        return QStringList{row[1], row[2], row[5], row[13], row[15], row[16]}.join('|');
    };
    EXPECT_EQ(imperial(MessagePacket),
              "ABC-9|MESSAGE|4921.259842515feet|Hi|11.5077944802354Mph|328.083989501 feet");
    // A digital report shows the call sign filled to eight characters without the SSID, no text,
    // and feet from a factor with fewer digits.
    EXPECT_EQ(imperial(DigitalPacket),
              "ABC     |Digi Aprs|4921.259842515feet||11.5077944802354Mph|328.08399 feet");
    EXPECT_EQ(cells(station(77), Units::Metric)[2], "");

    AprsStationData near = station(StatusPacket);
    for (const auto& [metres, text] : {std::pair(0, "0m"), {999, "999m"}, {1000, "1Km"}}) {
        near.Distance = metres;
        EXPECT_EQ(cells(near, Units::Metric)[5], text);
    }
}

TEST(ReportGrids, LoseOnlyTheCellsThatAreGarbled)
{
    QStringList expected = cells(station(PositionPacket), Units::Metric);
    // The symbol, course, speed and altitude go blank and the rest of the row stays. Code 127 lies
    // past '~', the last symbol; a speed of 000 and an altitude of 0 are left blank as well.
    expected[7] = expected[14] = expected[15] = expected[16] = "";
    for (const auto& [course, speed, altitude] :
         {std::array{u"x", u"fast", u"high"}, {u"40000", u"000", u"65535"}, {u"", u"1e308", u"0"}}) {
        AprsStationData garbled = station(PositionPacket);
        garbled.SymbolCode = 127;
        garbled.CourseText = course;
        garbled.SpeedText = speed;
        garbled.AltitudeText = altitude;
        EXPECT_EQ(cells(garbled, Units::Metric), expected);
    }
}

TEST(ReportGrids, NameSymbolsOfBothTablesAndOverlays)
{
    EXPECT_EQ((QStringList{aprsSymbolName('/', '!'), aprsSymbolName('/', '~'), aprsSymbolName('\\', '!'),
                           aprsSymbolName('A', '#'), aprsSymbolName(0, '!'), aprsSymbolName('A', ' ')}
                   .join('|')),
              "Police Stn|TNC Stream Sw|Emergency|No. Digi-A||");
}

TEST(ReportExport, KeepsReceivedTextsInTheirCells)
{
    const ReportGrids grids{{{{"No.", "Text"}, {{"say \"hi\",\r\n", "bare "}}},
                             {{"not", "written"}, {{"1", "a,b"}, {"2", "\""}}},
                             {{"No.", "Weather"}, {{"1", "a\nb"}}}}};
    // The middle grid's header is left out. All cells but the last of a row are quoted; the last
    // is quoted where it holds a comma, a quote or a line break. Quotes inside a cell are doubled.
    EXPECT_EQ(reportsAsCsv(grids), "\"No.\",Text\r\n\"say \"\"hi\"\",\r\n\",bare \r\n"
                                   "\"1\",\"a,b\"\r\n\"2\",\"\"\"\"\r\n"
                                   "\"No.\",Weather\r\n\"1\",\"a\nb\"\r\n");
}

TEST(ReportExport, HandsASpreadsheetNoFormulaButKeepsSignedValues)
{
    const auto exported = [](const QString& cell) {
        const ReportGrid grid{{"Text"}, {}};
        return reportsAsCsv({grid, {{}, {{cell, cell}}}, grid}).split('\n')[1];
    };
    const auto line = [](const QString& cell) {
        return ansiCodePage().encode('"' + cell + "\"," + cell + '\r');
    };
    // Leading blanks and tabs do not hide a formula. A sign followed by more than a number and its
    // unit gets the apostrophe too: -5 m(1) does, -39.37 feet does not.
    for (const QString cell : {"=1+1", "@SUM(A1)", "+cmd|' /C x'!A0", "-1+cmd|x!A0", "-5 m(1)", " \t=A1"})
        EXPECT_EQ(exported(cell), line('\'' + cell));
    for (const QString cell : {"-12℃", "-39.37 feet", "-05", " -5", "---", "+7", "a=b", ""})
        EXPECT_EQ(exported(cell), line(cell));
}

TEST(ReportFile, HoldsEveryFieldInItsPlace)
{
    AprsWeatherData w{.Valid = 1, .SSID = 13};
    w.CallSign = u"WX";
    w.TimeText = u"now";
    w.HeadText = u"_1009055";
    w.WindDir = u"220";
    w.WindSpeed = u"004";
    w.WindGust = u"005";
    w.Temperature = u"077";
    w.Rain1h = u"001";
    w.Rain24h = u"024";
    w.RainMidnight = u"012";
    w.Humidity = u"50";
    w.Pressure = u"09900";
    const AprsReports reports{{station(StatusPacket)}, {w, w}};
    const TempProgramFolder folder;
    ASSERT_TRUE(saveAprsReports(folder.file("a.dat"), reports));

    const auto hex = QByteArray::fromHex;
    const auto padded = [](const QByteArray& text, int size) { return text.leftJustified(size, ' '); };
    // Numbers have the low byte first (dc050000 is 1500) and texts are filled with blanks to fixed
    // widths. The record is 387 bytes long.
    const QByteArray stationBytes = hex("0100") + "ABC     " + hex("09 07 3e 5a00 dc050000") + "87/-12" +
                                    padded("2024-3-2 14:3:5", 20) + "P0       P1       P2       P3       " +
                                    padded("Hi", 203) + "088  010  100   " + padded("4903.50N", 20) +
                                    padded("07201.75W", 20) + QByteArray(45, '\0') + hex("0600");
    const QByteArray weatherBytes =
        hex("0100") + "WX      \x0d" + padded("now", 20) + "_1009055" + "2200040050770010240125009900";
    // The file opens with two 32-bit counts. Both tables have room for 513 records whatever the
    // counts: 8 + 513 x 387 = 198539, and 513 x 67 more give 232910.
    QByteArray expected = (hex("01000000 02000000") + stationBytes).leftJustified(198539, '\0');
    expected = (expected + weatherBytes + weatherBytes).leftJustified(232910, '\0');
    EXPECT_TRUE(folder.read("a.dat") == expected);
    EXPECT_EQ(loadAprsReports(folder.file("a.dat")), reports);
    EXPECT_EQ(reportGrids(reports, Units::Metric)[WeatherGrid].rows[1].join('|'),
              "2|WX-13|" + padded("now", 20) + "|_1009055|220|004|005|077|001|024|012|50|09900");
}

TEST(ReportFile, CutsWideTextsAndRefusesForeignFiles)
{
    const auto restore = qScopeGuard([page = ansiCodePage().number()] { setAnsiCodePage(page); });
    setAnsiCodePage(CodePage::SimplifiedChinese);
    AprsReports reports{std::vector(MaxAprsReports, station(PositionPacket))};
    // The field has eight bytes and a Chinese character takes two in this code page, so after 1 +
    // 3 x 2 = 7 bytes a fourth one would be cut in half and is left out.
    reports.AprsStations[0].CallSign = u"A一二三四五";
    const TempProgramFolder folder;
    ASSERT_TRUE(saveAprsReports(folder.file("a.dat"), reports));
    reports.AprsStations[0].CallSign = u"A一二三";
    EXPECT_EQ(loadAprsReports(folder.file("a.dat")), reports);

    const QByteArray good = folder.read("a.dat");
    ASSERT_EQ(good.size(), 232910);
    // One byte short, a changed station count, a weather count with its top bit set, and an empty
    // file.
    for (const QByteArray& bad : {good.chopped(1), QByteArray(good).replace(0, 1, "\x02"),
                                  QByteArray(good).replace(7, 1, "\x80"), QByteArray()})
        EXPECT_FALSE(loadAprsReports(folder.write("bad.dat", bad)));
}

} // namespace
} // namespace radio::test
