#include "csv/row_importer.h"

#include "csv/import_notes.h"
#include "csv/record_readers.h"
#include "model/field_place.h"
#include "platform/numbers.h"

#include <QVarLengthArray>

#include <algorithm>
#include <ranges>

namespace radio::csv {
namespace {

constexpr TextId CellCause = T(29220, "%1: %2");
constexpr TextId IsAbove = T(29221, "%1 is above %2");
constexpr TextId IsBelow = T(29222, "%1 is below %2");
constexpr TextId IsNoNumber = T(29223, "%1 is not a number");
constexpr TextId DoesNotFit = T(29224, "%1 does not fit this column");
constexpr TextId IsNoWord = T(29260, "%1 is none of the texts of this column: %2");

QString number(double value)
{
    constexpr int Digits = 15;
    return QString::number(value, 'g', Digits);
}

constexpr qsizetype ShortCell = 64;
using Pointed = QVarLengthArray<QChar, ShortCell>;

/// Whether a cell may be a real number that a spreadsheet of a locale with a decimal comma wrote.
bool hasDecimalComma(const Cell& reader, QStringView cell)
{
    return reader.takesDecimalComma() && cell.contains(u',');
}

/// The cell with a decimal point for each comma, held in `pointed`.
QStringView pointedNumber(QStringView cell, Pointed& pointed)
{
    pointed.clear();
    pointed.append(cell.data(), cell.size());
    std::ranges::replace(pointed, QChar(u','), QChar(u'.'));
    return {pointed.data(), pointed.size()};
}

} // namespace

bool RowImporter::Map_HeadColumns(const Fields& titles)
{
    m_columnMap.clear();
    m_titles.clear();
    m_ignoredTitles.clear();
    m_repeatedColumns.clear();
    for (const QStringView title : titles) {
        const bool isRead = std::ssize(m_columnMap) < m_layout.positions();
        const Column* column = m_layout.Get_HeadColumnID(title);
        const auto read = std::ranges::find(m_columnMap, column);
        if (!isRead && column && read != m_columnMap.end()) {
            // A column beyond those read that repeats one of them leaves the one read, and is named so.
            if (const int field = int(read - m_columnMap.begin());
                std::ranges::find(m_repeatedColumns, field) == m_repeatedColumns.end())
                m_repeatedColumns.push_back(field);
            continue;
        }
        if ((!isRead || !column) && !TrimToNull(title).isEmpty())
            m_ignoredTitles << TrimToNull(title).toString();
        if (!isRead)
            continue;
        // Of a column that the header gives more than once only the last is read, so that one cell gives
        // its whole value, an empty one too; the closing message names it.
        if (column && read != m_columnMap.end()) {
            std::erase(m_repeatedColumns, int(read - m_columnMap.begin()));
            *read = nullptr;
            m_repeatedColumns.push_back(int(m_columnMap.size()));
        }
        m_columnMap.push_back(column);
        m_titles << TrimToNull(title).toString();
        if (column && column->conflict != ConflictType::None)
            m_taken.try_emplace(column);
    }
    std::ranges::sort(m_repeatedColumns);
    columnsMapped();
    m_hasRowNumbers = std::ranges::any_of(
        m_columnMap, [](const Column* column) { return column && column->role == Column::Role::RowNumber; });
    const auto isMappedIfNeeded = [this](Column::Role role) {
        return std::ranges::count(m_layout.columns(), role, &Column::role) == 0 ||
               std::ranges::any_of(m_columnMap,
                                   [role](const Column* column) { return column && column->role == role; });
    };
    return hasValueColumn() && isMappedIfNeeded(Column::Role::Key) && isMappedIfNeeded(Column::Role::Members);
}

bool RowImporter::hasValueColumn() const
{
    return std::ranges::any_of(
        m_columnMap, [](const Column* column) { return column && column->role != Column::Role::RowNumber; });
}

QString RowImporter::missingTitle() const
{
    for (const Column::Role role : {Column::Role::Key, Column::Role::Members}) {
        const auto needed = std::ranges::find(m_layout.columns(), role, &Column::role);
        const bool isMapped = std::ranges::any_of(
            m_columnMap, [role](const Column* column) { return column && column->role == role; });
        if (needed != m_layout.columns().end() && !isMapped)
            return needed->titles[0];
    }
    return {};
}

void RowImporter::Set_DMRIDColumns7()
{
    m_columnMap.clear();
    m_titles.clear();
    m_ignoredTitles.clear();
    for (const Column& column : std::span(m_layout.columns()).subspan(1, HeaderlessFields)) {
        m_columnMap.push_back(&column);
        m_titles << column.titles[0];
    }
    columnsMapped();
}

/// What the rows of a file need to know of its columns, once they are mapped.
void RowImporter::columnsMapped()
{
    m_layout.setColumnsOfFile(m_columnMap);
    m_cuts.resize(m_layout.rows(), m_columnMap.size());
}

RowImporter::Result RowImporter::Import_RowFields(int position, std::span<const QStringView> fields,
                                                  qint64 start)
{
    if (std::ranges::all_of(fields, &QStringView::isEmpty))
        return Result::Stored;
    fields = fields.first(std::min(fields.size(), m_columnMap.size()));
    const std::optional<int> number = rowNumber(position, fields);
    if (!number)
        return Result::Unreadable;
    if (*number > m_layout.rows())
        return Result::Beyond;
    const int row = *number - 1;
    m_layout.load(row);
    m_rowHasNotes = m_cuts.holdsRow(row);

    // A line that fills a row again replaces the line before it, which is no repeat of its name or ID. The
    // file fails if the row does, so the old keys need not come back.
    for (const auto& [taken, key] : keysOfRow())
        taken->remove(key, row);
    // A cell that fails fails the file only after the repeats of the row have been asked about, so that the
    // user can still stop the whole run.
    bool fits = true;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (m_columnMap[field])
            fits = Set_ImportCell(field, fields[field], fits) && fits;
    }
    for (std::size_t field = 0; field < fields.size() && !m_taken.empty(); ++field) {
        if (m_taken.contains(m_columnMap[field]) && !Check_ImportConflict(*m_columnMap[field], fields[field]))
            return Result::Stopped;
    }
    if (!fits)
        return Result::Unreadable;
    for (const auto& [taken, key] : keysOfRow())
        taken->insert(key, row);
    m_layout.store();
    noteCuts(fields);
    if (m_hasRowNumbers)
        noteFilled(row, start);
    return Result::Stored;
}

/// Only a line with a row number can fill a row again; lines without one go by their places, which grow.
void RowImporter::noteFilled(int row, qint64 start)
{
    if (row >= std::ssize(m_lineOfRow))
        m_lineOfRow.resize(row + 1, -1);
    const qint64 earlier = std::exchange(m_lineOfRow[row], start);
    if (earlier >= 0)
        m_repeats.add({row, earlier, start});
}

/// The first failure of a row is the one that the user hears about; `isFirst` is false after it.
bool RowImporter::Set_ImportCell(std::size_t field, QStringView cell, bool isFirst)
{
    const Cell& reader = m_columnMap[field]->cell;
    const QStringView trimmed = TrimToNull(cell);
    m_rowMayBeCut = m_rowMayBeCut || mayBeCut(reader, trimmed);
    if (reader.read(reader.keepsBlanks ? cell : trimmed))
        return true;
    // A spreadsheet of a locale with a decimal comma writes a real number so. Only a cell that failed is
    // looked at again, which costs the others nothing.
    Pointed pointed;
    if (hasDecimalComma(reader, trimmed) && reader.read(pointedNumber(trimmed, pointed)))
        return true;
    const QStringView numeral = pointed.isEmpty() ? trimmed : QStringView(pointed.data(), pointed.size());
    if (const std::optional<double> value = reader.bounds ? toNumber(numeral) : std::nullopt) {
        if (reader.bounds->isAbove(*value))
            return fail(field, GetLangText(IsAbove).arg(shownCell(trimmed), number(reader.bounds->max)),
                        isFirst);
        if (reader.bounds->isBelow(*value))
            return fail(field, GetLangText(IsBelow).arg(shownCell(trimmed), number(reader.bounds->min)),
                        isFirst);
    }
    if (reader.bounds && !isNumeric(numeral))
        return fail(field, GetLangText(IsNoNumber).arg(shownCell(trimmed)), isFirst);
    if (!reader.choices.isEmpty()) {
        // A text may hold a comma.
        const QString words = u'"' + reader.choices.join(QStringLiteral("\", \"")) + u'"';
        return fail(field, GetLangText(IsNoWord).arg(shownCell(trimmed), words), isFirst);
    }
    return fail(field, GetLangText(DoesNotFit).arg(shownCell(trimmed)), isFirst);
}

/// Once the row is stored, so that what a later cell of the row did to a field counts too, as a custom
/// tone that the custom CTCSS column replaces.
/// Most cells keep what they read; a cut is looked for only where one can be, or be undone.
void RowImporter::noteCuts(std::span<const QStringView> fields)
{
    if (!std::exchange(m_rowMayBeCut, false))
        return;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        const Column* column = m_columnMap[field];
        if (!column)
            continue;
        const Cell& reader = column->cell;
        const QStringView trimmed = TrimToNull(fields[field]);
        if (!mayBeCut(reader, trimmed))
            continue;
        // A number with a decimal comma was read with a point.
        Pointed pointed;
        const QStringView numeral =
            hasDecimalComma(reader, trimmed) ? pointedNumber(trimmed, pointed) : trimmed;
        noteCut(field, trimmed, isNumeric(numeral) ? numeral : trimmed, reader);
    }
}

bool RowImporter::mayBeCut(const Cell& reader, QStringView cell) const
{
    // Only a number with a point or an exponent, or a decimal comma, can have decimals that its field rounds.
    const auto mayHaveDecimals = [cell] {
        return std::ranges::any_of(cell,
                                   [](QChar c) { return c == u'.' || c == u',' || c == u'e' || c == u'E'; });
    };
    return reader.cut || (reader.width && (reader.isTooWide(cell) || m_rowHasNotes)) ||
           (reader.decimals && (m_rowHasNotes || mayHaveDecimals()));
}

/// `read` is the text that the cell took, `cell` the one that the file holds. A row that a later line of
/// the file reads again tells what that line left in it.
void RowImporter::noteCut(std::size_t field, QStringView cell, QStringView read, const Cell& reader)
{
    const std::optional<QString> kept = reader.kept(read);
    const int row = m_layout.row();
    if (!kept)
        return m_cuts.erase(row, field);
    m_cuts.put(row, field, reader.change,
               [&] { return becomes(cellPlace(m_kind, row, m_titles.value(field)), cell, *kept); });
}

bool RowImporter::fail(std::size_t field, const QString& what, bool isFirst)
{
    if (isFirst) {
        m_failure = GetLangText(CellCause).arg(m_titles.value(field), what);
        m_failedField = field;
    }
    return false;
}

/// A No. cell that names no row is refused rather than left to the line's place, where the line would take
/// the row of another, or be taken over by it, without a word.
std::optional<int> RowImporter::rowNumber(int position, std::span<const QStringView> fields)
{
    const auto numberField = std::ranges::find_if(fields.begin(), fields.end(), [&](const QStringView& cell) {
        const Column* column = m_columnMap[&cell - fields.data()];
        return column && column->role == Column::Role::RowNumber;
    });
    if (numberField == fields.end() || TrimToNull(*numberField).isEmpty())
        return position;
    if (const std::optional<int> row = m_layout.Get_ListRowNo(*numberField))
        return row;
    const auto field = static_cast<std::size_t>(numberField - fields.begin());
    const QStringView cell = TrimToNull(*numberField);
    const std::optional<double> value = toNumber(cell);
    if (!value)
        fail(field, GetLangText(m_layout.rowNames.isEmpty() ? IsNoNumber : DoesNotFit).arg(shownCell(cell)));
    else if (std::nearbyint(*value) < 1)
        fail(field, GetLangText(IsBelow).arg(shownCell(cell), "1"));
    else
        fail(field, GetLangText(IsAbove).arg(shownCell(cell), QString::number(m_layout.rows())));
    return std::nullopt;
}

RowImporter::Keys RowImporter::keysOfRow()
{
    Keys keys;
    for (auto& [column, taken] : m_taken) {
        if (m_layout.isRowUsed())
            keys.emplace_back(&taken, column->conflictKey());
    }
    return keys;
}

/// Compares the working record, in which a name is already cut to its field. False stops the run.
bool RowImporter::Check_ImportConflict(const Column& column, QStringView cell)
{
    const bool isName = column.conflict == ConflictType::DuplicateName;
    TakenKeys& taken = m_taken.at(&column);
    const QString key = column.conflictKey();
    const int otherRow = taken.firstRow(key);
    if (otherRow < 0 || (!isName && !isNumeric(TrimToNull(cell))))
        return true;
    const Conflicts::Decision decision = m_conflicts.report(
        column.conflict, m_kind, isName ? key : TrimToNull(cell), m_layout.row(), otherRow);
    if (decision == Conflicts::Decision::MakeUnique)
        column.cell.read(taken.GetImportUniqueName(key));
    return decision != Conflicts::Decision::Stop;
}

} // namespace radio::csv
