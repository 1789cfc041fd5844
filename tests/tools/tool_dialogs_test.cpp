/*
 * Works the picture dialog by clicks against a simulated radio, then compares the radio's memory,
 * the frames it received and the messages shown with what went in. The fixture's radio and link
 * outlive the dialogs of a test, so what one dialog writes another can read back. The remaining
 * tests check the preview's pixel format and run four kinds of window through the shared language
 * check.
 */
#include "support/cables.h"
#include "support/program_folders.h"
#include "support/window_checks.h"
#include "support/window_driver.h"
#include "tools/model_dialogs.h"
#include "tools/picture_dialog.h"

#include <gmock/gmock.h>

namespace radio::test {
namespace {

using Answer = Messenger::Answer;

QByteArray samplePicture()
{
    QByteArray bytes(40960, '\0');
    // The period of 251 is no multiple of the 16 bytes in a frame: byte 256 holds 5, not 0, so
    // neighbouring blocks that were swapped or repeated would show.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

// The order of the members matters: the link uses the workspace and the radio, so it is built
// after them and destroyed before them.
struct Tools : testing::Test {
    TempProgramFolder folder;
    Workspace workspace{folder};
    SimulatedRadio radio;
    RadioLink link{workspace, std::make_unique<InstantCable>(radio)};

    void open(WindowDriver& user, const QByteArray& bytes)
    {
        // The path must be queued before the click, which returns only once the file dialog is
        // closed.
        user.chooseFile(folder.write("picture.bin", bytes));
        user.click("Open");
    }
};

TEST_F(Tools, PicturesGoToTheirAreasAndComeBackUnchanged)
{
    for (const auto& [kind, address] :
         {std::pair(PictureKind::Boot, 0x2AC0000), {PictureKind::Standby, 0x2B40000}}) {
        // The radio serves both rounds, so the frames of the first must not count in the second.
        radio.forgetFrames();
        {
            Frm_Pic dialog(link, kind, nullptr);
            WindowDriver user(dialog);
            open(user, samplePicture());
            // With no answer prepared the confirmation is escaped, and nothing may reach the
            // radio.
            user.click("Write");
            EXPECT_TRUE(radio.frames().isEmpty());
            user.answer(Answer::Ok);
            user.click("Write");
            EXPECT_EQ(user.takeMessages().last(), GetLangText(T(2005, "Writing to the radio is complete.")));
            user.screenshot("Frm_Pic-filled");
        }
        EXPECT_EQ(radio.peek(address, 40960), samplePicture());
        EXPECT_EQ(radio.frames("W").size(), 40960 / 16);

        // A new dialog holds nothing of the picture, so what it saves must have come from the
        // radio. The first driver has gone with its watcher, so the message list starts empty too.
        Frm_Pic dialog(link, kind, nullptr);
        WindowDriver user(dialog);
        user.click("Read");
        EXPECT_EQ(user.takeMessages(),
                  QStringList{GetLangText(T(2004, "Reading from the radio is complete."))});
        EXPECT_FALSE(user.isShown("ProgressBar1"));
        // The path is given without a suffix and the file is expected with one: 0x2AC0000 is saved
        // as 44826624.bin.
        user.chooseFile(folder.file(QString::number(address)));
        user.click("Save");
        EXPECT_EQ(folder.read(QString::number(address) + ".bin"), samplePicture());
    }
}

TEST_F(Tools, APictureOfAnotherSizeOrFromAFailedReadIsNotTaken)
{
    Frm_Pic dialog(link, PictureKind::Boot, nullptr);
    WindowDriver user(dialog);
    // One byte too few and then one too many, 40959 and 40961, so each side of the exact size is
    // tried.
    open(user, samplePicture().chopped(1));
    open(user, samplePicture() + 'x');
    radio.inject(SimulatedRadio::Fault::Dropped, "R", SimulatedRadio::Always, 100);
    user.click("Read");
    // The failed read brings two messages, first the cause and then the outcome.
    EXPECT_EQ(user.takeMessages(),
              (QStringList{GetLangText(T(103056, "This file is not a raw picture of the radio…")),
                           GetLangText(T(103056, "This file is not a raw picture of the radio…")),
                           GetLangText(T(2003, "The radio does not answer. Check that it is…")),
                           GetLangText(T(2006, "Reading from the radio failed. Your data is…"))}));
    EXPECT_FALSE(user.isEnabled("Write") || user.isEnabled("Save") || user.isShown("ProgressBar1"));
    EXPECT_TRUE(user.isEnabled("Read"));
}

TEST_F(Tools, APictureIsNotWrittenWithoutThePassword)
{
    radio.setPassword("1234");
    Frm_Pic dialog(link, PictureKind::Boot, nullptr);
    WindowDriver user(dialog);
    open(user, samplePicture());
    user.answer(Answer::Ok);
    user.onDialog("FrmPassWord", [&](WindowDriver& prompt) {
        // This runs while the click on Write is still waiting for the password, so closing the
        // picture dialog must have no effect at that point.
        dialog.reject();
        EXPECT_TRUE(dialog.isVisible() && user.isShown("ProgressBar1") && !user.isEnabled("Read"));
        prompt.type("Password", "4321");
        prompt.ok();
    });
    user.click("Write");
    EXPECT_EQ(user.takeMessages().last(),
              GetLangText(T(2007, "Writing to the radio failed. If the write had…")));
    EXPECT_TRUE(radio.frames("W").isEmpty());
}

TEST(PicturePreview, ReadsRowsOfBigEndianRgb565)
{
    // Two bytes make a pixel and 160 pixels a row. Byte 2 is the high byte of pixel 1 in row 0,
    // giving 0xF800, pure red; byte 321 is the low byte of pixel 0 in row 1, giving 0x001F, pure
    // blue. Swapped bytes or axes would fail.
    QByteArray bytes(40960, '\0');
    bytes[2] = '\xF8';
    bytes[2 * 160 + 1] = '\x1F';
    const QImage image = previewAsBigEndianRgb565(bytes);
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255));
}

TEST_F(Tools, WindowsFitInEveryLanguage)
{
    workspace.InitAllData(11);
    // Set before the windows are built, so that the check meets a long text of 87 characters.
    workspace.EMGData.Maintained = QString("Replaced the antenna socket. ").repeated(3);
    checkInEveryLanguage<FrmModel>(workspace, FrmModel::NewDataSet{}, nullptr);
    checkInEveryLanguage<Frm_Normal>(workspace, nullptr);
    checkInEveryLanguage<FrmEMG>(workspace, nullptr);
    checkInEveryLanguage<Frm_Pic>(link, PictureKind::Standby, nullptr);
}

} // namespace
} // namespace radio::test
