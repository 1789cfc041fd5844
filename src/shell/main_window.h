#pragma once

#include "link/radio_link.h"
#include "model/workspace.h"
#include "shell/list_grid.h"
#include "shell/main_menus.h"

#include <QMainWindow>

class QLabel;
class QStackedWidget;

namespace radio {

class DataTree;

/// The main window: the tree of data kinds beside the grid of the current list, and the quick help below.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(Workspace& workspace);

    Workspace& workspace() { return m_workspace; }
    RadioLink& link() { return m_link; }

    /// The grid that is shown.
    ListGrid& grid() const;

    void ShowGrid(ListKind kind);

    /// Follows the language in use.
    void Form_ReLoad();

    /// Follows the workspace's ExtendedFlags.
    void showOptionalColumns();

    /// The caption has another form from a save until the data or the language is replaced.
    void showSavedCaption();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* layOutLists();
    QWidget* addHelpPane(QWidget* lists);
    ListGrid* gridOf(ListKind kind);
    void showList(ListKind kind, std::optional<int> page);
    void runNode(const QString& key);
    void markShownList();
    void showCaption();
    QString dataSetDescription() const;

    Workspace& m_workspace;
    RadioLink m_link{m_workspace};
    ListClipboard m_clipboard;
    DataTree* m_tree;
    QStackedWidget* m_grids;
    QLabel* m_status;
    MainMenus m_menus;
};

} // namespace radio
