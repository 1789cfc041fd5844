/*
 * Runs the built program as a process on a virtual desktop, with a simulated radio on a cable, and
 * works it by key presses alone. One test reads the radio, edits, imports, saves and writes back,
 * then checks the saved file and the radio's memory. A second start reads the radio into a new
 * data set and checks that the same changes arrive. The editing steps move relative to where the
 * focus and the tree selection were left, so their order matters.
 */
#include "datafile/data_file.h"
#include "shell/virtual_desktop.h"
#include "support/cables.h"
#include "support/data_builders.h"
#include "support/printers.h"
#include "support/program_folders.h"
#include "support/sample_radio.h"
#include "support/scripted_messenger.h"

#include <gmock/gmock.h>

namespace radio::test {
namespace {

using testing::ElementsAre;
using Window = VirtualDesktop::Window;

// The rows after the sample radio's last ones.
constexpr int NewContact = 3;
// Rows count from zero but editor titles from one: contact 3 opens as "Contact / Talk Group---4"
// and channel 4 as "Channel---5".
constexpr int NewChannel = 4;

/// The executable in a fresh program folder, with the sample radio on its port, worked from the keyboard.
struct Executable : testing::Test {
    Executable()
    {
        fillWithSamples(radio);
        QFile::copy(builtProgramFolder().file("radio-programmer"), folder.file("radio-programmer"));
    }

    void start() { desktop.start(program, folder.file("radio-programmer")); }

    Window mainWindow(const QString& file = ".*") const
    {
        return desktop.window(R"(.*\[DAD-O5ZOZ2:.*\[File:)" + file + R"(\].*)");
    }

    void confirm() const { desktop.messageBox().closeWith("Return"); }

    /// Nothing is unsaved, so no question comes.
    void exit()
    {
        mainWindow().press("alt+f x");
        // The exit status and code below are meaningful once the process has ended.
        desktop.waitUntilFinished(program);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    /// The first read of a run ticks the contact database, which then stays ticked.
    void readRadio() const
    {
        mainWindow().press("alt+p r");
        confirm();
        desktop.window("Read or Write Objects").closeWith("space Return");
        confirm();
    }

    void writeRadio() const
    {
        // No space is pressed here, as it would untick the contact database. This relies on
        // readRadio() having ticked it earlier in the same run.
        mainWindow().press("alt+p w");
        confirm();
        desktop.window("Read or Write Objects").closeWith("Return");
        confirm();
    }

    /// Goes from the grid to the tree, to another list there, and opens the editor of one of its rows.
    Window edit(const QString& keysInTree, const QString& keysInGrid, const QString& title) const
    {
        // The focus must be in the grid on entry. Keys for the tree that do not begin with Home or
        // End start from the list chosen last.
        mainWindow().press("shift+Tab " + keysInTree + " Tab " + keysInGrid + " Return");
        return desktop.window(title);
    }

    void addTalkGroup() const
    {
        const Window editor = edit("End Up Right Down*2", "Down*3", "Contact / Talk Group---4");
        editor.type("2621\tRegional").closeWith("Return");
    }

    void addRepeaterChannel() const
    {
        // Home makes the way to the channel list independent of earlier steps.
        const Window editor = edit("Home Down*3", "Down*4", "Channel---5");
        editor.type("City Repeater\t439.55\t431.95\t").press("Tab*13 space"); // the contact
        // The key r picks "Regional", so addTalkGroup() must have run before.
        desktop.window("Select Contact").closeWith("r Return");
        editor.closeWith("Tab*3 Down Return"); // time slot 2
    }

    /// Enter adds the last available channel, and outside the list presses OK.
    void addChannelToZoneAndScanList() const
    {
        // Down is relative: the tree still stands on the channels, where addRepeaterChannel() left
        // it, so this reaches the zones and the next line the scan lists. In another order these
        // keys would open other editors.
        edit("Down", "Down", "Zone---2").closeWith("Tab*2 End Return shift+Tab Return");
        edit("Down", "Home", "Scan List---1").closeWith("Tab End Return shift+Tab Return");
    }

    void changeKeyToneAndPowerOnText() const
    {
        // Counted from the scan lists, where the step before left the tree.
        mainWindow().press("shift+Tab Down*5 Return");
        const Window settings = desktop.window("Optional Settings");
        // The focus goes back as many controls as it came, so the next keys count from the same
        // starting control.
        settings.press("Tab*6 Down shift+Tab*6");
        settings.press("Up Tab*2").type("GOOD2GO").closeWith("shift+Tab*8 Return");
    }

    void importContactDatabase() const
    {
        // The IDs stand in descending order on purpose of the later checks: entry 0 has to be
        // 2620002 and entry 1 N0ONE, which shows that the order of the file is kept.
        folder.write("users.csv", "No.,Radio ID,Callsign,Name,City\n"
                                  "1,2620002,N0TWO,Bea,Bonn\n"
                                  "2,2620001,N0ONE,Al,Kiel\n");
        mainWindow().press("alt+t i");
        const Window lists = desktop.window("Import CSV");
        lists.press("Tab*7 space");
        desktop.window("Open").type("users.csv").closeWith("Return");
        lists.pressUntilMessage("alt+i");
        confirm();
        lists.waitUntilClosed();
    }

    void saveAs(const QString& name) const
    {
        // The name is typed without an extension; "mine" is later read as "mine.rdt".
        mainWindow().press("alt+f a");
        desktop.window("Save As").type(name).closeWith("Return");
        confirm();
    }

    void expectChangesInFile(const QString& name) const
    {
        SCOPED_TRACE(name.toStdString());
        // A workspace of the test's own, so the file is judged apart from the running program's
        // data.
        Workspace workspace(folder);
        ScriptedMessenger messenger;
        ASSERT_TRUE(Load_File_Ver(workspace, folder.file(name), messenger));
        const DataSet& data = workspace.data();

        EXPECT_EQ(data.ChannelDadas[0].Name.text(), "2m Calling");
        const CHData& channel = data.ChannelDadas[NewChannel];
        EXPECT_EQ(channel.Name.text(), "City Repeater");
        EXPECT_NEAR(channel.RX_Fre, 439.55, 1e-6);
        // Received on 439.55 and sent on 431.95, which leaves an offset of 7.6.
        EXPECT_NEAR(channel.Offset_Fre, 7.6, 1e-6);
        // Time slot 2 is stored as 1.
        EXPECT_EQ(channel.Slot, 1);
        EXPECT_EQ(channel.Call_ID, NewContact);
        EXPECT_EQ(data.Contacts[NewContact].Code, 2621);
        EXPECT_THAT(members(data.Zones[1].CH_Index, data.Zones[1].CHs), ElementsAre(2, 3, NewChannel));
        EXPECT_THAT(members(data.Scans[0].CH_Index, data.Scans[0].CHs), ElementsAre(0, 1, NewChannel));
        EXPECT_EQ(data.Head.OptionData.Beep, 1);
        EXPECT_EQ(data.RX_Contacts[1].CallSign.text(), "N0ONE");
        EXPECT_FALSE(data.RX_Contacts.used(2)); // the radio's 50 were replaced
    }

    void expectChangesInRadio() const
    {
        // Compares as many bytes as are given, so what follows them in memory is not checked.
        const auto expect = [this](std::uint32_t address, const QByteArray& bytes) {
            EXPECT_EQ(radio.peek(address, bytes.size()), bytes) << "at " << std::hex << address;
        };
        const auto hex = QByteArray::fromHex;
        constexpr std::uint32_t Channel = 0x800000 + NewChannel * 64;
        // Frequencies are decimal digits in steps of 10 Hz: 439.55 MHz is 43955000 and the offset
        // of 7.6 MHz is 00760000.
        expect(Channel, hex("43955000 00760000 89")); // digital, high power, transmits below
        // The index of the contact, 3, with the low byte first.
        expect(Channel + 20, hex("03000000"));
        expect(Channel + 35, "City Repeater");
        // One bit for each channel: 0x1f sets bits 0 to 4, the four samples and the new one.
        expect(0x24C1500, hex("1f")); // the channels in use
        constexpr std::uint32_t Contact = 0x2680000 + NewContact * 100;
        expect(Contact, hex("01") + "Regional");
        // The call number 2621 as eight decimal digits, high digits first, unlike the indexes.
        expect(Contact + 35, hex("00002621"));
        // Zero-based members of two bytes, low byte first: 2, 3 and the new channel 4, then ffff
        // behind the last.
        expect(0x1000200, hex("0200 0300 0400 ffff")); // zone 2
        expect(0x1080000 + 32, hex("0000 0100 0400 ffff")); // scan list 1
        expect(0x2500000, hex("01")); // key tone
        expect(0x2500600, "GOOD2GO");
        expect(0x4840000, hex("02000000")); // the size of the database
        expect(0x5500000 + 1, hex("02620002 00") + "Bea");
    }

    const TempProgramFolder folder;
    // Declared before the cable, which is built from it and the folder and is destroyed before
    // both.
    SimulatedRadio radio;
    const PtyCable cable{radio, folder};
    const VirtualDesktop desktop;
    QProcess program;
};

TEST_F(Executable, ANewUserProgramsARepeaterAndReadsItBack)
{
    start();
    desktop.window("Mode Select").closeWith("Return");
    readRadio();
    addTalkGroup();
    addRepeaterChannel();
    addChannelToZoneAndScanList();
    changeKeyToneAndPowerOnText();
    importContactDatabase();
    saveAs("mine");
    writeRadio();
    ASSERT_NO_FATAL_FAILURE(exit());
    // Checked after the exit, when the program can no longer write to the file or the radio.
    expectChangesInFile("mine.rdt");
    expectChangesInRadio();
    EXPECT_EQ(folder.read("Setting.ini"), QByteArray(8, '\0'));

    // The second start asks nothing and reopens the file. After New, whatever is saved came from the radio.
    start();
    mainWindow(".*/mine.rdt").press("ctrl+n");
    confirm();
    mainWindow("new.rdt");
    readRadio();
    saveAs("read-back");
    exit();
    expectChangesInFile("read-back.rdt");
}

} // namespace
} // namespace radio::test
