#pragma once

#include "csv/csv_list_kind.h"

#include <optional>
#include <vector>

// A list-set file names one CSV file for each list: a line with their count, then lines like 2,"Zones.CSV".

namespace radio::csv {

/// An entry for every kind, each with a bare file name made of its caption.
std::vector<ListFile> BuildListSetEntries();

QByteArray listSetContent(const std::vector<ListFile>& entries);

/// Nothing for a file that cannot be read or lacks an entry. The kinds are taken as they stand.
std::optional<std::vector<ListFile>> readListSet(const QString& path);

/// The entry with the path that its name stands for in the list-set file at `listSetPath`.
ListFile besideListSet(const ListFile& entry, const QString& listSetPath);

} // namespace radio::csv
