#pragma once

#include "model/workspace.h"
#include "shell/grid_descriptions.h"

#include <QAbstractTableModel>

namespace radio {

/// One list as a table. It stores no cell: each is read from the live data when it is shown. Of the contact
/// database it shows one page.
class GridModel : public QAbstractTableModel {
public:
    GridModel(const Workspace& workspace, ListKind kind, QObject* parent = nullptr);

    const GridDescription& description() const { return m_description; }

    /// The table row that a row of the model shows.
    int tableRow(int row) const { return m_firstRow + row; }

    /// Turns to the page that holds a table row, and returns its row there.
    int turnTo(int tableRow);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void cellsChanged();

    const Workspace& m_workspace;
    ListKind m_kind;
    GridDescription m_description;
    int m_rows;
    int m_firstRow = 0;
};

} // namespace radio
