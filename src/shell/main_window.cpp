/*
 * Lays out the main window and keeps its tree, grids, move buttons, status text and caption in
 * step with the workspace. A choice in the tree arrives in showList() or runNode(); ShowGrid()
 * then brings up the grid of a list, which gridOf() makes on first use. showTexts() renews
 * whatever depends on the language. The quick help must be loaded before the window is
 * constructed, because the layout gets its help pane only then.
 */
#include "shell/main_window.h"

#include "forms/quick_help.h"
#include "model/radio_model.h"
#include "shell/commands.h"
#include "shell/data_tree.h"
#include "shell/file_commands.h"
#include "shell/program_name.h"
#include "shell/window_position.h"

#include <QBoxLayout>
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
constexpr int HelpLines = 6;
constexpr int TextIndent = 4;

constexpr auto HelpPage = "Main";

QSplitter* makeSplitter(const QString& name, Qt::Orientation orientation, QWidget* first, QWidget* second)
{
    auto* splitter = new QSplitter(orientation);
    splitter->setObjectName(name);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(first);
    splitter->addWidget(second);
    return splitter;
}

QWidget* makeHelpFrame()
{
    auto* caption = new QLabel(QString("<b>%1</b>").arg(ProgramTitle));
    caption->setIndent(TextIndent);
    auto* text = new HelpPane;
    text->setFrameShape(QFrame::NoFrame);
    text->setMinimumHeight(text->fontMetrics().height());

    auto* frame = new QWidget;
    frame->setObjectName("Frame_QH");
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins({});
    layout->addWidget(caption);
    layout->addWidget(text);
    return frame;
}

// Puts the handle at the position and gives the rest to the second pane: sizes of 690 and 300 with
// position 500 become 500 and 490. setSizes() does not emit splitterMoved, so the slots that call
// this are not entered again.
void placeHandle(QSplitter& splitter, int position)
{
    const QList<int> sizes = splitter.sizes();
    splitter.setSizes({position, sizes[0] + sizes[1] - position});
}

} // namespace

frmMain::frmMain(Workspace& workspace)
    : m_workspace(workspace), m_tree(new DataTree), m_grids(new QStackedWidget), m_status(new QLabel),
      m_menus(*this)
{
    setObjectName("frmMain");
    setHelpKey(this, HelpPage);
    setMinimumWidth(MinWindowWidth);
    setCentralWidget(quickHelp().QuickHelpLoaded() ? addHelpPane(layOutLists()) : layOutLists());
    statusBar()->setObjectName("sbStatusBar");
    statusBar()->addWidget(m_status, 1);
    m_status->setIndent(TextIndent);
    restoreWindowPosition(*this);

    // A list has to be shown before showTexts(), which asks grid() for its kind; until then the
    // stack has no current widget.
    ShowGrid(ListKind::Channels);
    showTexts();
    grid().setFocus();

    connect(m_tree, &DataTree::listChosen, this, &frmMain::showList);
    connect(m_tree, &DataTree::commandChosen, this, &frmMain::runNode);
    connect(&workspace, &Workspace::dataReplaced, this, &frmMain::showCaption);
    connect(&workspace, &Workspace::fileNameChanged, this, &frmMain::showCaption);
    // Copied rows do not outlive the data set they came from.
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
    constexpr TextId Insert = T(29405, "Insert");
    m_insertCaption = GetLangText(Insert);
    showTexts();
}

void frmMain::showTexts()
{
    m_menus.retranslate();
    for (ListGrid* each : m_grids->findChildren<ListGrid*>()) {
        each->retranslate();
        each->setInsertCaption(m_insertCaption);
    }
    m_tree->LoadShowTree(!m_workspace.settings().IsDomesticEdition());
    markShownList();
    m_status->setText(listName(grid().kind()));
    showCaption();
    quickHelp().SetQuickHelpForm(HelpPage);
}

void frmMain::showOptionalColumns()
{
    gridOf(ListKind::Contacts)->showOptionalColumns();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->setAccepted(mayDiscardData(*this));
    // A refused close must leave the link open and the stored position alone, as the window goes
    // on being used.
    if (event->isAccepted()) {
        m_link.CloseCommPort();
        storeWindowPosition(*this);
    }
}

QWidget* frmMain::layOutLists()
{
    QSplitter* beside = makeSplitter("imgSplitter", Qt::Horizontal, m_tree, m_grids);
    beside->setStretchFactor(1, 1);
    beside->setSizes({TreeDigits * fontMetrics().horizontalAdvance(u'0'), 1});
    m_tree->setMinimumWidth(MinTreeWidth);
    // The tree can take at most half of the window: a handle dragged to 700 in a window 1000 wide
    // goes back to 500.
    connect(beside, &QSplitter::splitterMoved, this,
            [=, this](int x) { placeHandle(*beside, std::min(x, width() / 2)); });
    return beside;
}

QWidget* frmMain::addHelpPane(QWidget* lists)
{
    QSplitter* above = makeSplitter("imgSplitterH", Qt::Vertical, lists, makeHelpFrame());
    above->setStretchFactor(0, 1);
    above->setSizes({1, HelpLines * fontMetrics().height()});
    // y counts from the top of the splitter but the middle is that of the window, hence the
    // subtraction. In a window 800 high with the splitter at 60, the handle stays at 340 or below.
    connect(above, &QSplitter::splitterMoved, this,
            [=, this](int y) { placeHandle(*above, std::max(y, height() / 2 - above->y())); });
    return above;
}

/// A grid is made when it is first needed, and keeps its column widths and its scroll position from then on.
ListGrid* frmMain::gridOf(ListKind kind)
{
    for (ListGrid* each : m_grids->findChildren<ListGrid*>()) {
        if (each->kind() == kind)
            return each;
    }
    auto* made = new ListGrid(m_workspace, m_clipboard, kind, m_grids);
    // showTexts() reaches only the grids that exist at the time, so a later one gets the current
    // caption here.
    made->setInsertCaption(m_insertCaption);
    m_grids->addWidget(made);
    connect(made, &ListGrid::editorRequested, this, [this] { editCurrentRow(*this); });
    return made;
}

void frmMain::showList(ListKind kind, std::optional<int> page)
{
    // Changing the page keeps the place within it. If a page had 100 rows, choosing page 2 from
    // row 137 would give 2 * 100 + 37 = 237. markShownList() divides to get the page back.
    if (page)
        m_workspace.setCurListRow(kind,
                                  *page * ContactPageRows + m_workspace.CurListRow(kind) % ContactPageRows);
    ShowGrid(kind);
    quickHelp().ShowQuickHelpForControl(&grid());
}

void frmMain::runNode(const QString& key)
{
    // The tree may send only keys that commandNamed() knows. The command can change the list or
    // the row, so the mark is set anew afterwards.
    commandNamed(key)(*this);
    markShownList();
}

void frmMain::markShownList()
{
    m_tree->markList(grid().kind(), m_workspace.CurListRow(grid().kind()) / ContactPageRows);
}

void frmMain::showCaption()
{
    setWindowTitle(ProgramTitle + dataSetDescription() + " Ver:" + programVersion() + "   ");
}

void frmMain::showSavedCaption()
{
    setWindowTitle("DMR_K5T" + dataSetDescription());
}

QString frmMain::dataSetDescription() const
{
    constexpr TextId FileWord = T(2012, "File");
    // All four values go into one arg() call, which replaces them in a single pass; a file name
    // that contains "%1" therefore stays as it is.
    return QString("[%1:%2][%3:%4]")
        .arg(GetModelName(OwnModelCode), GetBandName(m_workspace.data().BandIndex()), GetLangText(FileWord),
             QDir::toNativeSeparators(m_workspace.CurFileName()));
}

} // namespace radio
