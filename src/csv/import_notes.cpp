/*
 * Builds the texts that tell a user which cells an import changed, and keeps the record of those
 * cells. The record has one state byte for each cell, a count for each kind of change and a sorted
 * map of the texts built so far. These three must change together: a note is counted first and its
 * text kept after that, and erasing takes it out of all of them.
 */
#include "csv/import_notes.h"

#include "model/field_place.h"

#include <algorithm>
#include <ranges>

namespace radio::csv {
namespace {

constexpr TextId RowPlace = T(109010, "%1, row %2");
constexpr TextId CellBecomes = T(111104, "%1: %2 becomes %3");

constexpr qsizetype MaxShown = 40;

/// A note has a line for each cell.
QString onOneLine(QString text)
{
    // CR LF goes first, so that the pair gives one blank and not two.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(u'\r', u' ')
        .replace(u'\n', u' ');
}

} // namespace

QString rowPlace(CsvListKind kind, int row)
{
    return GetLangText(RowPlace).arg(plainCaption(kind)).arg(row + 1);
}

QString cellPlace(CsvListKind kind, int row, const QString& title)
{
    return joinPlace({rowPlace(kind, row), title});
}

QString shownCell(QStringView cell)
{
    return onOneLine(cell.size() <= MaxShown ? cell.toString() : cell.first(MaxShown).toString() + u'…');
}

/// Of a long text that a field kept, its end shows where the field cut the cell.
QString becomes(const QString& place, QStringView cell, const QString& kept)
{
    // A kept text of 50 characters shows as an ellipsis and its last 40.
    const QString shownKept = kept.size() <= MaxShown ? kept : u'…' + kept.last(MaxShown);
    // One call fills all three places, so a "%1" inside a cell's text stays as it is.
    return GetLangText(CellBecomes).arg(place, shownCell(cell), onOneLine(shownKept));
}

QString noteParagraph(TextId heading, const QStringList& lines)
{
    return namedParagraph(GetLangText(heading), lines);
}

QString noteParagraph(TextId heading, const QStringList& named, qsizetype count)
{
    return namedParagraph(GetLangText(heading), named, count);
}

void CellNotes::resize(int rows, std::size_t fields)
{
    *this = {};
    // A negative number would turn into a huge size in the cast.
    m_rows = static_cast<std::size_t>(std::max(rows, 0));
    m_fields = fields;
}

/// Most files have no note, so the states are made at the first.
std::uint8_t& CellNotes::state(int row, std::size_t field)
{
    if (m_states.empty())
        m_states.resize(m_rows * m_fields);
    // With 10 fields, row 2 and field 3 give index 23. A field of 10 or more would land in a later
    // row.
    return m_states.at(static_cast<std::size_t>(row) * m_fields + field);
}

bool CellNotes::holdsRow(int row) const
{
    // Without any note the states may not exist yet, and the iterators below would point outside
    // them.
    if (m_counts == decltype(m_counts){})
        return false;
    const auto first =
        m_states.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * m_fields);
    return std::any_of(first, first + static_cast<std::ptrdiff_t>(m_fields),
                       [](std::uint8_t s) { return s != 0; });
}

/// Whether the note is one of those that are built: the first of its kind by row and field.
bool CellNotes::count(int row, std::size_t field, Cell::Change change)
{
    std::uint8_t& noted = state(row, field);
    const auto kind = static_cast<std::uint8_t>(index(change) + 1);
    if (noted != kind) {
        // A cell has one note at most, so one of the other kind is uncounted first.
        erase(row, field);
        ++m_counts[index(change)];
        noted = kind;
    }
    const std::map<Key, QString>& built = m_built[index(change)];
    // An equal key passes too, which renews the text of a cell that is noted again.
    return std::ssize(built) < Built || Key{row, field} <= built.rbegin()->first;
}

void CellNotes::keep(int row, std::size_t field, Cell::Change change, QString text)
{
    std::map<Key, QString>& built = m_built[index(change)];
    built[{row, field}] = std::move(text);
    if (std::ssize(built) > Built)
        built.erase(std::prev(built.end()));
}

void CellNotes::erase(int row, std::size_t field)
{
    if (m_states.empty())
        return;
    std::uint8_t& noted = state(row, field);
    if (noted == 0)
        return;
    const std::size_t kind = noted - 1;
    --m_counts[kind];
    // Does nothing for a note that was only counted.
    m_built[kind].erase({row, field});
    noted = 0;
}

QStringList CellNotes::shown(Cell::Change change) const
{
    QStringList lines;
    for (const QString& line : std::views::values(m_built[index(change)])) {
        if (lines.size() == NamedValues)
            break;
        lines << line;
    }
    return lines;
}

} // namespace radio::csv
