#pragma once

#include "csv/csv_list_kind.h"
#include "model/messenger.h"
#include "model/workspace.h"

// Both exports report their own failures and return whether there was none. A file that cannot be written
// whole stays as it was.

namespace radio {

/// A file that fails does not hold up the others.
bool ExportToFiles(const Workspace& workspace, const std::vector<ListFile>& files, Messenger& messenger);

/// Writes a list-set file, and every list to a CSV file beside it.
bool ExportToFileList(const Workspace& workspace, const QString& path, Messenger& messenger);

} // namespace radio
