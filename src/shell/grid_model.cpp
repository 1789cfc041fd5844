/*
 * Serves one page of a list to a view, computing cells and headers on request from the live data
 * set. The first row of the page is the only position kept: turnTo moves it, and tableRow adds it
 * to a model row whenever a cell or row name is read. Any change in the workspace is announced as
 * a change of the whole page.
 */
#include "shell/grid_model.h"

#include "model/list_rows.h"

namespace radio {

GridModel::GridModel(const Workspace& workspace, ListKind kind, QObject* parent)
    : QAbstractTableModel(parent), m_workspace(workspace), m_kind(kind), m_description(describeGrid(kind)),
      m_rows(std::min(listRowCount(kind), ContactPageRows))
{
    connect(&workspace, &Workspace::dataChanged, this, &GridModel::cellsChanged);
}

int GridModel::turnTo(int tableRow)
{
    // With 500 rows a page, table row 1234 gives row 234 on the page that starts at 1000.
    const int row = tableRow % m_rows;
    if (m_firstRow != tableRow - row) {
        m_firstRow = tableRow - row;
        // Row names depend on the first row too, so it is set before either signal makes views
        // read again.
        emit headerDataChanged(Qt::Vertical, 0, m_rows - 1);
        cellsChanged();
    }
    return row;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_description.columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return Qt::AlignCenter;
    if (role == Qt::DisplayRole && index.isValid())
        return m_description.columns[index.column()].cell(m_workspace.data(), tableRow(index.row()));
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return Qt::AlignCenter;
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Vertical ? GetRowName(m_kind, tableRow(section))
                                       : GetLangText(m_description.columns[section].title);
}

void GridModel::cellsChanged()
{
    emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
}

} // namespace radio
