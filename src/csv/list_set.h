#pragma once

#include "csv/csv_list_kind.h"

#include <QStringList>

#include <optional>
#include <vector>

// A list-set file names one CSV file for each list: a line with their count, then lines like 2,"Zones.CSV".

namespace radio::csv {

/// An entry for every kind, each with a bare file name made of its caption.
std::vector<ListFile> BuildListSetEntries();

QByteArray listSetContent(const std::vector<ListFile>& entries);

struct ListSet {
    std::vector<ListFile> entries;
    QString failure; // why the file cannot be read, empty when it was read
    int count = 0; // of the entries, as the file gives it
    QStringList leftOut; // a line for each entry beyond the count: its line, list and file
};

/// The kinds are taken as they stand. An empty item at the end of a line is skipped, as a spreadsheet adds
/// one to every line that is narrower than its widest one. What follows the entries that the file counts is
/// not imported, but named.
ListSet readListSet(const QString& path);

/// The entry with the path that its name stands for in the list-set file at `listSetPath`.
ListFile besideListSet(const ListFile& entry, const QString& listSetPath);

} // namespace radio::csv
