/*
 * Times saving, opening and the test for changes on a data file with a full contact database,
 * against sqlite3 importing the same contacts. The order is needed: saving writes the file that
 * opening reads, and the change test then runs on the data just opened.
 */
#include "bench.h"

#include "datafile/data_file.h"
#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/scripted_messenger.h"

namespace radio::bench {
namespace {

void measure()
{
    const test::TempProgramFolder folder;
    const QString path = folder.file("database.rdt");
    test::ScriptedMessenger messenger;
    Workspace workspace(folder);
    test::fillContactDatabase(workspace.data(), workspace.data().RX_Contacts.size());
    const QString yardstick = "sqlite3 importing them";
    const double import = sqliteImportSeconds(workspace.data());

    const auto save = [&] {
        if (!SaveFile(workspace, path, messenger))
            qFatal("The data file was not saved");
    };
    const auto open = [&] {
        if (!Load_File_Ver(workspace, path, messenger))
            qFatal("The data file was not opened");
    };
    // A wrong answer ends the process, so the figure can only come from runs that found no change.
    const auto testForChanges = [&] {
        if (CheckDataChanged(workspace))
            qFatal("Unchanged data counts as changed");
    };
    // Drops the peak left by filling the database and building the yardstick's CSV text.
    resetPeakMemory();
    reportTime("Saving 500,000 contacts", seconds(save), yardstick, import, 0.5);
    // Read before the file is opened, so that it covers the saves alone.
    reportMemory("Peak with 500,000 contacts, through a save", peakMemory(), 250);
    reportTime("Opening 500,000 contacts", seconds(open), yardstick, import, 0.5);
    reportTime("Change test of 500,000 unchanged contacts", seconds(testForChanges), yardstick, import, 0.05);
}

const Group group("datafile", measure);

} // namespace
} // namespace radio::bench
