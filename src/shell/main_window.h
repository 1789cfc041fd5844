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

    /// Follows a change of the language.
    void Form_ReLoad();

    /// Follows the workspace's ExtendedFlags.
    void showOptionalColumns();

    void showCaption();

    /// The caption has another form from a save until data is loaded or imported, or the language changes.
    void showSavedCaption();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* layOutLists();
    QWidget* addHelpPane(QWidget* lists);
    void showTexts();
    ListGrid* gridOf(ListKind kind);
    void showList(ListKind kind, std::optional<int> page);
    void runNode(const QString& key);
    void markShownList();
    QString dataSetDescription() const;

    Workspace& m_workspace;
    RadioLink m_link{m_workspace};
    ListClipboard m_clipboard;
    QString m_insertCaption = "insert"; // translated only when the user chooses a language
    DataTree* m_tree;
    QStackedWidget* m_grids;
    QLabel* m_status;
    MainMenus m_menus;
};

} // namespace radio
