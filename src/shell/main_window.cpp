#include "shell/main_window.h"

#include "model/radio_model.h"
#include "shell/commands.h"
#include "shell/data_tree.h"
#include "shell/icons.h"
#include "shell/program_name.h"
#include "shell/window_position.h"

#include <QCloseEvent>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>

namespace radio {
namespace {

constexpr int MinWindowWidth = 200;
constexpr int MinTreeWidth = 2;
constexpr int TreeDigits = 30;

} // namespace

frmMain::frmMain(Workspace& workspace)
    : m_workspace(workspace), m_tree(new DataTree), m_grids(new QStackedWidget), m_status(new QLabel),
      m_menus(*this)
{
    setObjectName("frmMain");
    setWindowIcon(drawnIcon(Icon::Radio));
    setMinimumWidth(MinWindowWidth);
    setCentralWidget(layOut());
    statusBar()->setObjectName("sbStatusBar");
    statusBar()->addWidget(m_status, 1);
    m_status->setIndent(4);
    restoreWindowPosition(*this);

    ShowGrid(ListKind::Channels);
    Form_ReLoad();
    grid().setFocus();

    connect(m_tree, &DataTree::listChosen, this, &frmMain::showList);
    connect(m_tree, &DataTree::commandChosen, this, &frmMain::runNode);
    connect(&workspace, &Workspace::dataReplaced, this, &frmMain::showCaption);
    connect(&workspace, &Workspace::fileNameChanged, this, &frmMain::showCaption);
    connect(&workspace, &Workspace::newDataSetStarted, this, [this] { m_clipboard.clear(); });
}

ListGrid& frmMain::grid() const
{
    return static_cast<ListGrid&>(*m_grids->currentWidget());
}

void frmMain::ShowGrid(ListKind kind)
{
    m_grids->setCurrentWidget(gridOf(kind));
    m_menus.showMoveButtons(isMovable(kind));
    m_status->setText(listName(kind));
}

void frmMain::Form_ReLoad()
{
    m_menus.retranslate();
    for (ListGrid* each : m_grids->findChildren<ListGrid*>())
        each->retranslate();
    m_tree->LoadShowTree(!m_workspace.settings().IsDomesticEdition(),
                         [](const QString& key) { return commandNamed(key) != nullptr; });
    markShownList();
    m_status->setText(listName(grid().kind()));
    showCaption();
}

void frmMain::showOptionalColumns()
{
    gridOf(ListKind::Contacts)->showOptionalColumns();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    storeWindowPosition(*this);
    event->accept();
}

QWidget* frmMain::layOut()
{
    auto* beside = new QSplitter(Qt::Horizontal);
    beside->setObjectName("imgSplitter");
    beside->setChildrenCollapsible(false);
    beside->addWidget(m_tree);
    beside->addWidget(m_grids);
    beside->setStretchFactor(1, 1);
    m_tree->setMinimumWidth(MinTreeWidth);
    const auto placeHandle = [beside](int x) {
        beside->setSizes({x, beside->width() - beside->handleWidth() - x});
    };
    placeHandle(TreeDigits * fontMetrics().horizontalAdvance(u'0'));
    connect(beside, &QSplitter::splitterMoved, this, [=, this](int x) {
        if (x > width() / 2)
            placeHandle(width() / 2);
    });
    return beside;
}

/// A grid is made when it is first needed, and keeps its column widths and its scroll position from then on.
ListGrid* frmMain::gridOf(ListKind kind)
{
    for (ListGrid* each : m_grids->findChildren<ListGrid*>()) {
        if (each->kind() == kind)
            return each;
    }
    auto* made = new ListGrid(m_workspace, m_clipboard, kind, m_grids);
    m_grids->addWidget(made);
    return made;
}

void frmMain::showList(ListKind kind, std::optional<int> page)
{
    if (page)
        m_workspace.setCurListRow(kind,
                                  *page * ContactPageRows + m_workspace.CurListRow(kind) % ContactPageRows);
    ShowGrid(kind);
}

void frmMain::runNode(const QString& key)
{
    commandNamed(key)(*this);
    markShownList();
}

void frmMain::markShownList()
{
    m_tree->markList(grid().kind(), m_workspace.CurListRow(grid().kind()) / ContactPageRows);
}

void frmMain::showCaption()
{
    constexpr TextId FileWord = 2012;
    setWindowTitle(QString("%1[%2:%3][%4:%5] Ver:%6   ")
                       .arg(ProgramTitle, GetModelName(OwnModelCode),
                            GetBandName(m_workspace.data().BandIndex()), GetLangText(FileWord),
                            QDir::toNativeSeparators(m_workspace.CurFileName()), programVersion()));
}

} // namespace radio
