/*
 * Holds the registry of figure groups, the measuring and printing helpers they share, and the
 * program's main(). Group objects at namespace scope enter their functions in the registry before
 * main() starts. Called without --group, the program prints the table heading and starts itself
 * again for one group after another; called with --group and a name, it runs that function in the
 * present process. A group measures with seconds() and the memory functions and passes the results
 * on to report(), which prints a row on the shared standard output.
 */
#include "bench.h"

#include "platform/files.h"
#include "platform/language.h"
#include "support/program_folders.h"
#include "support/quiet_platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>
#include <map>

namespace radio::bench {
namespace {

// The map is a local static, made on the first call, because groups in other source files register
// during static initialisation, whose order between files is not fixed.
std::map<QString, void (*)()>& groups()
{
    static std::map<QString, void (*)()> all;
    return all;
}

void printRow(const QStringList& cells)
{
    std::printf("| %s |\n", qPrintable(cells.join(" | ")));
    // The child processes write to the same output. Without the flush, the heading could come out
    // after their rows when the output goes to a file or a pipe.
    std::fflush(stdout);
}

// A ratio above the limit only marks the row and leaves the exit code alone. For example, 30 ms
// against 20 ms gives 1.500, and with a limit of 1 the last cell reads "1 (missed)".
void report(const QString& what, double figure, const QString& yardstick, double yardstickFigure,
            double limit, const QString& unit)
{
    // Values below 10 keep two decimals and others none: 9.5 becomes "9.50 ms" and 12.3 becomes
    // "12 ms".
    const auto amount = [&](double value) {
        return QString::number(value, 'f', value < 10 ? 2 : 0) + u' ' + unit;
    };
    const double ratio = figure / yardstickFigure;
    printRow({what, amount(figure), yardstick + ": " + amount(yardstickFigure),
              QString::number(ratio, 'f', 3), QString::number(limit) + (ratio <= limit ? "" : " (missed)")});
}

// The kernel gives these values in kB, so "VmRSS: 2048 kB" becomes 2. A key that is not found
// gives an empty capture and so 0.
double statusMemory(const QString& key)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(key + R"(:\s*(\d+))").match(status.readAll()).captured(1).toDouble() / 1024;
}

int runEachInItsOwnProcess(QStringList names)
{
    // Names from the command line run in the order given; otherwise the map supplies them sorted.
    if (names.isEmpty()) {
        for (const auto& [name, measure] : groups())
            names << name;
    }
    printRow({"Figure", "Measured", "Yardstick", "Ratio", "At most"});
    printRow(QStringList(5, "---"));
    int failures = 0;
    // execute() also returns a non-zero value when the child crashes or cannot start, so those
    // count as failures too, and the remaining groups still run.
    for (const QString& name : names)
        failures += QProcess::execute(QApplication::applicationFilePath(), {"--group", name}) != 0;
    return failures;
}

} // namespace

Group::Group(const char* name, void (*measure)())
{
    // A second group with the same name would replace the first.
    groups()[name] = measure;
}

void reportTime(const QString& what, double seconds, const QString& yardstick, double yardstickSeconds,
                double limit)
{
    report(what, seconds * 1000, yardstick, yardstickSeconds * 1000, limit, "ms");
}

void reportMemory(const QString& what, double mebibytes, const QString& yardstick, double yardstickMebibytes,
                  double limit)
{
    report(what, mebibytes, yardstick, yardstickMebibytes, limit, "MiB");
}

void reportMemory(const QString& what, double mebibytes, double budgetMebibytes)
{
    // With a limit of 1, the ratio is the share of the budget that is used.
    reportMemory(what, mebibytes, "budget", budgetMebibytes, 1);
}

// Needs at least one run, or the starting maximum is returned. The fastest run counts because
// other work on the machine can only lengthen a run.
double seconds(const std::function<void()>& work, int runs)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return static_cast<double>(best) / 1e9;
}

double residentMemory()
{
    // Hands freed heap pages back to the kernel, so that memory already released does not count as
    // held.
    malloc_trim(0);
    return statusMemory("VmRSS");
}

double peakMemory()
{
    return statusMemory("VmHWM");
}

void resetPeakMemory()
{
    malloc_trim(0);
    QFile control("/proc/self/clear_refs");
    control.open(QIODevice::WriteOnly);
    control.write("5"); // sets the peak to the present size
}

double sqliteImportSeconds(const QString& csvPath)
{
    // The time includes starting the sqlite3 process, which must be on the search path.
    return seconds(
        [&] {
            if (QProcess::execute("sqlite3", {":memory:", ".import --csv \"" + csvPath + "\" contacts"}) != 0)
                qFatal("sqlite3 could not import the file");
        },
        3);
}

double sqliteImportSeconds(const DataSet& data)
{
    QByteArray csv = "No,ID,Callsign,Name,City,State,Country,Remarks,Type,Alert\r\n";
    const auto addLine = [&](int row, const ContactData& contact) {
        const QStringList cells{
            QString::number(row + 1),     QString::number(contact.Code), contact.CallSign.text(),
            contact.Name.text(),          contact.City.text(),           contact.Prov.text(),
            contact.Country.text(),       contact.Remarks.text(),        QString::number(contact.Call_Type),
            QString::number(contact.Ring)};
        csv += '"' + cells.join("\",\"").toUtf8() + "\"\r\n";
    };
    data.Contacts.forEachUsed(addLine);
    data.RX_Contacts.forEachUsed(addLine);

    // The directory is deleted when this function returns, after the import has finished. Building
    // and writing the file stay outside the timing.
    const QTemporaryDir directory;
    const QString path = directory.filePath("contacts.csv");
    if (!replaceFile(path, csv))
        qFatal("Cannot write the yardstick's file");
    return sqliteImportSeconds(path);
}

} // namespace radio::bench

int main(int argc, char** argv)
{
    using namespace radio;
    // The environment has to be set before the QApplication is made, since its constructor chooses
    // the platform plugin. The temporary directory keeps the user's own configuration out of the
    // figures.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir userSettings;
    qputenv("XDG_CONFIG_HOME", userSettings.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", userSettings.path().toUtf8());
    radio::test::mutePlatformComplaints();
    const QApplication application(argc, argv);

    const QStringList arguments = QApplication::arguments().mid(1);
    // value() gives an empty string when there is no such argument, so a call without arguments
    // ends up here as well.
    if (arguments.value(0) != "--group")
        return bench::runEachInItsOwnProcess(arguments);

    const auto group = bench::groups().find(arguments.value(1));
    if (group == bench::groups().end()) {
        std::fprintf(stderr, "There is no group \"%s\".\n", qPrintable(arguments.value(1)));
        return 1;
    }
    loadLanguage(test::builtProgramFolder(), Language::English);
    group->second();
    return 0;
}
