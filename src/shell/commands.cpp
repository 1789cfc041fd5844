#include "shell/commands.h"

#include "shell/main_window.h"

namespace radio {

Command commandNamed(const QString& name)
{
    static const QHash<QString, Command> commands{
        // Files
        {"mnuFileExit", [](frmMain& window) { window.close(); }},

        // The radio and its port

        // CSV lists

        // Lists
        {"T_Up", [](frmMain& window) { window.grid().MoveRecordUp(); }},
        {"T_Down", [](frmMain& window) { window.grid().MoveRecordDown(); }},

        // Radio-wide settings

        // Signalling

        // APRS

        // Tools

        // The program itself
    };
    return commands.value(name);
}

} // namespace radio
