/*
 * Drives the windows around a transfer as a user would: the port choice, the progress window, the
 * password prompt and the choice of objects. WindowDriver presses keys and reads widgets by name,
 * while Prompts answers a dialog that opens inside a call. The port tests share a fixture with a
 * temporary program folder and a list of devices that a test can change while the dialog is open.
 */
#include "link/windows/port_dialog.h"
#include "link/windows/transfer_windows.h"
#include "support/program_folders.h"
#include "support/window_checks.h"
#include "support/window_driver.h"

#include <QTimer>

#include <gmock/gmock.h>

namespace radio::test {
namespace {

struct PortDialog : testing::Test {
    TempProgramFolder folder;
    // Built from the folder, so it has to be declared after it.
    Workspace workspace{folder};
    QStringList devices{"/dev/ttyS2", "/dev/ttyS6"};
    FrmComSet::DeviceSource source = [this] { return devices; };

    // Reads the settings anew from the folder, which shows what was stored rather than what the
    // workspace holds in memory.
    int savedPort() const { return ProgramSettings(folder).CommPort(); }

    static void rescan(const FrmComSet& dialog)
    {
        // Fires the dialog's timer by hand, so a test need not wait for the next scan.
        QMetaObject::invokeMethod(dialog.findChild<QTimer*>("ReShowComPortTimer"), "timeout");
    }
};

TEST_F(PortDialog, FollowsThePortsThatArePresentAndStoresOnOk)
{
    // Port 7 is /dev/ttyS6: the COM number is one above the ttyS number.
    workspace.settings().setCommPort(7);
    FrmComSet dialog(workspace, nullptr, source);
    WindowDriver user(dialog);
    EXPECT_EQ(user.text("Port"), "COM7");
    EXPECT_EQ(user.find("Port").toolTip(), "/dev/ttyS6");

    user.choose("Port", "COM3");
    devices << "/dev/ttyACM0";
    rescan(dialog);
    EXPECT_EQ(user.entries("Port"), (QStringList{"COM100", "COM3", "COM7"}));
    EXPECT_EQ(user.text("Port"), "COM3");

    // This takes away /dev/ttyS2, the chosen COM3. The choice falls to COM100, but the stored port
    // stays 7 until OK.
    devices.removeFirst();
    rescan(dialog);
    EXPECT_EQ(savedPort(), 7);
    user.ok();
    EXPECT_EQ(std::pair(workspace.settings().CommPort(), savedPort()), std::pair(100, 100));
}

TEST_F(PortDialog, KeepsTheSavedPortOnCancelAndWithoutPorts)
{
    workspace.settings().setCommPort(5);
    FrmComSet cancelled(workspace, nullptr, source);
    WindowDriver(cancelled).cancel();
    EXPECT_EQ(workspace.settings().CommPort(), 5);

    devices.clear();
    FrmComSet empty(workspace, nullptr, source);
    WindowDriver(empty).ok();
    // With no port to choose, OK sets 0 in memory and leaves the stored 5 alone.
    EXPECT_EQ(std::pair(workspace.settings().CommPort(), savedPort()), std::pair(0, 5));
}

TEST(TransferWindows, ProgressShowsThePhasesOfEncodingAndCannotBeClosed)
{
    QWidget parent;
    TransferWindows view(parent);
    view.transferStarted(TransferKind::Write);
    {
        // The driver works on a window that transferEnded() removes, so its scope ends before that
        // call.
        WindowDriver user(*parent.findChild<FrmProgress*>());
        EXPECT_EQ(user.title(), GetLangText(T(99101, "Writing to the Radio")));
        view.phaseStarted(EncodeProgress::Phase::OrderDataToWrite);
        view.showPercent(57);
        EXPECT_EQ(user.text("Phase") + user.text("Percent"),
                  GetLangText(T(99021, "Sorting the contacts")) + "57%");
        // Finishing a phase also takes the percentage back from 57 to 0.
        view.phaseDone(EncodeProgress::Phase::OrderDataToWrite);
        EXPECT_EQ(user.text("Phase") + user.text("Percent"), GetLangText(T(99104, "Completed")) + "0%");

        user.press(Qt::Key_Escape);
        user.window().close();
        EXPECT_TRUE(user.isOpen());
    }
    view.transferEnded();
    EXPECT_FALSE(parent.findChild<FrmProgress*>());
}

TEST(TransferWindows, PasswordIsOfferedMaskedAndHoldsFourCharacters)
{
    QWidget parent;
    TransferWindows view(parent);
    Prompts prompts;
    // The answer must be registered before askPassword(), which returns only the result.
    prompts.onDialog("FrmPassWord", [](WindowDriver& user) {
        EXPECT_EQ(user.text("Password"), "***");
        // Typing replaces the old password, and the fifth character is dropped.
        user.typeKeys("aB345");
        user.press(Qt::Key_Return);
    });
    EXPECT_EQ(view.askPassword("old"), "aB34");

    prompts.onDialog("FrmPassWord", [](WindowDriver& user) { user.cancel(); });
    // A cancelled prompt gives no value at all, so it can be told from an entered password.
    EXPECT_EQ(view.askPassword("old"), std::nullopt);
}

TEST(TransferWindows, ObjectChoiceHasAFixedSizeAndOnlyOk)
{
    TransferObjects flags{.contactList = false, .otherData = true};
    Frm_Comm_Obj dialog(flags, nullptr);
    WindowDriver user(dialog);
    const QSize size = dialog.size();
    dialog.resize(size * 2);
    EXPECT_EQ(dialog.size(), size);
    for (const Qt::WindowType box : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint,
                                     Qt::WindowMaximizeButtonHint, Qt::WindowMinimizeButtonHint})
        EXPECT_FALSE(dialog.windowFlags().testFlag(box)) << box;

    // Neither Escape nor close() ends the dialog. After OK the caller's own flags hold both
    // changes.
    user.press(Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(user.isOpen());
    user.setChecked("ContactList", true);
    user.setChecked("OtherData", false);
    user.ok();
    EXPECT_EQ(std::pair(flags.contactList, flags.otherData), std::pair(true, false));
}

TEST_F(PortDialog, AndTheTransferWindowsFitInEveryLanguage)
{
    TransferObjects flags;
    checkInEveryLanguage<FrmComSet>(workspace, nullptr, source);
    checkInEveryLanguage<FrmProgress>(TransferKind::Read, nullptr);
    checkInEveryLanguage<FrmPassWord>("1234", nullptr);
    checkInEveryLanguage<Frm_Comm_Obj>(flags, nullptr);
}

} // namespace
} // namespace radio::test
