/*
 * Brings the program from its settings to a visible main window, in an order that matters. The
 * language comes first because the later dialogs and the window show translated texts. The quick
 * help is loaded before the window, which looks only once whether to make a help pane. The data is
 * loaded before the window too, so its first caption already names the right file.
 */
#include "shell/start_up.h"

#include "codec/codec.h"
#include "datafile/data_file.h"
#include "forms/load_progress.h"
#include "forms/quick_help.h"
#include "platform/port_list.h"
#include "platform/system_locale.h"
#include "shell/language_choice.h"
#include "shell/small_dialogs.h"
#include "shell/view_setting.h"

#include <QFileInfo>

namespace radio {
namespace {

void completeFirstRun(Workspace& workspace)
{
    if (!workspace.settings().IsDomesticEdition())
        Frm_ToolMode(workspace, nullptr).exec();
    workspace.settings().endFirstRun();
}

/// A new data set, and over it the last file if that can still be opened.
void loadFirstDataSet(Workspace& workspace)
{
    // The new data set is made in every case, so there is data to show when the last file has
    // gone.
    MessageBoxes messenger;
    NewFile(workspace, messenger);
    const QString lastFile = workspace.settings().LastFile();
    if (QFileInfo(lastFile).isFile()) {
        Frm_ShowProgress progress;
        Load_File_Ver(workspace, lastFile, messenger,
                      {.quiet = true, .progress = &progress, .radioRefusals = radioRefusalNotice});
    }
}

} // namespace

std::unique_ptr<frmMain> startUp(Workspace& workspace, const QLocale& locale)
{
    ProgramSettings& settings = workspace.settings();
    useLanguage(workspace.folder(), startLanguage(SysLCID(locale), settings.edition()));
    quickHelp().LoadQuickHelp(workspace.folder());

    // An earlier run may have ended with the port open.
    settings.setCommHandle(0);
    const QList<PortEntry> ports = presentPorts(workspace.folder());
    // The stored port is kept if it is still present; otherwise the first one found replaces it.
    settings.setCommPort(IsComPortPresent(ports, settings.CommPort()) ? settings.CommPort()
                                                                      : GetFirstComPort(ports));

    if (settings.IsFirstRun())
        completeFirstRun(workspace);
    loadFirstDataSet(workspace);
    keepViewSetting(workspace.folder());

    auto window = std::make_unique<frmMain>(workspace);
    window->show();
    return window;
}

} // namespace radio
