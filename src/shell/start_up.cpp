#include "shell/start_up.h"

#include "platform/system_locale.h"
#include "shell/language_choice.h"

namespace radio {

std::unique_ptr<frmMain> startUp(Workspace& workspace)
{
    ProgramSettings& settings = workspace.settings();
    useLanguage(workspace.folder(), startLanguage(SysLCID(), settings.edition()));

    // An earlier run may have ended with the port open.
    settings.setCommHandle(0);
    settings.setCommPort(settings.CommPort());

    auto window = std::make_unique<frmMain>(workspace);
    window->show();
    return window;
}

} // namespace radio
