#pragma once

#include "csv/csv_list_kind.h"
#include "model/messenger.h"
#include "model/workspace.h"

// Both exports report their own failures and return whether there was none. A file that cannot be written
// whole stays as it was.

namespace radio {

bool ExportToFile(const Workspace& workspace, const ListFile& file, Messenger& messenger);

/// Writes a list-set file, and every list to a CSV file beside it.
bool ExportToFileList(const Workspace& workspace, const QString& path, Messenger& messenger);

} // namespace radio
