#pragma once

#include "csv/cells.h"
#include "csv/csv_list_kind.h"
#include "model/field_place.h"
#include "platform/language.h"

#include <QStringList>

#include <array>
#include <map>
#include <vector>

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

/// The same of the lines that name the first values of `count` in all.
QString noteParagraph(TextId heading, const QStringList& named, qsizetype count);

/// The notes of the cells whose fields kept less or other than they say, by row and field, for each kind of
/// change. Of each kind only the first notes are built, which are those that a message shows; the rest are
/// counted. A later line that fills a row again may undo its notes, so a few more than are shown are built
/// to stand in for them.
class CellNotes {
public:
    /// `fields` is the number of fields that a row is read from.
    void resize(int rows, std::size_t fields);

    /// Notes a cell of `row` and `field`, whose note `text` makes when it is one of those that are built.
    template <typename MakeText>
    void put(int row, std::size_t field, Cell::Change change, MakeText&& text)
    {
        if (count(row, field, change))
            keep(row, field, change, text());
    }

    /// Undoes the note of a cell, if it has one.
    void erase(int row, std::size_t field);

    /// Whether some cell of the row has a note.
    bool holdsRow(int row) const;

    /// The notes of one kind of change by row and field, at most NamedValues, and how many there are.
    QStringList shown(Cell::Change change) const;
    qsizetype count(Cell::Change change) const { return m_counts[index(change)]; }

private:
    using Key = std::pair<int, std::size_t>;
    static constexpr int Kinds = 2;
    static constexpr qsizetype Built = 2 * NamedValues;

    static std::size_t index(Cell::Change change) { return static_cast<std::size_t>(change); }
    std::uint8_t& state(int row, std::size_t field);
    bool count(int row, std::size_t field, Cell::Change change);
    void keep(int row, std::size_t field, Cell::Change change, QString text);

    std::size_t m_rows = 0;
    std::size_t m_fields = 0;
    std::vector<std::uint8_t> m_states; // by row and field: 0 for no note, else 1 + the kind of change
    std::array<qsizetype, Kinds> m_counts{};
    std::array<std::map<Key, QString>, Kinds> m_built;
};

} // namespace radio::csv
