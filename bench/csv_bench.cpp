/*
 * Measures the export and import of CSV files and of a list set, mostly against sqlite3 importing
 * the exported contact database. The steps build on each other: the first export writes the file
 * that the yardstick and the first import read, and from which the two altered copies are made.
 * Later steps put a full data set in the workspace, export it as a list set, and finally import
 * contacts with repeated names. Any failed import or export ends the process.
 */
#include "bench.h"

#include "csv/list_export.h"
#include "csv/list_import.h"
#include "platform/language.h"
#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/scripted_messenger.h"

namespace radio::bench {
namespace {

// Ignores the progress calls, so that no display adds to the import times.
class NoProgress : public Progress {
    void begin(const QString&, const std::vector<int>&) override {}
    void nextItem() override {}
    void end() override {}
};

// qFatal() ends the process abnormally, so the parent process counts the group as failed. A failed
// run therefore cannot pass for a fast one.
void require(bool succeeded)
{
    if (!succeeded)
        qFatal("A CSV import or export failed");
}

void measure()
{
    const test::TempProgramFolder folder;
    loadLanguage(folder, Language::English);
    Workspace workspace(folder);
    test::ScriptedMessenger messenger;
    NoProgress progress;

    test::fillContactDatabase(workspace.data(), workspace.data().RX_Contacts.size());
    const std::vector<ListFile> database{{CsvListKind::ContactDatabase, folder.file("database.CSV")}};
    const double exporting = seconds([&] { require(ExportToFiles(workspace, database, messenger)); }, 3);
    // Times sqlite3 on the very file that the export has just written.
    const double sqlite = sqliteImportSeconds(database[0].path);
    const QString yardstick = "sqlite3 importing the contacts";
    reportTime("Exporting 500,000 contacts to CSV", exporting, yardstick, sqlite, 1);

    // Forgets the peak of the export, so that the next memory figure covers the imports alone.
    resetPeakMemory();
    const auto importDatabase = [&] {
        require(ImportFromFiles(workspace, database, messenger, progress).complete);
    };
    reportTime("Importing 500,000 contacts from CSV", seconds(importDatabase, 3), yardstick, sqlite, 1);
    reportMemory("Peak while they replace a full database", peakMemory(), 300);

    // The same file twice, as long: once with names that fit, once with every name cut, which the closing
    // message names ten of and counts.
    const QByteArray written = folder.read("database.CSV");
    // replace() changes its array in place, so it works on a copy and leaves the exported bytes
    // for the second file. The pattern begins with a quotation mark and so matches only where that
    // mark stands directly before the word.
    const std::vector<ListFile> fitting{
        {CsvListKind::ContactDatabase,
         folder.write("fitting.CSV", QByteArray(written).replace("\"Town ", "\"Town number "))}};
    // Both replacements add the same seven bytes, "number ", at every place they match.
    const std::vector<ListFile> cut{
        {CsvListKind::ContactDatabase,
         folder.write("cut.CSV", QByteArray(written).replace("\"Operator ", "\"Operator number "))}};
    // Resets the peak before each file, so that the second figure does not inherit the peak of the
    // first.
    const auto importFiles = [&](const std::vector<ListFile>& files) {
        resetPeakMemory();
        const double time =
            seconds([&] { require(ImportFromFiles(workspace, files, messenger, progress).complete); }, 3);
        return std::pair(time, peakMemory());
    };
    const auto [fittingTime, fittingPeak] = importFiles(fitting);
    const auto [cutTime, cutPeak] = importFiles(cut);
    const QString withoutCuts = "the same without a cut name";
    reportTime("Importing 500,000 contacts, every name cut", cutTime, withoutCuts, fittingTime, 1.3);
    reportMemory("Peak while they do", cutPeak, withoutCuts, fittingPeak, 1.3);

    // Replaces the 500,000 contacts, so the list set is exported from this data instead.
    workspace.data() = test::fullDataSet();
    require(bool(workspace.settings().setSameName(true)));
    const QString listSet = folder.file("set.LST");
    require(ExportToFileList(workspace, listSet, messenger));
    const auto importSet = [&] {
        require(ImportFromFileList(workspace, listSet, messenger, progress).complete);
    };
    reportTime("Importing a list set with every list full", seconds(importSet, 3), yardstick, sqlite, 1);

    require(bool(workspace.settings().setSameName(false)));
    QByteArray repeats = "Radio ID,Name\r\n";
    // Halving the number gives neighbours the same name: IDs 6 and 7 both become "Group 3".
    for (int id = 0; id < workspace.data().Contacts.size(); ++id)
        repeats += QByteArray::number(id) + ",Group " + QByteArray::number(id / 2) + "\r\n";
    const std::vector<ListFile> contacts{{CsvListKind::Contacts, folder.write("repeats.CSV", repeats)}};
    const auto importRepeats = [&] {
        // The answers are set again before every run, so that all three imports start with the
        // same two.
        messenger.answers = {Messenger::Answer::Yes, Messenger::Answer::Yes};
        require(ImportFromFiles(workspace, contacts, messenger, progress).complete);
    };
    reportTime("Importing 10,000 contacts, every name twice", seconds(importRepeats, 3), yardstick, sqlite,
               1);
}

const Group group("csv", measure);

} // namespace
} // namespace radio::bench
