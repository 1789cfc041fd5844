/*
 * Edits a fixed number of rows in a table that fetches its texts from column callbacks and writes
 * through their value handles. The view filters requests to open a cell and either runs a picker
 * or lets the delegate make an editor; once a value is written, stored() runs the column's hook
 * and reports the change. The model sends no change signals, so new values appear through
 * refresh(), which repaints. Columns must be set up before the first load(), which attaches model
 * and delegate and works out the widths.
 */
#include "forms/edit_grid.h"

#include "forms/choice_box.h"
#include "forms/keys.h"
#include "forms/quick_help.h"
#include "forms/text_box.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

namespace radio {

namespace {

constexpr int KeyColumn = 1;
constexpr int DefaultVisibleRows = 12;
constexpr int NumberCharacters = 3;
constexpr int SharedColumnCharacters = 16;
constexpr int CellPadding = 8;

} // namespace

// Answers from the grid at the time of the question and keeps no copies. Once the grid is gone,
// rowCount() and columnCount() return 0.
class EditGrid::Model : public QAbstractTableModel {
public:
    Model(const EditGrid& grid, QWidget* view) : QAbstractTableModel(view), m_grid(&grid), m_view(view) {}

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() || !m_grid ? 0 : m_grid->m_rows;
    }

    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() || !m_grid ? 0 : static_cast<int>(m_grid->m_columns.size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const bool isTitle = m_grid && orientation == Qt::Horizontal && role == Qt::DisplayRole;
        return isTitle ? QVariant(m_grid->m_columns[section].m_title) : QVariant();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        switch (role) {
        case Qt::DisplayRole:
            return m_grid->cellText(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return Qt::AlignCenter;
        case Qt::BackgroundRole:
            return index.column() == 0 || isGreyed(index) ? m_view->palette().window() : QVariant();
        case Qt::ForegroundRole:
            return isGreyed(index) ? m_view->palette().brush(QPalette::Disabled, QPalette::Text) : QVariant();
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const bool editable = index.isValid() && m_grid && m_grid->isEditable(index.row(), index.column());
        return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, editable);
    }

private:
    bool isGreyed(const QModelIndex& index) const { return m_grid->isGreyed(index.row(), index.column()); }

    QPointer<const EditGrid> m_grid; // the form goes before its widgets
    QWidget* m_view;
};

// Remembers the open editor and its cell, so that close() knows what to store and Enter knows
// where to go on from. Both are mutable because createEditor() is const.
class EditGrid::Delegate : public QStyledItemDelegate {
public:
    Delegate(EditGrid& grid, QObject* view) : QStyledItemDelegate(view), m_grid(&grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        const GridColumn& column = m_grid->m_columns[index.column()];
        // The hook runs before the editor is built, so the editor shows what the hook changed.
        if (column.m_onOpen)
            column.m_onOpen(index.row());
        m_cell = index;
        m_editor =
            column.m_text ? textEditor(parent, column, index.row()) : choiceEditor(parent, column, index);
        m_editor->setAccessibleName(column.m_title);
        setHelpKey(m_editor, column.m_helpKey);
        return m_editor;
    }

    /// An editor gets its value once, when it is made.
    void setEditorData(QWidget*, const QModelIndex&) const override {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (!m_grid || !editor->window()->isVisible())
            return;
        const GridColumn& column = m_grid->m_columns[index.column()];
        if (column.m_text) {
            column.m_text(index.row()).set(static_cast<TextBox*>(editor)->text());
            m_grid->stored(index.row(), index.column());
        } else if (column.m_untouched == Untouched::Normalised) {
            // The chosen signal has stored real choices by now; this stores the entry that the box
            // merely shows. With entries 0 to 3 and a value of 7, the box shows 0 and closing it
            // stores 0; under Kept the 7 stays.
            choose(index, static_cast<ChoiceBox*>(editor)->currentData().toInt());
        }
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // Another editor may have opened meanwhile, and the pointer to it must stay.
        if (editor == m_editor)
            m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    void close(bool store)
    {
        // Clearing m_editor first makes a nested call, should storing lead to one, find nothing to
        // close. The commit comes before the close because the editor's content is read while it
        // still exists.
        QWidget* editor = std::exchange(m_editor, nullptr);
        if (editor && store)
            emit commitData(editor);
        if (editor)
            emit closeEditor(editor);
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        if (editor != m_editor || event->type() != QEvent::KeyPress ||
            !isEnter(static_cast<QKeyEvent&>(*event)))
            return QStyledItemDelegate::eventFilter(editor, event);
        // Storing comes first: moveOn() asks whether the row is empty, and a key just typed must
        // count by then. Returning true keeps the base class from handling Enter a second time.
        close(true);
        m_grid->moveOn(m_cell.row(), m_cell.column());
        return true;
    }

private:
    QWidget* textEditor(QWidget* parent, const GridColumn& column, int row) const
    {
        auto* box = new TextBox(column.m_rule, parent);
        box->setFrame(false);
        box->setAlignment(Qt::AlignCenter);
        box->showText(m_grid->isEmptyRow(row) ? QString() : column.m_text(row).get());
        return box;
    }

    QWidget* choiceEditor(QWidget* parent, const GridColumn& column, const QModelIndex& index) const
    {
        auto* box = new ChoiceBox(parent);
        box->setChoices(column.m_choices(index.row()));
        box->setBlankWhenUnlisted(column.m_blankWhenUnlisted);
        box->showValue(column.m_value(index.row()).get());
        connect(box, &ChoiceBox::chosen, m_grid, [this, index](int value) { choose(index, value); });
        return box;
    }

    // A choice equal to the stored value is dropped, so onChange does not run for it, nor twice
    // when setModelData() follows a choice.
    void choose(const QModelIndex& index, int chosen) const
    {
        const GridColumn& column = m_grid->m_columns[index.column()];
        const IntValue value = column.m_value(index.row());
        if (value.get() != chosen) {
            value.set(chosen);
            m_grid->stored(index.row(), index.column());
        }
    }

    QPointer<EditGrid> m_grid;
    mutable QPointer<QWidget> m_editor;
    mutable QModelIndex m_cell;
};

// Decides what a request to open a cell leads to. It is built while the grid's base class is being
// built, before the grid's own members exist, so the constructor keeps the reference without
// reading through it; work that needs the columns waits for attach().
class EditGrid::View : public QTableView {
public:
    explicit View(EditGrid& grid) : m_grid(grid)
    {
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + CellPadding);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsClickable(false);
        setSelectionMode(SingleSelection);
        setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
        setTabKeyNavigation(false);
        setWordWrap(false);
    }

    // Valid after attach(), which installs the Delegate; until then the view has Qt's own, and the
    // cast would be wrong. load() and finishEditing() test model() for this reason.
    Delegate& delegate() const { return *static_cast<Delegate*>(itemDelegate()); }

    void attach()
    {
        setModel(new Model(m_grid, this));
        setItemDelegate(new Delegate(m_grid, this));
        // The minimum width is the frame, the scroll bar, the fixed columns and, for stretched
        // columns, their number times the widest need, because stretching divides the space
        // equally. Two that need 100 and 140 pixels add 280, not 240.
        int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
        int sharedWidth = 0;
        int sharing = 0;
        for (int index = 0; const GridColumn& column : m_grid.m_columns) {
            const int characters = column.m_width > 0 ? column.m_width : SharedColumnCharacters;
            const int needed = std::max(horizontalHeader()->sectionSizeHint(index),
                                        characters * fontMetrics().horizontalAdvance(u'0') + 2 * CellPadding);
            if (column.m_width > 0) {
                setColumnWidth(index, needed);
                width += needed;
            } else {
                horizontalHeader()->setSectionResizeMode(index, QHeaderView::Stretch);
                sharedWidth = std::max(sharedWidth, needed);
                ++sharing;
            }
            ++index;
        }
        horizontalHeader()->setStretchLastSection(sharing == 0);
        const int rowsHeight = m_grid.m_visibleRows * verticalHeader()->defaultSectionSize();
        setMinimumSize(width + sharing * sharedWidth,
                       rowsHeight + horizontalHeader()->sizeHint().height() + 2 * frameWidth());
        setCurrentIndex(model()->index(0, KeyColumn));
        // actionTriggered follows the user's handling of the bar, not setValue(), so scrolling
        // that brings a cell into view does not close its editor.
        connect(verticalScrollBar(), &QScrollBar::actionTriggered, &m_grid, &EditGrid::finishEditing);
    }

    /// Makes the cell the current one without opening it.
    void moveTo(int row, int column)
    {
        // A change of the current cell reaches edit() with CurrentChanged, and this flag turns it
        // down there; the flag is reset on the way out.
        const QScopedValueRollback quietly(m_movingQuietly, true);
        setCurrentIndex(model()->index(row, column));
    }

    void open(int row, int column)
    {
        const QModelIndex cell = model()->index(row, column);
        setCurrentIndex(cell);
        // Under opensOnEntering() the line above may have opened the editor already.
        // AllEditTriggers passes the trigger test in edit(), whichever triggers are set.
        if (state() != EditingState)
            edit(cell, AllEditTriggers, nullptr);
    }

    QSize sizeHint() const override { return minimumSize(); }

protected:
    bool edit(const QModelIndex& cell, EditTrigger trigger, QEvent* event) override
    {
        if (trigger == CurrentChanged && m_movingQuietly)
            return false;
        if (!cell.isValid() || (trigger != AllEditTriggers && !(editTriggers() & trigger)))
            return QTableView::edit(cell, trigger, event);
        const int row = cell.row();
        if (cell.column() > KeyColumn && m_grid.isEmptyRow(row) &&
            m_grid.m_emptyRow == EmptyRow::OpensKeyCell) {
            // The second call has the key column, so the redirect ends there: opening column 3 of
            // empty row 4 makes column 1 of row 4 current and opens that.
            setCurrentIndex(cell.siblingAtColumn(KeyColumn));
            return edit(currentIndex(), trigger, event);
        }
        if (m_grid.isEditable(row, cell.column()) && m_grid.isPicked(row, cell.column())) {
            // A picker needs no editor: it runs here, the cell is reported as stored, and true
            // tells the view that the request was handled.
            m_grid.m_columns[cell.column()].m_pick(row);
            m_grid.stored(row, cell.column());
            return true;
        }
        return QTableView::edit(cell, trigger, event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (isEnter(*event) && currentIndex().isValid())
            open(currentIndex().row(), currentIndex().column());
        else
            QTableView::keyPressEvent(event);
    }

private:
    EditGrid& m_grid;
    bool m_movingQuietly = false;
};

EditGrid::EditGrid(Form& form, const Caption& numberTitle, int rows)
    : FieldOf(form, new View(*this)), m_view(static_cast<View*>(widget())), m_rows(rows),
      m_visibleRows(std::min(rows, DefaultVisibleRows))
{
    // Column 0 must be added here, so that the caller's first column gets index KeyColumn. It has
    // no value function; cellText() uses the labels set next.
    display(numberTitle, {});
    rowLabels([](int row) { return QString::number(row + 1); }, NumberCharacters);
}

GridColumn& EditGrid::addColumn(const Caption& title)
{
    // A deque keeps references to its elements valid when it grows at the end. The returned
    // columns and the lambdas that capture them rely on that; a vector would leave them dangling.
    GridColumn& column = m_columns.emplace_back();
    column.m_title = title.text();
    return column;
}

GridColumn& EditGrid::text(const Caption& title, std::function<TextValue(int)> value, const TextRule& rule)
{
    GridColumn& column = addColumn(title);
    column.m_text = std::move(value);
    column.m_rule = rule;
    column.m_valueText = [&column](int row) { return column.m_text(row).get(); };
    return column;
}

GridColumn& EditGrid::choice(const Caption& title, std::function<IntValue(int)> value, Choices choices)
{
    return choice(title, std::move(value), [choices = std::move(choices)](int) { return choices; });
}

GridColumn& EditGrid::choice(const Caption& title, std::function<IntValue(int)> value,
                             std::function<Choices(int)> choices)
{
    GridColumn& column = addColumn(title);
    column.m_value = std::move(value);
    column.m_choices = std::move(choices);
    column.m_valueText = [&column](int row) {
        const Choices listed = column.m_choices(row);
        const int shown = column.m_value(row).get();
        return column.m_blankWhenUnlisted && !isListed(listed, shown) ? QString() : shownText(listed, shown);
    };
    return column;
}

GridColumn& EditGrid::picker(const Caption& title, GridColumn::RowText text, GridColumn::RowAction pick)
{
    return display(title, std::move(text)).orPicker(std::move(pick));
}

GridColumn& EditGrid::display(const Caption& title, GridColumn::RowText text)
{
    GridColumn& column = addColumn(title);
    column.m_valueText = std::move(text);
    return column;
}

EditGrid& EditGrid::rowLabels(GridColumn::RowText label, int characters)
{
    m_columns.front().shownAs(std::move(label)).width(characters);
    return *this;
}

EditGrid& EditGrid::emptyWhen(std::function<bool(int)> condition, EmptyRow rule)
{
    m_emptyRow = rule;
    return with(m_isEmpty, std::move(condition));
}

EditGrid& EditGrid::opensOnClick()
{
    connect(m_view, &QTableView::clicked, this,
            [this](const QModelIndex& cell) { m_view->open(cell.row(), cell.column()); });
    return *this;
}

EditGrid& EditGrid::opensOnEntering()
{
    // The view leaves a cell by storing and closing its editor, and then asks to edit the cell it enters.
    m_view->setEditTriggers(m_view->editTriggers() | QAbstractItemView::CurrentChanged);
    // A click on the cell that is already current changes no current cell, so clicks need their
    // own connection.
    return opensOnClick();
}

EditGrid& EditGrid::visibleRows(int rows)
{
    return with(m_visibleRows, rows);
}

void EditGrid::setCurrentCell(int row, int column)
{
    m_view->moveTo(row, column);
}

void EditGrid::load()
{
    if (!m_view->model())
        m_view->attach();
    // The values may have been replaced, so an open editor is dropped without storing.
    m_view->delegate().close(false);
    refresh();
}

void EditGrid::refresh()
{
    m_view->viewport()->update();
}

void EditGrid::finishEditing()
{
    if (m_view->model())
        m_view->delegate().close(true);
}

bool EditGrid::isGreyed(int row, int column) const
{
    const auto& editable = m_columns[column].m_editable;
    return editable && !editable(row);
}

bool EditGrid::isEditable(int row, int column) const
{
    const GridColumn& described = m_columns[column];
    const bool hasEditor =
        described.m_text || described.m_pick || (described.m_choices && !described.m_choices(row).empty());
    // In an empty row the key cell alone can be opened, which is how the row gets filled. A choice
    // column whose list is empty counts as having no editor unless it has a picker.
    return hasEditor && !isGreyed(row, column) && (column == KeyColumn || !isEmptyRow(row));
}

bool EditGrid::isPicked(int row, int column) const
{
    const GridColumn& described = m_columns[column];
    return described.m_pick && (!described.m_choices || described.m_choices(row).empty());
}

QString EditGrid::cellText(int row, int column) const
{
    const GridColumn& described = m_columns[column];
    if (described.m_shownAs)
        return described.m_shownAs(row);
    return isEmptyRow(row) ? QString() : described.m_valueText(row);
}

void EditGrid::stored(int row, int column)
{
    // The hook runs first, so the values it changes are in place when changed() reports.
    if (const auto& onChange = m_columns[column].m_onChange)
        onChange(row);
    changed();
}

void EditGrid::moveOn(int row, int column)
{
    const Enter move = m_columns[column].m_enter;
    if (move == Enter::Stays)
        return;
    // If the row is still empty, no later cell is editable and the search falls through to the
    // next row's key cell.
    for (int next = column + 1; move == Enter::NextCell && next < std::ssize(m_columns); ++next) {
        if (isEditable(row, next))
            return m_view->open(row, next);
    }
    // The rows wrap round: with 10 rows, row 9 leads to row 0.
    const int nextRow = (row + 1) % m_rows;
    if (move == Enter::RightOrDown && cellText(row, column).isEmpty())
        setCurrentCell(nextRow, column);
    else if (move == Enter::RightOrDown)
        setCurrentCell(row, std::min<int>(column + 1, m_columns.size() - 1));
    else if (move == Enter::NextRowClosed)
        setCurrentCell(nextRow, KeyColumn);
    else
        m_view->open(nextRow, KeyColumn);
}

} // namespace radio
