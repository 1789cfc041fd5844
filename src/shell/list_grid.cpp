/*
 * Shows one list as a table and turns keys, wheel and menu into edits of the current record. The
 * workspace owns the current row: a selection made here is written to it, and its signal brings
 * the view to that row, which ends the round trip because the row is then already current. Edits
 * from keys and menu meet in apply, which works on the workspace's current row and announces a
 * change only if there was one. Rows of the view count within the model's page, so they pass
 * through tableRow on the way out and turnTo on the way in.
 */
#include "shell/list_grid.h"

#include "forms/caption.h"
#include "forms/keys.h"
#include "forms/quick_help.h"
#include "model/list_descriptions.h"
#include "shell/data_tree.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

namespace radio {
namespace {

constexpr int RowLabelDigits = 7;
constexpr int TitleMarginDigits = 2;

// Asks the description of the list itself, so no kinds are named here.
bool offersClipboard(ListKind kind)
{
    return withList(kind, [](const auto& list) { return list.clipboardMenu; });
}

} // namespace

ListGrid::ListGrid(Workspace& workspace, ListClipboard& clipboard, ListKind kind, QWidget* parent)
    : QTableView(parent), m_workspace(workspace), m_clipboard(clipboard), m_kind(kind),
      m_model(new GridModel(workspace, kind, this)), m_rowLabelTitle(new QLabel)
{
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setFrameShape(NoFrame);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The model has to be set before the widths and hidden columns below, since the header has no
    // sections until then.
    setModel(m_model);
    setObjectName(m_model->description().helpKey);
    setHelpKey(this, m_model->description().helpKey);

    // The corner between the two headers has no text of its own.
    auto* corner = new QHBoxLayout(findChild<QAbstractButton*>());
    corner->setContentsMargins({});
    // The layout makes the corner button the label's parent, which from then on owns it.
    corner->addWidget(m_rowLabelTitle, 0, Qt::AlignCenter);

    retranslate();
    showOptionalColumns();
    showCurrentRow();
    // The signal is sent for every kind of list, so others are ignored.
    connect(&workspace, &Workspace::currentRowChanged, this, [this](ListKind changed) {
        if (changed == m_kind)
            showCurrentRow();
    });
    connect(this, &QTableView::doubleClicked, this, &ListGrid::editorRequested);
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, &ListGrid::editorRequested);
    verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The header scrolls along with the rows, so a height in it finds the same row as in the
    // table.
    connect(verticalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        showMenuOfRow(rowAt(position.y()), verticalHeader()->mapToGlobal(position));
    });
}

// Also sets every size that depends on the font, so it has to run again after a change of language
// or font.
void ListGrid::retranslate()
{
    const QFontMetrics font = fontMetrics();
    const int digit = font.horizontalAdvance(u'0');
    int section = 0;
    for (const ListColumn& column : m_model->description().columns) {
        // With digits 8 pixels wide, a column of 4 digits wants 32 pixels; a title of 50 pixels
        // wants 50 + 16 = 66 and wins.
        const int title = font.horizontalAdvance(GetLangText(column.title)) + TitleMarginDigits * digit;
        setColumnWidth(section++, std::max(column.width * digit, title));
    }
    horizontalHeader()->setFixedHeight(font.height() * 2);
    // The model sends no signal when the language changes, so header and cells are repainted by
    // hand.
    horizontalHeader()->viewport()->update();
    verticalHeader()->setFixedWidth(RowLabelDigits * digit);
    // Multiplying first keeps the fraction: a font height of 15 gives 24, while 8 / 5 alone would
    // be cut to 1.
    verticalHeader()->setDefaultSectionSize(font.height() * 8 / 5);
    setAccessibleName(listName(m_kind));
    m_rowLabelTitle->setText(GetLangText(m_model->description().rowLabelTitle));
    viewport()->update();
}

void ListGrid::showOptionalColumns()
{
    // A column without a `shownWith` field is never hidden.
    int section = 0;
    for (const ListColumn& column : m_model->description().columns)
        setColumnHidden(section++,
                        column.shownWith && !m_workspace.settings().extendedFlags().shows(*column.shownWith));
}

void ListGrid::keyPressEvent(QKeyEvent* event)
{
    static const QHash<int, Edit> withControl{
        {Qt::Key_C, Edit::Copy}, {Qt::Key_X, Edit::Cut}, {Qt::Key_V, Edit::Paste}, {Qt::Key_I, Edit::Insert}};
    // The keypad flag is masked out, so it does not spoil the match; Shift or Alt beside Control
    // does.
    const bool controlAlone = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;

    if (controlAlone && withControl.contains(event->key()))
        apply(withControl.value(event->key()));
    else if (!controlAlone && event->key() == Qt::Key_Delete)
        apply(Edit::Delete);
    else if (isEnter(*event))
        emit editorRequested();
    else
        QTableView::keyPressEvent(event);
}

// A plain vertical turn over the focused grid moves the current row instead of scrolling. Without
// focus, with a key or button held, or when turned mostly sideways, the wheel scrolls as usual.
void ListGrid::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    if (!hasFocus() || event->modifiers() || event->buttons() || std::abs(turn.x()) > std::abs(turn.y()))
        return QTableView::wheelEvent(event);

    // Fine-grained wheels send parts of a notch, so the angle is summed: three turns of 50 make
    // 150, which is one notch of 120 with 30 kept. Division and remainder both round towards zero,
    // so the other direction works alike.
    m_wheelAngle += turn.y();
    const int notches = m_wheelAngle / QWheelEvent::DefaultDeltasPerStep;
    m_wheelAngle %= QWheelEvent::DefaultDeltasPerStep;
    // Turning away from the user is positive and moves up. The clamp stops at the ends of the
    // page, so the wheel does not turn pages.
    const int row = std::clamp(currentIndex().row() - notches, 0, m_model->rowCount() - 1);
    m_workspace.setCurListRow(m_kind, m_model->tableRow(row));
}

// A menu asked for by keyboard has no useful mouse position, so it opens at the current cell.
void ListGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse)
        showMenuOfRow(rowAt(event->y()), event->globalPos());
    else
        showMenuOfRow(currentIndex().row(), viewport()->mapToGlobal(visualRect(currentIndex()).center()));
}

void ListGrid::showMenuOfRow(int row, const QPoint& position)
{
    // No row lies under the position, for example below the last one.
    if (row < 0)
        return;
    setFocus();
    // This has to come before the menu is built: both the enabling of entries and the edits
    // themselves look at the current row.
    m_workspace.setCurListRow(m_kind, m_model->tableRow(row));

    auto* menu = new QMenu(this);
    menu->setObjectName("MnuListEdit");
    // popup returns at once, so the menu lives on the heap and deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const char* name, const Caption& caption, const QKeySequence& keys, Edit edit) {
        // The keys after the tab are only displayed, not registered as a shortcut; keyPressEvent
        // handles them. The edit is captured by value because the entry outlives this call.
        QAction* entry = menu->addAction(caption.text() + u'\t' + keys.toString(QKeySequence::NativeText),
                                         this, [this, edit] { apply(edit); });
        entry->setObjectName(name);
        entry->setEnabled(isOffered(edit));
    };
    add("MnuLECopy", T(29401, "Copy"), Qt::CTRL | Qt::Key_C, Edit::Copy);
    add("MnuLECut", T(29402, "Cut"), Qt::CTRL | Qt::Key_X, Edit::Cut);
    add("MnuLEPaste", T(29403, "Paste"), Qt::CTRL | Qt::Key_V, Edit::Paste);
    add("MnuLEInsert", m_insertCaption, Qt::CTRL | Qt::Key_I, Edit::Insert);
    add("MnuLEDelete", T(29404, "Delete"), Qt::Key_Delete, Edit::Delete);
    menu->popup(position);
}

void ListGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        m_workspace.setCurListRow(m_kind, m_model->tableRow(current.row()));
}

// Does not fire back a different row: turnTo has already moved the page when the selection
// changes, so currentChanged computes the very row that was asked for.
void ListGrid::showCurrentRow()
{
    // A turn of the page refreshes the cells by itself, so an equal row within the page needs
    // nothing more.
    const int row = m_model->turnTo(currentRow());
    if (row == currentIndex().row())
        return;
    // The columns in view stay, although the current cell may lie outside them.
    const int left = horizontalScrollBar()->value();
    // Without a current cell the column is -1, and the first column is taken.
    selectionModel()->setCurrentIndex(m_model->index(row, std::max(currentIndex().column(), 0)),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    horizontalScrollBar()->setValue(left);
}

// Swaps the current record with the one `step` rows away and lets the selection follow it. A
// refused swap leaves everything as it was.
void ListGrid::moveRecord(int step)
{
    const int row = currentRow() + step;
    if (!SwapListRecords(m_workspace.data(), currentRow(), row, m_kind))
        return;
    m_workspace.notifyChanged();
    const QModelIndex target = m_model->index(row, currentIndex().column());
    // Scrolls only if the target row is cut off at the top or bottom; otherwise the rows in view
    // stay where they are.
    if (rowViewportPosition(row) < 0 || rowViewportPosition(row) + rowHeight(row) > viewport()->height())
        scrollTo(target, PositionAtCenter);
    m_workspace.setCurListRow(m_kind, row);
}

// The keys come here without asking isOffered, so the result of each operation decides whether
// anything changed. Copy alters only the clipboard and therefore never notifies.
void ListGrid::apply(Edit edit)
{
    DataSet& data = m_workspace.data();
    bool changed = false;
    switch (edit) {
    case Edit::Copy:
        m_clipboard.List_Copy(data, m_kind, currentRow());
        break;
    case Edit::Cut:
        changed = m_clipboard.List_Cut(data, m_kind, currentRow());
        break;
    case Edit::Paste:
        changed = m_clipboard.List_Paste(data, m_kind, currentRow());
        break;
    case Edit::Insert:
        changed = m_clipboard.List_Insert(data, m_kind, currentRow());
        break;
    case Edit::Delete:
        changed = List_Delete(data, m_kind, currentRow());
        break;
    }
    if (changed)
        m_workspace.notifyChanged();
}

/// The menu offers less than the keys can do: only they paste into a VFO or insert a roaming channel.
bool ListGrid::isOffered(Edit edit) const
{
    // Roaming channels count as removable without a look at the row.
    const bool removable =
        m_kind == ListKind::RoamingChannels || canDelete(m_workspace.data(), m_kind, currentRow());
    switch (edit) {
    case Edit::Copy:
        return offersClipboard(m_kind);
    case Edit::Cut:
        return offersClipboard(m_kind) && removable;
    case Edit::Paste:
        // Roaming zones offer Paste whatever the clipboard holds; other lists need a record of
        // their own kind in it.
        return m_kind == ListKind::RoamingZones ||
               (offersClipboard(m_kind) && m_clipboard.ListEditFull(m_kind) &&
                !isVfoRow(m_kind, currentRow()));
    case Edit::Insert:
        return m_kind == ListKind::Channels && canInsert(m_kind, currentRow());
    case Edit::Delete:
        // Delete needs nothing beyond a removable row, and does not depend on the clipboard menu.
        break;
    }
    return removable;
}

} // namespace radio
