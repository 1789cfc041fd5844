#pragma once

#include "csv/csv_list_kind.h"
#include "platform/language.h"

#include <QStringList>

// An import takes in what is well formed. Where it keeps something other than what a cell says, it tells the
// user in a note that names the list, the row and the column, as a refusal names its line and column.

namespace radio::csv {

/// "Channels, row 3", of a 0-based row.
QString rowPlace(CsvListKind kind, int row);

/// "Channels, row 3, Contact", of a 0-based row and a column's title.
QString cellPlace(CsvListKind kind, int row, const QString& title);

/// A cell as a message shows it: a long one is cut.
QString shownCell(QStringView cell);

/// "Channels, row 3, Contact: TG Locl becomes TG Local": a cell and what its field kept of it.
QString becomes(const QString& place, QStringView cell, const QString& kept);

/// A paragraph of notes of one kind: `heading`, then the first NamedValues of `lines` and a count of the
/// rest. Empty when there are no lines.
QString noteParagraph(TextId heading, const QStringList& lines);
QString noteParagraph(const QString& heading, const QStringList& lines);

} // namespace radio::csv
