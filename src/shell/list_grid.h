#pragma once

#include "model/list_editing.h"
#include "shell/grid_model.h"

#include <QTableView>

class QLabel;

namespace radio {

/// The grid of one list, with the keys and the context menu that edit its rows. Its current row is the
/// workspace's CurListRow, whoever moves it.
class ListGrid : public QTableView {
    Q_OBJECT

public:
    ListGrid(Workspace& workspace, ListClipboard& clipboard, ListKind kind, QWidget* parent = nullptr);

    ListKind kind() const { return m_kind; }

    /// Follows the language in use.
    void retranslate();
    void setInsertCaption(const QString& caption) { m_insertCaption = caption; }

    /// Follows the workspace's ExtendedFlags.
    void showOptionalColumns();

    void MoveRecordUp() { moveRecord(-1); }
    void MoveRecordDown() { moveRecord(1); }

signals:
    void editorRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    enum class Edit { Copy, Cut, Paste, Insert, Delete };

    int currentRow() const { return m_workspace.CurListRow(m_kind); }
    void showCurrentRow();
    void showMenuOfRow(int row, const QPoint& position);
    void moveRecord(int step);
    void apply(Edit edit);
    bool isOffered(Edit edit) const;

    Workspace& m_workspace;
    ListClipboard& m_clipboard;
    ListKind m_kind;
    GridModel* m_model;
    QLabel* m_rowLabelTitle;
    QString m_insertCaption; // of the context menu
    int m_wheelAngle = 0; // what a fine wheel has turned since the last whole notch
};

} // namespace radio
