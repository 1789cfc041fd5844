/*
 * Runs the report window against a simulated radio: download, save, load, export and closing
 * halfway. The fixture's constructor gives the radio three analog reports and a digital one,
 * download() fetches them, and expectReports() checks the grids, so a test can call it again after
 * a failure or a reload to show that nothing was lost. The radio answers through WatchedCable,
 * which the link owns; its beforeRead hook is how a test acts while a download is running.
 */
#include "aprs/report_manager.h"

#include "link/radio_link.h"
#include "model/text_ids.h"
#include "support/cables.h"
#include "support/full_disk.h"
#include "support/program_folders.h"
#include "support/window_checks.h"
#include "support/window_driver.h"

namespace radio::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Lets a test act in the middle of a download, where the event loop runs: before each read.
struct WatchedCable : InstantCable {
    using InstantCable::InstantCable;

    // The hook runs first because it may close the port, and the port's state is looked at only
    // afterwards.
    qsizetype read(QByteArray& bytes, qsizetype count, ReadTimeouts timeouts) override
    {
        if (beforeRead)
            beforeRead();
        // A read returns at once from a port that an event handler has closed.
        return isOpen() ? InstantCable::read(bytes, count, timeouts) : 0;
    }

    std::function<void()> beforeRead;
};

struct ReportManager : testing::Test {
    ReportManager()
    {
        const auto hex = QByteArray::fromHex;
        // The date and time are binary: e807 is 2024 with the low byte first, then month 3, day 2,
        // 14:03:05. The byte appended after this start tells the kind of report, 02 for a message
        // and 05 for weather.
        const QByteArray heard = hex("0100") + "N0CALL" + hex("09 000000 e807 03 02 0e 03 05");
        // The distance e8030000 is 1000 m, which the grid shows as 1Km. Zeros fill the head to 50
        // bytes, so the text starts at the same place in both reports.
        const QByteArray head = (hex("07 3e 5a00 e8030000") + "87/-12WIDE1-1").leftJustified(50, '\0');
        radio.analogReports = {{heard + hex("02"), head + "<b>\"Hi\"</b>"},
                               {heard + hex("05"), "_1009055c220s004g005t077r000p000P000h50b09900"},
                               {heard + hex("04"), head + "On the air"}};
        radio.digitalReports = {{hex("0100 0102abcd e707 0c 1f 17 3b 00 000000 10270000 2c01"),
                                 "12345$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394"}};
        workspace.data().APRSData.AprsAltUnit = 2; // any unit but feet is metres, in the settings too
    }

    static void download(WindowDriver& window)
    {
        window.click("cmdDownload");
        EXPECT_THAT(window.takeMessages(), ElementsAre("Read Aprs Information Success!"));
    }

    static void expectReports(const WindowDriver& window)
    {
        EXPECT_THAT(window.column("Messages", 13), ElementsAre("<b>\"Hi\"</b>"));
        EXPECT_THAT(window.column("Stations", 1), ElementsAre("N0CALL-9", "0102ABCD"));
        EXPECT_THAT(window.column("Stations", 5), ElementsAre("1Km", "10Km"));
        EXPECT_THAT(window.column("Weather", 7), ElementsAre("077"));
    }

    TempProgramFolder folder;
    Workspace workspace{folder};
    SimulatedRadio radio;
    // The link takes ownership in the next line, and this reference stays good for as long as the
    // link lives. Members are initialized in order of declaration, so radio has to stand before
    // cable and cable before link.
    WatchedCable& cable = *new WatchedCable(radio);
    RadioLink link{workspace, std::unique_ptr<Port>(&cable)};
};

TEST_F(ReportManager, FitsAndHasHelpInEveryLanguage)
{
    checkInEveryLanguage<frm_x_aprs>(workspace, link);
}

TEST_F(ReportManager, DownloadsSavesLoadsAndExports)
{
    {
        // This window ends with the block, so the second one can get its reports from the saved
        // file alone.
        frm_x_aprs manager(workspace, link);
        WindowDriver window(manager);
        download(window);
        expectReports(window);
        window.screenshot("frm_x_aprs-filled");
        window.chooseFile(folder.file("heard"));
        window.click("cmdSave");
        EXPECT_THAT(window.takeMessages(), ElementsAre("Save File OK"));
    }
    frm_x_aprs manager(workspace, link);
    WindowDriver window(manager);
    EXPECT_EQ(window.row("Weather", 0).join('|'), "1||||||||||||");
    window.chooseFile(folder.file("heard.dat"));
    window.click("cmdLoad");
    expectReports(window);

    window.chooseFile(folder.file("heard.csv"));
    window.click("cmdExport");
    EXPECT_THAT(window.takeMessages(), IsEmpty());
    EXPECT_THAT(window.takeFileDialogs().last().toStdString(), HasSubstr("heard.CSV"));
    const QByteArrayList lines = folder.read("heard.csv").split('\n');
    // The header and row of the messages, two stations without a header, the header and row of the
    // weather, and the empty rest after the last line break.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_THAT(lines[1].toStdString(), HasSubstr(R"(,"<b>""Hi""</b>",)"));
    // 22.4 knots x 1.852 = 41.4848 km/h.
    EXPECT_TRUE(lines[3].endsWith("\"84\xb0\",\"41.4848Km/h\",\"\",\"4807.038N\",01131.000E\r"));
    EXPECT_TRUE(lines[5].endsWith("\"50\",09900\r"));
}

TEST_F(ReportManager, KeepsItsReportsThroughEveryFailure)
{
    frm_x_aprs manager(workspace, link);
    WindowDriver window(manager);
    download(window);
    // After this failed download the earlier reports have to be there still, which expectReports()
    // checks further down.
    radio.inject(SimulatedRadio::Fault::Dropped, "M", SimulatedRadio::Always);
    window.click("cmdDownload");
    EXPECT_THAT(window.takeMessages(), ElementsAre("Communication failed!"));

    for (const char* cancelled : {"cmdSave", "cmdLoad", "cmdExport"})
        window.click(cancelled);
    EXPECT_THAT(window.takeMessages(), IsEmpty());

    const QString foreign = folder.write("old.dat", "not a report file");
    const QString fileError = GetLangText(Message::FileError);
    for (const QString button : {"cmdLoad", "cmdSave", "cmdExport"}) {
        const FullDisk disk;
        const QString path = button == "cmdExport" ? folder.file("new.csv") : foreign;
        window.chooseFile(path);
        window.click(button);
        // A write says why it failed; a file that is not a report file has no reason beyond the message.
        EXPECT_THAT(window.takeMessages(),
                    ElementsAre(button == "cmdLoad" ? fileError : failedWrite(fileError, path)));
    }
    EXPECT_EQ(folder.read("old.dat"), "not a report file");
    expectReports(window);

    window.chooseFile(folder.file("kept.dat"));
    window.click("cmdSave");
    // Two counts with the low byte first: three stations, among them the message, and one weather
    // report.
    EXPECT_TRUE(folder.read("kept.dat").startsWith(QByteArray::fromHex("03000000 01000000")));
}

TEST_F(ReportManager, ClosingEndsADownloadAtOnceAndTheNextOneWorks)
{
    const QList<SimulatedRadio::AprsReport> few = radio.analogReports;
    const std::pair<const char*, std::function<void(WindowDriver&)>> closings[] = {
        {"Quit", [](WindowDriver& window) { window.click("cmdQuit"); }},
        {"close box", [](WindowDriver& window) { window.window().close(); }},
        {"Escape", [](WindowDriver& window) { window.press(Qt::Key_Escape); }},
    };
    for (const auto& [way, close] : closings) {
        SCOPED_TRACE(way);
        radio.analogReports = few;
        frm_x_aprs manager(workspace, link);
        WindowDriver window(manager);
        download(window);

        radio.analogReports.fill(few.first(), 500);
        radio.forgetFrames();
        qsizetype sentBeforeClosing = -1;
        cable.beforeRead = [&] {
            // Acts once, after 100 frames, so that the download is well under way; -1 means that
            // the window has not been closed yet.
            if (sentBeforeClosing >= 0 || radio.frames().size() < 100)
                return;
            for (const char* button : {"cmdDownload", "cmdSave", "cmdLoad", "cmdExport"})
                EXPECT_FALSE(window.isEnabled(button));
            sentBeforeClosing = radio.frames().size();
            window.screenshot("frm_x_aprs-downloading");
            close(window);
        };
        window.click("cmdDownload");
        // The hook refers to locals of this pass and must not outlive them.
        cable.beforeRead = {};

        EXPECT_EQ(radio.frames().size(), sentBeforeClosing);
        EXPECT_FALSE(window.isOpen() || cable.isOpen() || link.isBusy());
        EXPECT_THAT(window.takeMessages(), IsEmpty());
        expectReports(window);
    }

    frm_x_aprs manager(workspace, link);
    WindowDriver window(manager);
    download(window);
    // The radio still holds the 500 messages of the last pass, and the closed port has to open
    // again to fetch them.
    EXPECT_EQ(window.column("Messages", 13).size(), 500);
    window.click("cmdQuit");
    EXPECT_FALSE(window.isOpen() || cable.isOpen());
}

} // namespace
} // namespace radio::test
