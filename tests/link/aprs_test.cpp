/*
 * Checks how APRS reports are decoded from raw bytes and how they are fetched from a radio. The
 * decoding tests build records byte by byte and compare the resulting texts and numbers. The
 * download tests run a real link against a simulated radio, look at the frames sent, and inject
 * faults to see which are repeated and which end in a message. A download hands its reports to a
 * callback before it announces success.
 */
#include "link_fixture.h"

#include <QTimer>

namespace radio::test {
namespace {

/// Heard on 2 March 2024 at 14:03:05 from N0CALL-9.
QByteArray analogData(char kind)
{
    // Numbers are stored low byte first: e8 07 is 0x07e8, the year 2024. Month, day and time
    // follow in single bytes, and the kind of packet comes last. The 09 after the call sign is the
    // SSID.
    return hex("0100") + "N0CALL" + hex("09 000000 e807 03 02 0e 03 05") + kind;
}

/// From ID 0102ABCD on 31 December 2023 at 23:59:00, 10 km away at 300 degrees.
const QByteArray DigitalData = hex("0100 0102abcd e707 0c 1f 17 3b 00 000000 10270000 2c01");
// In the records this sentence follows five other bytes, which do not show up in the decoded text.
const QByteArray Sentence = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394";

// Pads with zero bytes to a fixed width. A text that fills the width has no zero at its end, and a
// longer one would not be cut.
QByteArray field(const QByteArray& text, int width)
{
    return text.leftJustified(width, '\0');
}

AprsReports build(const RawAprsReports& raw)
{
    return BuildAprsList(raw, aprsTextDecoder(u"", QLocale::c()));
}

TEST(AprsReports, TakeEveryFieldFromItsPlace)
{
    // Eight bytes hold the info byte, the symbol code '>', the direction 0x5a = 90 and the
    // distance 0x3e8 = 1000. The '/' between 87 and -12 is the symbol table. Four path entries of
    // nine bytes follow: the second fills its place completely and the third is empty.
    const QByteArray head = hex("07 3e 5a00 e8030000") + "87/-12" + field("WIDE1-1", 9) + "WIDE2-2ab" +
                            field("", 9) + field("RELAY", 9);
    const QByteArray position = head + field("088", 5) + field("036", 5) + field("1234", 6) + "4903.50N" +
                                "07201.75W" + QByteArray(50, 'x');
    // The second analog record has a kind that yields no report, so four records give three
    // stations, the analog ones first.
    const AprsReports reports = build({.analog = {{analogData(0), position},
                                                  {analogData(8), head},
                                                  {analogData(2), head + "Hello \xff there"}},
                                       .digital = {{DigitalData, "12345" + Sentence}}});
    ASSERT_EQ(reports.AprsStations.size(), 3U);
    EXPECT_TRUE(reports.AprsWeathers.empty());

    const AprsStationData& a = reports.AprsStations[0];
    EXPECT_EQ(std::tie(a.Valid, a.PacketKind, a.SSID, a.InfoByte, a.SymbolCode, a.SymbolTable, a.Direction,
                       a.Distance),
              std::tuple(1, 2, 9, 7, '>', '/', 90, 1000));
    EXPECT_EQ(a.CallSign.raw(), QStringView(u"N0CALL\0 ", 8));
    // Date and time are written without leading zeros. Of the 50 letters at the end only 45 are
    // kept.
    EXPECT_EQ(
        (QStringList{a.TimeText.text(), a.PercentText.text(), a.TemperatureText.text(), a.PathItem[0].text(),
                     a.PathItem[1].text(), a.PathItem[2].text(), a.PathItem[3].text(), a.CourseText.text(),
                     a.SpeedText.text(), a.AltitudeText.text(), a.LatitudeText.text(), a.LongitudeText.text(),
                     a.InfoText.text()}
             .join('|')),
        "2024-3-2 14:3:5|87|-12|WIDE1-1|WIDE2-2ab||RELAY|088|036|1234|4903.50N|07201.75W|" +
            QString(45, 'x'));

    const AprsStationData& message = reports.AprsStations[1];
    EXPECT_EQ(message.PacketKind, 4);
    // The byte ff ends the text, and the blank before it is cut off.
    EXPECT_EQ(message.InfoText.text(), "Hello");
    EXPECT_TRUE(message.CourseText.isEmpty());

    const AprsStationData& d = reports.AprsStations[2];
    EXPECT_EQ(std::tie(d.Valid, d.PacketKind, d.Direction, d.Distance), std::tuple(1, 0, 300, 10000));
    // Position, speed and course come out of the sentence by counting its commas, while the time
    // comes from the record and not from the sentence.
    EXPECT_EQ((QStringList{d.CallSign.text(), d.TimeText.text(), d.LatitudeText.text(),
                           d.LongitudeText.text(), d.SpeedText.text(), d.CourseText.text(), d.InfoText.text()}
                   .join('|')),
              "0102ABCD|2023-12-31 23:59:0|4807.038N|01131.000E|022.4|084.4|" + Sentence);
}

TEST(AprsReports, KeepWeatherValuesFromTheLettersOfTheComment)
{
    // The first eight characters are the head, so c111 and s222 there are no wind values. After
    // them a letter opens a value: c220 gives the direction 220. The r of "rain" takes nothing,
    // and the later s999 does not replace the speed 004. The 24-hour rain has no value and stays
    // empty.
    const AprsReports reports = build(
        {.analog = {{analogData(5), "c111s222c220s004g...t-07 rain r001P002h50b09900 gusts s999 top"}}});
    ASSERT_EQ(reports.AprsWeathers.size(), 1U);
    const AprsWeatherData& w = reports.AprsWeathers[0];
    EXPECT_EQ((QStringList{w.CallSign.text(), w.HeadText.text(), w.WindDir.text(), w.WindSpeed.text(),
                           w.WindGust.text(), w.Temperature.text(), w.Rain1h.text(), w.Rain24h.text(),
                           w.RainMidnight.text(), w.Humidity.text(), w.Pressure.text()}
                   .join('|')),
              "N0CALL|c111s222|220|004|...|-07|001||002|50|09900");
}

TEST(AprsReports, SurviveOddOnes)
{
    // Erased memory reads as ff. As signed numbers direction and distance would be -1 here, and in
    // the first analog record the lowest values of their types; negative ones become 0.
    QByteArray erased(32, '\xff');
    const AprsReports reports =
        build({.analog = {{analogData(4), hex("0000 0080 00000080")}, {analogData(5), QByteArray(256, 'b')}},
               .digital = {{erased, "12345$GPRMC,1,A,4807"}}});
    ASSERT_EQ(reports.AprsStations.size(), 2U);
    for (const AprsStationData& station : reports.AprsStations)
        EXPECT_EQ(std::tie(station.Direction, station.Distance), std::tuple(0, 0));
    // The sentence breaks off after the latitude: what is there is kept, and the rest stays empty.
    EXPECT_EQ(reports.AprsStations[1].LatitudeText.text(), "4807");
    // The year becomes 0, but the month byte is shown as it stands.
    EXPECT_EQ(reports.AprsStations[1].TimeText.text().left(6), "0-255-");
    EXPECT_TRUE(reports.AprsStations[1].CourseText.isEmpty());
    EXPECT_TRUE(reports.AprsWeathers.at(0).Pressure.isEmpty());
}

TEST(AprsReports, AreReadInTheCodePageOfEditionAndSystem)
{
    // The same two bytes are one Chinese character, two Cyrillic letters or two Western ones,
    // depending on the code page. The last case shows that the edition can outweigh the Russian
    // locale.
    const std::tuple<QString, const char*, QString> cases[] = {{"Soft_English", "en_US", "中"},
                                                               {"Soft_English", "ru_RU", "ЦР"},
                                                               {"Soft_English", "de_DE", "ÖÐ"},
                                                               {"Zidi_Vivivo", "ru_RU", "ÖÐ"}};
    for (const auto& [edition, locale, text] : cases)
        EXPECT_EQ(aprsTextDecoder(edition, QLocale(locale))("\xd6\xd0"), text) << locale;
}

// Joins a linked radio that holds one report of each sort with a place for the result. The result
// stays empty when the callback is not called.
struct AprsRadio : LinkedRadio {
    std::optional<AprsReports> reports;

    AprsRadio()
    {
        // The 50 zero bytes stand for the fixed head of 8 + 6 + 4 x 9 bytes; the message text
        // starts right after it.
        radio.analogReports = {{analogData(4), QByteArray(50, '\0') + QByteArray("0123456789").repeated(20)}};
        radio.digitalReports = {{DigitalData, "12345" + Sentence}};
    }

    bool download()
    {
        return link.downloadAprsReports(view, [&](AprsReports downloaded) {
            // The reports must arrive before the success message, so nothing may have been told
            // yet.
            EXPECT_TRUE(view.told.isEmpty());
            reports = std::move(downloaded);
        });
    }
};

const QString Success = "Read Aprs Information Success!";

TEST(AprsDownload, SendsItsFramesInOrderAndLogsOnlyTheEnd)
{
    AprsRadio rig;
    // A password in the radio adds no frame: the list below is complete.
    rig.radio.setPassword("1234");
    ASSERT_TRUE(rig.download());

    // After the opening, X asks for the number of reports and V fetches the record of one. The top
    // bit of the address, 80, selects the digital ones. Both lists are read before the first text.
    QList<QByteArray> expected{"kaprs", hex("58 00000000 06"), hex("56 00000000 06"), hex("58 80000000 06"),
                               hex("56 80000000 06")};
    for (const char* report : {"4d 00000000 000000", "4d 80000000 000000"}) {
        // A text is read by M frames in eight pieces of 32 bytes (0x20), which makes 256 bytes.
        for (const char offset : hex("00 20 40 60 80 a0 c0 e0"))
            expected << hex(report) + offset + '\x20';
    }
    EXPECT_EQ(rig.radio.frames(), expected << "END");
    EXPECT_EQ(rig.view.told, QStringList{Success});
    EXPECT_EQ(rig.reports->AprsStations.at(0).InfoText.text(), QString("0123456789").repeated(20));
    EXPECT_EQ(rig.log().count('\n'), 1);
    // The bytes 45 4E 44 spell "END", the closing frame.
    EXPECT_TRUE(rig.log().endsWith(": 45 4E 44\"\r\n"));
}

TEST(AprsDownload, FetchesNoMoreThanTheTablesHold)
{
    AprsRadio rig;
    // The radio offers 600 records, but only 513 may be asked for. The one extra V frame belongs
    // to the digital report.
    rig.radio.analogReports.fill({analogData(1)}, 600);
    ASSERT_TRUE(rig.download());
    EXPECT_EQ(rig.radio.frames("V").size(), 513 + 1);
    EXPECT_EQ(rig.reports->AprsStations.size(), 513U);
    EXPECT_EQ(rig.reports->AprsStations.back().PacketKind, TelemetryPacket);

    AprsRadio empty;
    empty.radio.analogReports = empty.radio.digitalReports = {};
    ASSERT_TRUE(empty.download());
    // The opening, two counts of zero and the end: no record or text is asked for.
    EXPECT_EQ(empty.radio.frames().size(), 4);
    EXPECT_EQ(empty.reports, AprsReports{});
}

TEST(AprsDownload, RecoversFromOneFaultAtAnyFrame)
{
    // A run without faults gives the result that each disturbed run has to match.
    AprsRadio sound;
    ASSERT_TRUE(sound.download());
    for (const Fault fault : {Fault::Dropped, Fault::Damaged, Fault::Late, Fault::Split}) {
        // The first seven frames cover each step before the end: the opening, count and record for
        // both lists, and the start of the first text.
        for (int frame = 0; frame < 7; ++frame) {
            SCOPED_TRACE(testing::Message() << "fault " << int(fault) << " at frame " << frame);
            AprsRadio rig;
            rig.radio.inject(fault, "", 1, frame);
            EXPECT_TRUE(rig.download());
            EXPECT_EQ(rig.reports, sound.reports);
        }
    }
}

TEST(AprsDownload, FailsWithTheMessageOfItsStepAndThenWorksAgain)
{
    // Each case breaks one step for good. The frame is given by its first bytes: "M\x80" hits the
    // digital text only, so the analog one is still read before the failure.
    const std::tuple<Fault, QByteArray, Language, QString> cases[] = {
        {Fault::Dropped, "kaprs", Language::English, "Read Failed."},
        {Fault::Damaged, "X", Language::SimplifiedChinese, "读取失败。"},
        {Fault::Dropped, "V", Language::TraditionalChinese, "Communication failed!"},
        {Fault::Dropped, "M\x80", Language::SimplifiedChinese, "通信失败！"},
        {Fault::Unplugged, "M", Language::English, "Read Failed."},
    };
    for (const auto& [fault, frame, language, message] : cases) {
        AprsRadio rig;
        loadLanguage(rig.folder, language);
        rig.radio.inject(fault, frame, SimulatedRadio::Always);
        // A failed download must not hand over the part it has already read.
        EXPECT_FALSE(rig.download() || rig.reports);
        // Taking the messages out leaves the list empty, so the next check sees its own message
        // only.
        EXPECT_EQ(std::exchange(rig.view.told, {}), QStringList{message});
        // A silent or garbled answer is tried three times; a port that has gone is not tried
        // again.
        EXPECT_EQ(rig.radio.frames(frame).size(), fault == Fault::Unplugged ? 1 : 3);
        if (frame == "kaprs") {
            // The first try of the opening waits 4000, each of the two repeats only 400.
            EXPECT_EQ(rig.cable.silence.count(), 4000 + 400 + 400);
        }
        rig.expectIdle();

        // The failure has closed the port, so the next start already stops at opening it.
        if (fault == Fault::Unplugged) {
            EXPECT_FALSE(rig.download());
            EXPECT_EQ(std::exchange(rig.view.told, {}), QStringList{"Cannot Open Communication Port."});
        }
        rig.radio.clearFaults();
        rig.radio.plugIn();
        EXPECT_TRUE(rig.download());
    }
}

TEST(AprsDownload, RefusesASecondStartAndEndsQuietlyWhenThePortIsClosed)
{
    const TempProgramFolder folder;
    Workspace workspace(folder);
    workspace.settings().setCommPort(PtyCable::PortNumber);
    SimulatedRadio radio;
    // The unanswered opening keeps the download waiting long enough for the timer below to fire
    // during it.
    radio.inject(Fault::Dropped, "kaprs", SimulatedRadio::Always);
    const PtyCable cable(radio, folder);
    RadioLink link(workspace);
    ScriptedView view;

    QTimer::singleShot(0, [&] {
        // The download runs an event loop, so the user could start something else meanwhile. Both
        // starts are refused at once and, as the check after the download shows, without a
        // message.
        EXPECT_FALSE(link.downloadAprsReports(view, {}) || link.readInformation(view));
        link.CloseCommPort();
    });
    EXPECT_FALSE(link.downloadAprsReports(view, {}));
    EXPECT_TRUE(view.told.isEmpty());
    // The link can be used again after the port was closed in mid-download; the fault concerns the
    // APRS opening alone.
    EXPECT_TRUE(link.readInformation(view));
}

} // namespace
} // namespace radio::test
