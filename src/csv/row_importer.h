#pragma once

#include "csv/conflicts.h"
#include "csv/import_notes.h"
#include "csv/list_layout.h"

#include <map>

namespace radio::csv {

/// Stores the rows of one file in its staged list.
class RowImporter {
public:
    /// Beyond: the line goes by its place, which lies beyond the last row, and was not read.
    enum class Result { Stored, Beyond, Unreadable, Stopped };

    RowImporter(CsvListKind kind, ListData& staged, const LayoutOptions& options, Conflicts& conflicts)
        : m_kind(kind), m_layout(kind, staged, options), m_conflicts(conflicts)
    {
    }

    /// Takes the meaning of each field from a header; false when it is not that of a whole list of the kind.
    bool Map_HeadColumns(const Fields& titles);

    /// Whether the header named any column besides the row number.
    bool hasValueColumn() const;

    /// The titles of the header that name no column, or stand beyond the fields that are read.
    QStringList ignoredTitles() const { return m_ignoredTitles; }

    /// The fields, counted from 0, of the columns that the header gives more than once, in their order: the
    /// last of each, which alone is read.
    const std::vector<int>& repeatedColumns() const { return m_repeatedColumns; }

    /// The title of a field of the header, trimmed.
    QString titleOf(int field) const { return m_titles.value(field); }

    /// The title of a column that the kind needs and the header lacks; empty when it has them all.
    QString missingTitle() const;

    /// Takes the fields to be those of a contact file without a header.
    void Set_DMRIDColumns7();

    /// `position` counts the file's lines from 1, which is the row of a line whose No. cell is empty or
    /// missing; one that is not empty overrules it. `start` tells where the line begins, so that a later line
    /// of the same row can name it.
    Result Import_RowFields(int position, std::span<const QStringView> fields, qint64 start);

    /// After Unreadable: the column and what was wrong with its cell.
    const QString& failure() const { return m_failure; }

    /// After Unreadable: the position of that cell among the fields of its row.
    std::size_t failedField() const { return m_failedField; }

    /// A line for each cell of which its field kept less or other than the cell says, by row, for one kind
    /// of change: its list, row and column, what the cell said and what the field kept. Only the first
    /// NamedValues are there; `cutCount` counts them all.
    QStringList cuts(Cell::Change change) const { return m_cuts.shown(change); }
    qsizetype cutCount(Cell::Change change) const { return m_cuts.count(change); }

    /// A row that a later line of the file fills again, with where the two lines begin.
    struct Repeat {
        int row; // 0-based
        qint64 earlier;
        qint64 later;
    };

    /// The first NamedValues rows filled again, in the order of the lines that did it, and how often a row
    /// was filled again in all.
    const FirstNamed<Repeat>& repeats() const { return m_repeats; }

private:
    using Keys = std::vector<std::pair<TakenKeys*, QString>>;

    /// Nothing, after a failure, for a No. cell that names no row.
    std::optional<int> rowNumber(int position, std::span<const QStringView> fields);
    void columnsMapped();
    Keys keysOfRow();
    void noteFilled(int row, qint64 start);
    bool Check_ImportConflict(const Column& column, QStringView cell);
    bool Set_ImportCell(std::size_t field, QStringView cell, bool isFirst);
    /// Whether the field of a cell may keep less or other than the cell says, or a note of its row is to
    /// be undone.
    bool mayBeCut(const Cell& reader, QStringView cell) const;
    void noteCuts(std::span<const QStringView> fields);
    void noteCut(std::size_t field, QStringView cell, QStringView read, const Cell& reader);
    bool fail(std::size_t field, const QString& what, bool isFirst = true);

    CsvListKind m_kind;
    ListLayout m_layout;
    Conflicts& m_conflicts;
    std::vector<const Column*> m_columnMap; // by field; null for one that is ignored
    QStringList m_titles; // by field
    QStringList m_ignoredTitles;
    std::vector<int> m_repeatedColumns;
    QString m_failure;
    std::size_t m_failedField = 0;
    std::map<const Column*, TakenKeys> m_taken; // for the unique columns of the file
    bool m_hasRowNumbers = false; // without them every line has a row of its own
    std::vector<qint64> m_lineOfRow; // by row: where the line begins that filled it, or -1
    FirstNamed<Repeat> m_repeats;
    CellNotes m_cuts;
    bool m_rowMayBeCut = false; // some cell of the row that is read
    bool m_rowHasNotes = false; // from an earlier line of the row, which this one may undo
};

} // namespace radio::csv
