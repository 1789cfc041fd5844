#pragma once

#include "csv/csv_list_kind.h"
#include "model/messenger.h"
#include "model/progress.h"
#include "model/workspace.h"

#include <QStringList>

#include <vector>

// An import run reads its files into a copy and changes the live data only when all have been read. Each list
// is replaced whole or not at all: a file that fails is reported, and the run goes on without it. A conflict
// that stops the run leaves every list as it was.

namespace radio {

struct ImportResult {
    bool complete = false; // every file was imported
    QStringList ConflictLog; // a line for each repeated name or ID
    QStringList notes; // a paragraph for each thing that the import ignored, dropped or reset
    std::vector<ListFile> imported; // the file of each list that the run replaced, in the order of the kinds
    std::vector<ListFile> refused; // the files that were wrong or could not be read, in the order of the run
};

ImportResult ImportFromFiles(Workspace& workspace, const std::vector<ListFile>& files, Messenger& messenger,
                             Progress& progress);

/// Imports the files that a list-set file names, except the radio IDs: a set that is passed around must not
/// replace the user's own.
ImportResult ImportFromFileList(Workspace& workspace, const QString& path, Messenger& messenger,
                                Progress& progress);

} // namespace radio
