/*
 * Measures the start of the program and the showing of a contact page. For the start, the group
 * runs the benchmark program again as a child process, which opens either the real main window or
 * a bare one and prints its peak memory once that is painted. The arrival of this line stops the
 * parent's clock. The page is measured in the parent itself, with a full database and a small one
 * in turn.
 */
#include "bench.h"

#include "shell/start_up.h"
#include "support/data_builders.h"
#include "support/program_folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QStandardItemModel>

#include <cstdio>

namespace radio::bench {
namespace {

// These variables tell a child process which window to open and in which program folder. Their
// being set is also what marks a process as such a child.
constexpr auto StartVariable = "RADIO_BENCH_START";
constexpr auto FolderVariable = "RADIO_BENCH_FOLDER";

/// Prints this process's peak memory as soon as the view has been painted.
void reportFirstPaint(QTableView& view)
{
    struct PaintWatcher : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Notes the paint event and lets it through, so the view still paints before
            // processEvents() returns and the peak includes that work.
            painted |= event->type() == QEvent::Paint;
            return false;
        }
    } watcher;
    view.viewport()->installEventFilter(&watcher);
    while (!watcher.painted)
        QApplication::processEvents();
    // The line is both the memory figure and the signal that the parent waits for, so it has to be
    // flushed at once.
    std::printf("%f\n", peakMemory());
    std::fflush(stdout);
}

void startProgram()
{
    Workspace workspace{ProgramFolder(qEnvironmentVariable(FolderVariable))};
    reportFirstPaint(startUp(workspace)->grid());
}

void startBareWindow()
{
    // Declared before the window, so that it outlives the view, which the window owns and deletes.
    QStandardItemModel model(4000, 11);
    QMainWindow window;
    auto* view = new QTableView;
    view->setModel(&model);
    window.setCentralWidget(view);
    window.resize(window.screen()->availableSize());
    window.show();
    reportFirstPaint(*view);
}

struct Start {
    // Starts at the highest value, so that the first run replaces it.
    double seconds = std::numeric_limits<double>::max();
    double mebibytes = 0;
};

/// From starting a process to its first paint; the best of several.
void timeStart(const char* what, Start& best)
{
    // The child inherits the environment of this process, so the variable must be set before it
    // starts.
    qputenv(StartVariable, what);
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QApplication::applicationFilePath(), {"--group", "shell"});
    // Returns at the first output of the child, or fails after the default timeout or when the
    // child ends without any.
    if (!process.waitForReadyRead())
        qFatal("The window was not painted");
    // The values in braces are evaluated from left to right, so the clock is read before the line
    // is parsed.
    best = {std::min(best.seconds, timer.nsecsElapsed() / 1e9), process.readLine().trimmed().toDouble()};
    // Lets the child end first, so that it does not run beside the next one.
    process.waitForFinished();
}

void measureStart(const test::TempProgramFolder& folder)
{
    qputenv(FolderVariable, ProgramFolder(folder).path().toLocal8Bit());
    Start program;
    Start bare;
    // The two kinds of start take turns, so that a slow spell of the machine affects both.
    for (int run = 0; run < 7; ++run) {
        timeStart("program", program);
        timeStart("bare", bare);
    }
    const QString yardstick = "a bare window with a table view";
    reportTime("From the start to the first paint", program.seconds, yardstick, bare.seconds, 4);
    reportMemory("Peak memory until then", program.mebibytes, yardstick, bare.mebibytes, 2.5);
}

/// A main window over a contact database of some size.
class Database {
public:
    Database(const ProgramFolder& folder, int contacts) : m_workspace(folder)
    {
        test::fillContactDatabase(m_workspace.data(), contacts);
        m_window.show();
        QApplication::processEvents();
    }

    // Goes to another row and another list first, so that each call has to switch back to the
    // contacts and cannot find the page already showing.
    void showFirstPage()
    {
        m_workspace.setCurListRow(ListKind::ContactDatabase, ContactPageRows);
        m_window.ShowGrid(ListKind::Channels);
        m_workspace.setCurListRow(ListKind::ContactDatabase, 0);
        m_window.ShowGrid(ListKind::ContactDatabase);
        // repaint() paints at once, while update() would leave the work to the event loop and
        // outside the timing.
        m_window.grid().repaint();
    }

private:
    // Must stay above the window, which is made from it and has to be destroyed before it.
    Workspace m_workspace;
    frmMain m_window{m_workspace};
};

void measurePage(const ProgramFolder& folder)
{
    // Both exist for the whole measurement, so filling and first showing them are not timed.
    Database full(folder, 500000);
    Database screenful(folder, 50);
    // In turns, so that a busy moment of the machine hits both alike.
    double fullSeconds = std::numeric_limits<double>::max();
    double screenfulSeconds = fullSeconds;
    for (int run = 0; run < 50; ++run) {
        fullSeconds = std::min(fullSeconds, seconds([&] { full.showFirstPage(); }, 1));
        screenfulSeconds = std::min(screenfulSeconds, seconds([&] { screenful.showFirstPage(); }, 1));
    }
    reportTime("Showing a page of a full contact database", fullSeconds, "one that holds a screenful",
               screenfulSeconds, 1.5);
}

void measure()
{
    // A child process has to leave here; going on, it would start children of its own.
    if (qEnvironmentVariableIsSet(StartVariable))
        return qgetenv(StartVariable) == "bare" ? startBareWindow() : startProgram();

    const test::TempProgramFolder folder;
    // The file has to be in the folder before the first child process starts with it.
    folder.write("language/mysetup.ini", "[language]\nIsFirstRun=0\n");
    measureStart(folder);
    measurePage(folder);
}

const Group group("shell", measure);

} // namespace
} // namespace radio::bench
