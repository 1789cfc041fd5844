/*
 * Starts the separate updater program and reports an error only if it could not be launched.
 */
#include "shell/firmware_updater.h"

#include "model/text_ids.h"

#include <QProcess>

namespace radio {

void startFirmwareUpdater(const ProgramFolder& folder, Messenger& messenger)
{
    constexpr TextId UpdaterNotStarted = T(101002, "The firmware updater could not be started. It…");
    const QString program = folder.file("Update/Firmware_Update.exe");
    // The third argument makes the updater's own folder its working directory. Success means only
    // that the process was started, not that an update was done.
    if (QProcess::startDetached(program, {}, folder.file("Update")))
        return;
    const QStringList lines{GetLangText(Message::FileError), GetLangText(UpdaterNotStarted),
                            QDir::toNativeSeparators(program)};
    messenger.tell(lines.join(u'\n'), Messenger::Severity::Error);
}

} // namespace radio
