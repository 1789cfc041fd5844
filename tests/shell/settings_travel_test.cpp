#include "codec/codec.h"
#include "datafile/data_file.h"
#include "settings/alarm_dialog.h"
#include "settings/option_dialog.h"
#include "settings/talker_alias_dialog.h"
#include "signalling/dtmf_dialog.h"
#include "signalling/five_tone_dialog.h"
#include "signalling/two_tone_dialog.h"
#include "support/program_folders.h"
#include "support/scripted_messenger.h"
#include "support/window_driver.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace radio {
namespace {

template <typename Dialog>
struct SettingsTravel : testing::Test {
    /// What the dialog's lists show, each with its label.
    static QStringList shown(Workspace& workspace)
    {
        Dialog dialog(workspace);
        const test::WindowDriver window(dialog);
        QStringList entries;
        for (const QComboBox* list : dialog.template findChildren<QComboBox*>())
            entries << list->accessibleName() + ": " + list->currentText();
        return entries;
    }
};

using Dialogs = testing::Types<Frm_Opt, FrmAlert, Frm_TxAlias, FrmDTMF, Frm2Tone, Frm5Tone>;
TYPED_TEST_SUITE(SettingsTravel, Dialogs);

// The highest value of a list is the one that a narrow field or a bit mask would lose.
TYPED_TEST(SettingsTravel, TheLastEntryOfEveryListComesBackFromAFileAndFromTheRadio)
{
    test::TempProgramFolder folder;
    Workspace workspace(folder);
    // A file holds the standard and the tone length of a PTT ID only with its code.
    Tone5Data& fiveTone = workspace.data().Head.Tone5Data;
    fiveTone.InfoStart.ToneCount = fiveTone.InfoEnd.ToneCount = 1;
    const QStringList before = this->shown(workspace);
    {
        TypeParam dialog(workspace);
        test::WindowDriver window(dialog);
        for (QComboBox* list : dialog.template findChildren<QComboBox*>())
            QTest::keyClick(list, Qt::Key_End);
        window.ok();
    }
    const QStringList chosen = this->shown(workspace);
    ASSERT_NE(chosen, before);

    test::ScriptedMessenger messenger;
    const QString path = folder.file("settings.rdt");
    Workspace other(folder);
    ASSERT_TRUE(SaveFile(workspace, path, messenger));
    ASSERT_TRUE(Load_File_Ver(other, path, messenger));
    EXPECT_EQ(this->shown(other), chosen);

    const CodecContext context{.messenger = messenger};
    const std::optional<MemoryImage> image = SetCommDataByAll(workspace.data(), context);
    ASSERT_TRUE(image);
    const std::optional<DataSet> read = GetAllFromCommData(*image, workspace.data().BandIndex(), {}, context);
    ASSERT_TRUE(read);
    other.data() = *read;
    EXPECT_EQ(this->shown(other), chosen);
}

} // namespace
} // namespace radio
