/*
 * Builds the menu bar and the toolbar of the main window and ties their entries to commands. An
 * action's object name both selects its command through commandNamed() and lets entry() fetch it
 * again, so the menus have to exist before the buttons that reuse their actions. Actions start
 * without text: their text ids collect in m_texts, and retranslate() fills them in, first from the
 * window's constructor and again after a change of language.
 */
#include "shell/main_menus.h"

#include "forms/caption.h"
#include "shell/commands.h"
#include "shell/icons.h"
#include "shell/main_window.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace radio {

MainMenus::MainMenus(frmMain& window) : m_window(window), m_toolBar(window.addToolBar(QString()))
{
    m_toolBar->setObjectName("tbToolBar");
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize({24, 24});
    // Only the View menu hides the toolbar, so that its check mark stays true.
    m_toolBar->toggleViewAction()->setVisible(false);
    addMenus();
    addButtons();

    // The edition decides which entries can be seen: the domestic one offers the choice of
    // language, the other one the CSV import and export and the mode. entry() finds them only
    // after addMenus().
    const bool domestic = window.workspace().settings().IsDomesticEdition();
    entry("MnuSetLanguage")->setVisible(domestic);
    for (const char* name : {"MnuToolIn", "MnuToolOut", "MnuToolMode"})
        entry(name)->setVisible(!domestic);
}

void MainMenus::retranslate()
{
    // Menu titles are in this list too, through their menuAction(). The tool tip is set apart from
    // the text because the toolbar buttons share these actions.
    for (const auto& [action, text] : m_texts) {
        action->setText(GetLangText(text));
        action->setToolTip(withoutMenuMarks(GetLangText(text)));
    }
}

void MainMenus::showMoveButtons(bool shown)
{
    // The list also holds the separator in front of the two buttons, so no stray line stays behind
    // when they are hidden.
    for (QAction* button : m_moveButtons)
        button->setVisible(shown);
}

QMenu* MainMenus::addMenu(const QString& name, TextId text)
{
    QMenu* menu = m_window.menuBar()->addMenu(QString());
    menu->setObjectName(name);
    m_texts.emplace_back(menu->menuAction(), text);
    return menu;
}

QAction* MainMenus::addCommand(QWidget* owner, const QString& name, TextId text)
{
    // A name without a command still gets its entry, but greyed out and connected to nothing.
    const Command command = commandNamed(name);
    QAction* action = owner->addAction(QString());
    action->setObjectName(name);
    action->setEnabled(command != nullptr);
    if (command)
        QObject::connect(action, &QAction::triggered, &m_window, [this, command] { command(m_window); });
    m_texts.emplace_back(action, text);
    return action;
}

void MainMenus::addViewSwitch(QMenu* menu, const QString& name, TextId text, QWidget* bar)
{
    // triggered passes the new check state to setVisible. setChecked() below emits toggled but not
    // triggered, so ticking the entry here does not touch the bar.
    QAction* action = menu->addAction(QString(), bar, &QWidget::setVisible);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(true);
    m_texts.emplace_back(action, text);
}

void MainMenus::addMenus()
{
    QMenu* file = addMenu("mnuFile", T(1000, "File"));
    addCommand(file, "mnuFileNew", T(1001, "New"))->setShortcut(Qt::CTRL | Qt::Key_N);
    addCommand(file, "mnuFileOpen", T(1002, "Open…"))->setShortcut(Qt::CTRL | Qt::Key_O);
    addCommand(file, "mnuFileSave", T(1003, "Save"))->setShortcut(Qt::CTRL | Qt::Key_S);
    addCommand(file, "mnuFileSaveAs", T(1004, "Save As…"));
    file->addSeparator();
    addCommand(file, "mnuFileExit", T(1006, "Exit"));

    addCommand(addMenu("MnuModel", T(1060, "Model")), "MnuModelInfo", T(1061, "Model and Band…"));

    QMenu* settings = addMenu("MnuSet", T(1030, "Settings"));
    addCommand(settings, "MnuSetCom", T(1031, "Serial Port…"));
    addCommand(settings, "MnuSetLanguage", T(1032, "Language…"));
    addCommand(settings, "MnuSetInit", T(1033, "Initialise"));

    QMenu* program = addMenu("mnuPro", T(1040, "Program"));
    addCommand(program, "mnuProRead", T(1041, "Read from Radio…"));
    addCommand(program, "MnuProWrite", T(1042, "Write to Radio…"));

    addToolsMenu();

    QMenu* view = addMenu("MnuView", T(1020, "View"));
    addViewSwitch(view, "MnuViewToolBar", T(1026, "Toolbar"), m_toolBar);
    addViewSwitch(view, "MnuViewStatusBar", T(1027, "Status Bar"), m_window.statusBar());

    QMenu* help = addMenu("MnuHelp", T(1050, "Help"));
    addCommand(help, "MnuHelpAbout", T(1052, "About…"));
    addCommand(help, "MnuHelpAutoTest", T(1053, "Factory Test…"))->setVisible(false);
}

void MainMenus::addToolsMenu()
{
    QMenu* tools = addMenu("MnuTool", T(29000, "Tools"));
    addCommand(tools, "MnuToolAprs", T(29012, "APRS Reports…"));
    addCommand(tools, "MnuToolRec", T(29001, "Voice Recordings…"));
    addCommand(tools, "MnuToolIn", T(29002, "Import CSV…"));
    addCommand(tools, "MnuToolOut", T(29003, "Export CSV…"));
    addCommand(tools, "MnuToolMode", T(29004, "Mode…"));
    addCommand(tools, "MnuToolExtended", T(29005, "Extended Columns…"));
    addCommand(tools, "MnuToolUpdate", T(29006, "Firmware Update…"));
    addCommand(tools, "MnuToolBootImage", T(29007, "Boot Picture…"));
    addCommand(tools, "MnuToolDefaultCH", T(29008, "Default Channel…"));
    addCommand(tools, "MnuToolDCF", T(29009, "Export DCF File…"));
    addCommand(tools, "MnuToolChImage", T(29010, "Standby Picture…"));
    addCommand(tools, "MnuToolZoneHide", T(29011, "Hide Zones…"));
    addCommand(tools, "MnuToolAAA", T(29013, "Satellites…"));
}

void MainMenus::addButtons()
{
    // The button is given the menu's own action, so enabling, text and handler stay common to
    // both. The toolbar makes its widget while adding the action, so widgetForAction() has to
    // follow.
    const auto addButton = [this](const QString& key, Icon icon, QAction* action) {
        action->setIcon(drawnIcon(icon));
        m_toolBar->addAction(action);
        m_toolBar->widgetForAction(action)->setObjectName(key);
        return action;
    };
    addButton("TNewFile", Icon::New, entry("mnuFileNew"));
    addButton("TOpenFile", Icon::Open, entry("mnuFileOpen"));
    addButton("TSaveFile", Icon::Save, entry("mnuFileSave"));
    m_toolBar->addSeparator();
    addButton("TCommRead", Icon::Read, entry("mnuProRead"));
    addButton("TCommPort", Icon::Port, entry("MnuSetCom"));
    addButton("TCommWrite", Icon::Write, entry("MnuProWrite"));
    m_toolBar->addSeparator();
    addButton("TAbout", Icon::About, entry("MnuHelpAbout"));
    // The two move actions have no menu entry and belong to the toolbar. addCommand() already
    // inserts them there; adding them again in addButton() moves them to the end and makes no
    // second button. The braces evaluate from left to right, which keeps the separator first.
    m_moveButtons = {
        m_toolBar->addSeparator(),
        addButton("T_Up", Icon::Up, addCommand(m_toolBar, "T_Up", T(101000, "Up"))),
        addButton("T_Down", Icon::Down, addCommand(m_toolBar, "T_Down", T(101001, "Down"))),
    };
}

QAction* MainMenus::entry(const QString& name) const
{
    // Searches all descendants of the window and gives null for an unknown name. Case counts: it
    // is "mnuProRead" but "MnuProWrite".
    return m_window.findChild<QAction*>(name);
}

} // namespace radio
