#include "csv/row_importer.h"

#include "csv/record_readers.h"
#include "platform/numbers.h"

namespace radio::csv {

bool RowImporter::Map_HeadColumns(const Fields& titles)
{
    m_columnMap.clear();
    for (const QStringView title : firstSlots(titles, m_layout.positions())) {
        const Column* column = m_columnMap.emplace_back(m_layout.Get_HeadColumnID(title));
        if (column && column->conflict != ConflictType::None)
            m_taken.try_emplace(column);
    }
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

void RowImporter::Set_DMRIDColumns7()
{
    m_columnMap.clear();
    for (const Column& column : std::span(m_layout.columns()).subspan(1, HeaderlessFields))
        m_columnMap.push_back(&column);
}

RowImporter::Result RowImporter::Import_RowFields(int position, std::span<const QStringView> fields)
{
    if (std::ranges::all_of(fields, &QStringView::isEmpty))
        return Result::Stored;
    fields = fields.first(std::min(fields.size(), m_columnMap.size()));
    const int row = rowNumber(position, fields) - 1;
    if (row < 0)
        return Result::Unreadable;
    m_layout.load(row);

    // A row whose number comes twice clashes with its earlier self too, so its old keys go only afterwards.
    const Keys oldKeys = keysOfRow();
    for (std::size_t field = 0; field < fields.size(); ++field) {
        const Column* column = m_columnMap[field];
        if (column &&
            !column->cell.read(column->cell.keepsBlanks ? fields[field] : TrimToNull(fields[field])))
            return Result::Unreadable;
    }
    for (std::size_t field = 0; field < fields.size() && !m_taken.empty(); ++field) {
        if (m_taken.contains(m_columnMap[field]) && !Check_ImportConflict(*m_columnMap[field], fields[field]))
            return Result::Stopped;
    }
    for (const auto& [taken, key] : oldKeys)
        taken->remove(key, row);
    for (const auto& [taken, key] : keysOfRow())
        taken->insert(key, row);
    m_layout.store();
    return Result::Stored;
}

int RowImporter::rowNumber(int position, std::span<const QStringView> fields) const
{
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (m_columnMap[field] && m_columnMap[field]->role == Column::Role::RowNumber) {
            const int number = m_layout.Get_ListRowNo(fields[field]);
            return number < 0 ? position : number;
        }
    }
    return position;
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
