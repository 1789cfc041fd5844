#pragma once

#include "platform/language.h"

#include <vector>

class QAction;
class QMenu;
class QToolBar;

namespace radio {

class frmMain;

/// The menu bar and the toolbar of the main window. A button is the same action as its menu entry.
class MainMenus {
public:
    explicit MainMenus(frmMain& window);

    /// Follows the language in use.
    void retranslate();

    void showMoveButtons(bool shown);

private:
    QMenu* addMenu(const QString& name, TextId text);
    QAction* addCommand(QWidget* owner, const QString& name, TextId text);
    void addViewSwitch(QMenu* menu, const QString& name, TextId text, QWidget* bar);
    void addMenus();
    void addToolsMenu();
    void addButtons();
    QAction* entry(const QString& name) const;

    frmMain& m_window;
    QToolBar* m_toolBar;
    std::vector<std::pair<QAction*, TextId>> m_texts;
    std::vector<QAction*> m_moveButtons;
};

} // namespace radio
