/*
 * Times windows for the dialog benchmarks and keeps the yardstick that their figures are compared
 * with.
 */
#include "window_opening.h"

#include "bench.h"
#include "editors/channel_editor.h"
#include "support/program_folders.h"

#include <QCoreApplication>

namespace radio::bench {

double secondsToOpen(const WindowMaker& make)
{
    return seconds([&] {
        // The window is destroyed at the end of each run, so that counts as well.
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QCoreApplication::processEvents();
    });
}

double channelEditorSeconds()
{
    // Measured at the first call and then kept, so that all rows of one process share the same
    // yardstick.
    static const double yardstick = [] {
        const test::TempProgramFolder folder;
        Workspace workspace(folder);
        return secondsToOpen([&] { return std::make_unique<Frm_X_CH>(workspace); });
    }();
    return yardstick;
}

void reportAgainstChannelEditor(const QString& what, double seconds)
{
    reportTime(what, seconds, "opening the channel editor on a new data set", channelEditorSeconds(), 10);
}

} // namespace radio::bench
