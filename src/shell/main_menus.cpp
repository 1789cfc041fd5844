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

    const bool domestic = window.workspace().settings().IsDomesticEdition();
    entry("MnuSetLanguage")->setVisible(domestic);
    for (const char* name : {"MnuToolIn", "MnuToolOut", "MnuToolMode"})
        entry(name)->setVisible(!domestic);
}

void MainMenus::retranslate()
{
    for (const auto& [action, text] : m_texts) {
        action->setText(GetLangText(text));
        action->setToolTip(withoutMenuMarks(GetLangText(text)));
    }
}

void MainMenus::showMoveButtons(bool shown)
{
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
    QAction* action = menu->addAction(QString(), bar, &QWidget::setVisible);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(true);
    m_texts.emplace_back(action, text);
}

void MainMenus::addMenus()
{
    QMenu* file = addMenu("mnuFile", 1000);
    addCommand(file, "mnuFileNew", 1001)->setShortcut(Qt::CTRL | Qt::Key_N);
    addCommand(file, "mnuFileOpen", 1002)->setShortcut(Qt::CTRL | Qt::Key_O);
    addCommand(file, "mnuFileSave", 1003)->setShortcut(Qt::CTRL | Qt::Key_S);
    addCommand(file, "mnuFileSaveAs", 1004);
    file->addSeparator();
    addCommand(file, "mnuFileExit", 1006);

    addCommand(addMenu("MnuModel", 1060), "MnuModelInfo", 1061);

    QMenu* settings = addMenu("MnuSet", 1030);
    addCommand(settings, "MnuSetCom", 1031);
    addCommand(settings, "MnuSetLanguage", 1032);
    addCommand(settings, "MnuSetInit", 1033);

    QMenu* program = addMenu("mnuPro", 1040);
    addCommand(program, "mnuProRead", 1041);
    addCommand(program, "MnuProWrite", 1042);

    addToolsMenu();

    QMenu* view = addMenu("MnuView", 1020);
    addViewSwitch(view, "MnuViewToolBar", 1026, m_toolBar);
    addViewSwitch(view, "MnuViewStatusBar", 1027, m_window.statusBar());

    QMenu* help = addMenu("MnuHelp", 1050);
    addCommand(help, "MnuHelpAbout", 1052);
    addCommand(help, "MnuHelpAutoTest", 1053)->setVisible(false);
}

void MainMenus::addToolsMenu()
{
    QMenu* tools = addMenu("MnuTool", 29000);
    addCommand(tools, "MnuToolAprs", 29012);
    addCommand(tools, "MnuToolRec", 29001);
    addCommand(tools, "MnuToolIn", 29002);
    addCommand(tools, "MnuToolOut", 29003);
    addCommand(tools, "MnuToolMode", 29004);
    addCommand(tools, "MnuToolExtended", 29005);
    addCommand(tools, "MnuToolUpdate", 29006);
    addCommand(tools, "MnuToolBootImage", 29007);
    addCommand(tools, "MnuToolDefaultCH", 29008);
    addCommand(tools, "MnuToolDCF", 29009);
    addCommand(tools, "MnuToolChImage", 29010);
    addCommand(tools, "MnuToolZoneHide", 29011);
    addCommand(tools, "MnuToolAAA", 29013);
}

void MainMenus::addButtons()
{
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
    m_moveButtons = {
        m_toolBar->addSeparator(),
        addButton("T_Up", Icon::Up, addCommand(m_toolBar, "T_Up", 101000)),
        addButton("T_Down", Icon::Down, addCommand(m_toolBar, "T_Down", 101001)),
    };
}

QAction* MainMenus::entry(const QString& name) const
{
    return m_window.findChild<QAction*>(name);
}

} // namespace radio
