/*
 * Turns the name of a menu entry or tree node into a function that acts on the main window. The
 * names are looked up in one table, whose entries are plain functions, lambdas, a member function
 * and instances of showDialog, all held as Command. Small wrappers serve the commands that must do
 * something before or after their dialog. The editor of the current row is chosen by list kind
 * instead of by name.
 */
#include "shell/commands.h"

#include "aprs/aprs_dialog.h"
#include "aprs/position_zone_editor.h"
#include "csv/windows/list_files_dialog.h"
#include "editors/channel_editor.h"
#include "editors/friends_dialog.h"
#include "editors/list_editors.h"
#include "editors/zone_hiding.h"
#include "link/windows/port_dialog.h"
#include "settings/alarm_dialog.h"
#include "settings/one_key_dialog.h"
#include "settings/option_dialog.h"
#include "settings/talker_alias_dialog.h"
#include "shell/file_commands.h"
#include "shell/firmware_updater.h"
#include "shell/main_window.h"
#include "shell/radio_commands.h"
#include "shell/small_dialogs.h"
#include "signalling/dtmf_dialog.h"
#include "signalling/five_tone_dialog.h"
#include "signalling/two_tone_dialog.h"
#include "tools/model_dialogs.h"

namespace radio {
namespace {

// Fits dialogs that can be built from a workspace and a parent alone. The dialog lives only for
// this statement, and its result is dropped, so a command that depends on the result needs a
// function of its own.
template <typename Dialog>
void showDialog(frmMain& window)
{
    Dialog(window.workspace(), &window).exec();
}

void chooseLanguage(frmMain& window)
{
    // The window is reloaded only after the choice was accepted; a cancelled dialog leaves it as
    // it is.
    if (FrmLanguage(window.workspace(), &window).exec() == QDialog::Accepted)
        window.Form_ReLoad();
}

void chooseExtendedColumns(frmMain& window)
{
    showDialog<Frm_Extended>(window);
    // Runs however the dialog was closed, because showDialog does not pass its result on.
    window.showOptionalColumns();
}

void editDefaultChannel(frmMain& window)
{
    // The extra mode argument keeps this dialog from going through showDialog.
    Frm_X_CH(window.workspace(), &window, Frm_X_CH::Mode::DefaultChannel).exec();
}

bool showListFiles(frmMain& window, ListFilesDialog::Purpose purpose)
{
    // The dialog is a temporary, so it is already destroyed when the window is activated in the
    // next step.
    const bool done = ListFilesDialog(window.workspace(), purpose, &window).exec() == QDialog::Accepted;
    // The dialog closes together with its last message, and a window manager may then focus no window at all.
    window.activateWindow();
    return done;
}

void importLists(frmMain& window)
{
    // Only an accepted import refreshes the caption; an export needs no such step and ignores the
    // result.
    if (showListFiles(window, ListFilesDialog::Purpose::Import))
        window.showCaption();
}

void exportLists(frmMain& window)
{
    showListFiles(window, ListFilesDialog::Purpose::Export);
}

void updateFirmware(frmMain& window)
{
    MessageBoxes messenger(&window);
    startFirmwareUpdater(window.workspace().folder(), messenger);
}

} // namespace

Command commandNamed(const QString& name)
{
    // Built on the first call and kept from then on. Command returns nothing, so the results of
    // entries such as saveUnderItsName and close are discarded. A tree node's entry must use the
    // same key as the node, for example "N21".
    static const QHash<QString, Command> commands{
        // Files
        {"mnuFileNew", startNewDataSet},
        {"mnuFileOpen", OpenFile},
        {"mnuFileSave", saveUnderItsName},
        {"mnuFileSaveAs", saveUnderNewName},
        {"mnuFileExit", &frmMain::close},
        {"MnuSetInit", initialise},

        // The radio and its port
        {"mnuProRead", readFromRadio},
        {"MnuProWrite", writeToRadio},
        {"MnuSetCom", showDialog<FrmComSet>},
        {"MnuModelInfo", chooseModelAndBand},
        {"N20", showDialog<Frm_Normal>},
        {"N27", ReadRMGDataFromRadio},

        // CSV lists
        {"MnuToolIn", importLists},
        {"MnuToolOut", exportLists},

        // Lists
        {"MnuToolDefaultCH", editDefaultChannel},
        {"T_Up", [](frmMain& window) { window.grid().MoveRecordUp(); }},
        {"T_Down", [](frmMain& window) { window.grid().MoveRecordDown(); }},
        {"N29", showDialog<Frm_Friend>},
        {"MnuToolZoneHide", showDialog<Frm_ZoneHide>},

        // Radio-wide settings
        {"N21", showDialog<Frm_Opt>},
        {"N26", showDialog<FrmAlert>},
        {"N28", showDialog<Frm_OneKey>},
        {"N31", showDialog<Frm_TxAlias>},

        // Signalling
        {"N22", showDialog<Frm5Tone>},
        {"N23", showDialog<Frm2Tone>},
        {"N24", showDialog<FrmDTMF>},

        // APRS
        {"N30", showDialog<Frm_APRS>},
        {"MnuToolAprs", showAprsReports},

        // Tools
        {"MnuToolBootImage", showBootPicture},
        {"MnuToolChImage", showStandbyPicture},
        {"MnuToolUpdate", updateFirmware},

        // The program itself
        {"MnuSetLanguage", chooseLanguage},
        {"MnuToolMode", showDialog<Frm_ToolMode>},
        {"MnuToolExtended", chooseExtendedColumns},
        {"MnuHelpAbout", [](frmMain& window) { frmAbout(&window).exec(); }},
    };
    // An unknown name gives an empty Command. Callers must test for that, since calling an empty
    // std::function throws.
    return commands.value(name);
}

void editCurrentRow(frmMain& window)
{
    // Position zones have a dialog of their own; the other kinds share openListEditor, which is
    // told the kind.
    if (window.grid().kind() == ListKind::PositionZones)
        showDialog<Frm_X_ZONE_BARS>(window);
    else
        openListEditor(window.workspace(), window.grid().kind(), &window);
}

} // namespace radio
