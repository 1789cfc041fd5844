/*
 * Opens editors and settings dialogs on three data sets, closes them without OK, and checks that
 * the workspace data is unchanged. A table pairs a name for the failure trace with a function that
 * builds the dialog; nested loops then go through data set, dialog and way of closing. The data
 * set is loaded afresh for each run, so a run does not depend on the one before.
 */
#include "aprs/aprs_dialog.h"
#include "aprs/position_zone_editor.h"
#include "datafile/data_file.h"
#include "editors/channel_editor.h"
#include "editors/friends_dialog.h"
#include "editors/list_editors.h"
#include "editors/zone_hiding.h"
#include "model/defaults.h"
#include "model/list_descriptions.h"
#include "settings/alarm_dialog.h"
#include "settings/one_key_dialog.h"
#include "settings/option_dialog.h"
#include "settings/talker_alias_dialog.h"
#include "signalling/dtmf_dialog.h"
#include "signalling/five_tone_dialog.h"
#include "signalling/two_tone_dialog.h"
#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/window_driver.h"

#include <QTest>

#include <gmock/gmock.h>

namespace radio {
namespace {

using MakeDialog = std::function<std::unique_ptr<QDialog>(Workspace&)>;

template <typename Dialog>
MakeDialog made()
{
    return [](Workspace& workspace) { return std::make_unique<Dialog>(workspace); };
}

// The row is set before the editor is built, because the row is not among the arguments the editor
// gets.
MakeDialog listEditor(ListKind kind, int row)
{
    return [kind, row](Workspace& workspace) {
        workspace.setCurListRow(kind, row);
        return kind == ListKind::PositionZones ? std::make_unique<Frm_X_ZONE_BARS>(workspace)
                                               : makeListEditor(workspace, kind, nullptr);
    };
}

TEST(CancelledDialogs, LeaveTheDataAsItWas)
{
    std::vector<std::pair<QString, MakeDialog>> dialogs{
        {"optional settings", made<Frm_Opt>()},
        {"alarms", made<FrmAlert>()},
        {"one-touch", made<Frm_OneKey>()},
        {"talker alias", made<Frm_TxAlias>()},
        {"DTMF", made<FrmDTMF>()},
        {"2-tone", made<Frm2Tone>()},
        {"5-tone", made<Frm5Tone>()},
        {"APRS", made<Frm_APRS>()},
        {"friends", made<Frm_Friend>()},
        {"zone hiding", made<Frm_ZoneHide>()},
        {"default channel",
         [](Workspace& workspace) {
             return std::make_unique<Frm_X_CH>(workspace, nullptr, Frm_X_CH::Mode::DefaultChannel);
         }},
    };
    // Each list adds two dialogs, at rows 0 and 2. The eleven above make 66 runs, from 3 data sets
    // times 2 ways of closing, and each list adds 12 more.
    forEachList([&](const auto& list) {
        for (const int row : {0, 2})
            dialogs.emplace_back(GetLangText(list.title) + QString(", row %1").arg(row),
                                 listEditor(list.kind, row));
    });

    test::TempProgramFolder folder;
    Workspace workspace(folder);
    // Values that the dialogs mend when they store.
    DataSet odd = test::fullDataSet();
    odd.Head.DTMFData.Speed = 5;
    odd.Head.DTMFData.ID = u"7";
    // Channel 2 is a member twice, and entry 2 is also one of the rows that the list editors open.
    test::putZone(odd, 2, "Twice", {2, 3, 2});

    for (const auto& [name, start] :
         {std::pair{"new", newDataSet()}, {"full", test::fullDataSet()}, {"odd", odd}}) {
        for (const auto& [dialogName, make] : dialogs) {
            for (const bool byKey : {false, true}) {
                SCOPED_TRACE(
                    (QString(name) + ", " + dialogName + (byKey ? ", close box" : ", Cancel")).toStdString());
                workspace.SetCurAllData(start);
                // Taken from the workspace after loading, so that a change made by the loading
                // itself does not count against the dialog.
                const DataSet before = workspace.data();
                {
                    // The inner scope destroys the dialog before the comparison, so a write from
                    // its destructor would be noticed too.
                    const std::unique_ptr<QDialog> dialog = make(workspace);
                    ASSERT_NE(dialog, nullptr);
                    test::WindowDriver window(*dialog);
                    // A dialog without a CommandCancel button is closed the same way in both
                    // passes.
                    if (byKey)
                        dialog->close();
                    else if (dialog->findChild<QWidget*>("CommandCancel"))
                        window.cancel();
                    else
                        dialog->close();
                    EXPECT_FALSE(window.isOpen());
                }
                EXPECT_FALSE(CheckDataChanged(workspace));
                EXPECT_TRUE(workspace.data() == before);
            }
        }
    }
}

} // namespace
} // namespace radio
