#include "shell/commands.h"

#include "aprs/aprs_dialog.h"
#include "aprs/position_zone_editor.h"
#include "aprs/report_manager.h"
#include "editors/channel_editor.h"
#include "editors/list_editors.h"
#include "shell/file_commands.h"
#include "shell/firmware_updater.h"
#include "shell/main_window.h"
#include "shell/small_dialogs.h"

namespace radio {
namespace {

template <typename Dialog>
void showDialog(frmMain& window)
{
    Dialog(window.workspace(), &window).exec();
}

void chooseLanguage(frmMain& window)
{
    if (FrmLanguage(window.workspace(), &window).exec() == QDialog::Accepted)
        window.Form_ReLoad();
}

void chooseExtendedColumns(frmMain& window)
{
    showDialog<Frm_Extended>(window);
    window.showOptionalColumns();
}

void editDefaultChannel(frmMain& window)
{
    Frm_X_CH(window.workspace(), &window, Frm_X_CH::Mode::DefaultChannel).exec();
}

void updateFirmware(frmMain& window)
{
    MessageBoxes messenger(&window);
    startFirmwareUpdater(window.workspace().folder(), messenger);
}

} // namespace

Command commandNamed(const QString& name)
{
    static const QHash<QString, Command> commands{
        // Files
        {"mnuFileNew", newFile},
        {"mnuFileOpen", OpenFile},
        {"mnuFileSave", save},
        {"mnuFileSaveAs", saveAs},
        {"mnuFileExit", &frmMain::close},
        {"MnuSetInit", initialise},

        // The radio and its port

        // CSV lists

        // Lists
        {"MnuToolDefaultCH", editDefaultChannel},
        {"T_Up", [](frmMain& window) { window.grid().MoveRecordUp(); }},
        {"T_Down", [](frmMain& window) { window.grid().MoveRecordDown(); }},

        // Radio-wide settings

        // Signalling

        // APRS
        {"N30", showDialog<Frm_APRS>},
        {"MnuToolAprs",
         [](frmMain& window) { frm_x_aprs(window.workspace(), window.link(), &window).exec(); }},

        // Tools
        {"MnuToolUpdate", updateFirmware},

        // The program itself
        {"MnuSetLanguage", chooseLanguage},
        {"MnuToolMode", showDialog<Frm_ToolMode>},
        {"MnuToolExtended", chooseExtendedColumns},
        {"MnuHelpAbout", [](frmMain& window) { frmAbout(&window).exec(); }},
    };
    return commands.value(name);
}

void editCurrentRow(frmMain& window)
{
    if (window.grid().kind() == ListKind::PositionZones)
        showDialog<Frm_X_ZONE_BARS>(window);
    else
        openListEditor(window.workspace(), window.grid().kind(), &window);
}

} // namespace radio
