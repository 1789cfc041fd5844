/*
 * Shows two lists of records side by side and moves the selected ones between them. Each List is a
 * table model over one of the dialog's own row vectors, so moving and sorting change the dialog's
 * data directly. After a change to a vector, show sorts it if the list keeps an order, resets the
 * model and selects records again. Selections are positions in the list as shown, so they are read
 * before the vector changes and carried over as record rows.
 */
#include "editors/member_picker.h"

#include "forms/access_keys.h"
#include "forms/keys.h"
#include "forms/message_boxes.h"
#include "forms/quick_help.h"
#include "platform/numbers.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <ranges>

namespace radio {

namespace {

constexpr TextId OrderByText = T(100022, "Order By");
constexpr TextId ByIdText = T(100024, "ID");
constexpr TextId ByNameText = T(100025, "Name");
constexpr TextId UpText = T(100026, "Up");
constexpr TextId DownText = T(100027, "Down");

constexpr QSize SmallestList(260, 240);
constexpr int RowPadding = 4;

/// A table in which Enter acts like a double click instead of pressing the dialog's OK.
class RowsView : public QTableView {
public:
    RowsView()
    {
        verticalHeader()->hide();
        verticalHeader()->setMinimumSectionSize(0);
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPadding);
        horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
        horizontalHeader()->setSectionsClickable(false);
        setSelectionBehavior(SelectRows);
        setTabKeyNavigation(false);
        setShowGrid(false);
        setWordWrap(false);
        setMinimumSize(SmallestList);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Enter is not passed to the base class, so it does not travel on to the dialog. The
        // current index may be invalid in an empty list, but the picker's handlers ignore it and
        // work from the selection.
        if (isEnter(*event))
            emit doubleClicked(currentIndex());
        else
            QTableView::keyPressEvent(event);
    }

    /// Home and End go to the first and the last row, as in any list, instead of along the row.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        // The column stays the same. In an empty list both keys lead to an invalid index, and the
        // cursor does not move.
        if (action == MoveHome || action == MoveEnd)
            return model()->index(action == MoveHome ? 0 : model()->rowCount() - 1, currentIndex().column());
        return QTableView::moveCursor(action, modifiers);
    }
};

} // namespace

/// One of the two lists: the model over its rows, and the selection in its view.
class MemberPicker::List : public QAbstractTableModel {
public:
    // The model belongs to the picker, while the view starts without a parent and gets one when
    // makeSide and the picker's constructor put it into their layouts.
    List(const Description& description, const Side& side, QObject* picker)
        : QAbstractTableModel(picker), side(side), view(new RowsView), m_description(description),
          m_order(side.order), m_nameColumn(description.nameFirst ? 0 : 1)
    {
        view->setModel(this);
        view->horizontalHeader()->setSectionResizeMode(m_nameColumn, QHeaderView::Stretch);
        // The columns are 0 and 1, so 1 - m_nameColumn is the number column. It gets room for ten
        // digits when the name comes first and for six otherwise, or for its title if that is
        // wider.
        const int digits =
            view->fontMetrics().horizontalAdvance(description.nameFirst ? "0000000000" : "000000");
        view->setColumnWidth(1 - m_nameColumn,
                             std::max(digits, view->horizontalHeader()->sectionSizeHint(1 - m_nameColumn)));
    }

    // Gives the count at the last show rather than the vector's present size, because Qt expects a
    // model's count to change only between beginResetModel and endResetModel.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_shownCount; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return (section == m_nameColumn ? m_description.nameTitle : m_description.numberTitle).text();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The vector may already be shorter than the rows on display. When 3 of 10 records have
        // just been taken out, the view can still ask for rows 7 to 9 until show resets the model.
        if (role != Qt::DisplayRole || index.row() >= std::ssize(side.rows))
            return {};
        const int row = side.rows[index.row()];
        return index.column() == m_nameColumn
                   ? m_description.name(row)
                   : formatPadded(m_description.number(row), m_description.numberDigits);
    }

    /// The selected records, in the order shown.
    std::vector<int> selected() const
    {
        // Ranges come in the order in which they were selected, so positions are marked first and
        // then read from the top: rows 4 to 5 followed by row 1 give 1, 4, 5. Call this before
        // changing the vector, since the ranges refer to the rows last shown.
        std::vector<bool> isSelected(side.rows.size());
        for (const QItemSelectionRange& range : view->selectionModel()->selection())
            std::fill_n(isSelected.begin() + range.top(), range.height(), true);
        std::vector<int> records;
        for (std::size_t position = 0; position < isSelected.size(); ++position) {
            if (isSelected[position])
                records.push_back(side.rows[position]);
        }
        return records;
    }

    /// Shows the rows as they are now, with these records selected.
    void show(const std::vector<int>& selection)
    {
        sortRows(m_order);
        // The reset drops the selection and may move the view, so the scroll position is kept here
        // and the selection is built anew below.
        const int scrolledTo = view->verticalScrollBar()->value();
        beginResetModel();
        m_shownCount = static_cast<int>(side.rows.size());
        endResetModel();
        view->verticalScrollBar()->setValue(scrolledTo);
        const QSet<int> wanted(selection.begin(), selection.end());
        QItemSelection ranges;
        for (int position = 0; position < m_shownCount; ++position) {
            if (wanted.contains(side.rows[position]))
                ranges.select(index(position, 0), index(position, 1));
        }
        if (!ranges.isEmpty()) {
            // The last selected record becomes the current one, from which keyboard moves go on.
            // NoUpdate leaves the selection alone while the current cell is set; the whole
            // selection then follows in one step. scrollTo moves the view only if the record is
            // out of sight.
            const QModelIndex current = ranges.constLast().topLeft();
            view->selectionModel()->setCurrentIndex(current.siblingAtColumn(m_nameColumn),
                                                    QItemSelectionModel::NoUpdate);
            view->selectionModel()->select(ranges, QItemSelectionModel::ClearAndSelect);
            view->scrollTo(current);
        }
    }

    void sortOnce(Order order)
    {
        // The selection is read before the sort changes what its positions mean. Switching to
        // AsAdded keeps show from sorting the list back into its own order, and later arrivals
        // then stay at the end.
        const std::vector<int> selection = selected();
        m_order = Order::AsAdded;
        sortRows(order);
        show(selection);
    }

    // Points into the picker's m_description. Although it is const here, its rows member is itself
    // a reference, so the dialog's vector can still be changed through it.
    const Side& side;
    QTableView* const view;

private:
    void sortRows(Order order)
    {
        // Both sorts are stable, so records with equal keys keep their present order. AsAdded
        // matches neither branch and leaves the rows alone.
        if (order == Order::ByNumber) {
            std::ranges::stable_sort(side.rows, {}, m_description.number);
        } else if (order == Order::ByName) {
            // Each name is fetched and case-folded once instead of at every comparison. "alpha"
            // and "Alpha" count as equal.
            std::vector<std::pair<QString, int>> named;
            named.reserve(side.rows.size());
            for (const int row : side.rows)
                named.emplace_back(m_description.name(row).toCaseFolded(), row);
            std::ranges::stable_sort(named, std::less<>(), &std::pair<QString, int>::first);
            std::ranges::copy(std::views::values(named), side.rows.begin());
        }
    }

    const Description& m_description;
    Order m_order;
    int m_nameColumn;
    int m_shownCount = 0;
};

MemberPicker& MemberPicker::add(Section& section, Description description)
{
    return section.field<MemberPicker>(std::move(description));
}

// Both lists keep references into m_description, so that member must stay declared before them.
// The parameter itself has been moved from by then.
MemberPicker::MemberPicker(Form& form, QWidget* frame, Description description)
    : FieldOf(form, frame), m_description(std::move(description)),
      m_available(new List(m_description, m_description.available, this)),
      m_members(new List(m_description, m_description.members, this))
{
    const Action addSelected = [this] {
        // Worked out at each press, because the member count changes. With a capacity of 64 and 62
        // members, there is room for 2.
        const qsizetype room = m_description.capacity - std::ssize(m_members->side.rows);
        transfer(*m_available, *m_members, room, m_description.nothingToAdd);
    };
    const Action removeSelected = [this] {
        transfer(*m_members, *m_available, std::ssize(m_members->side.rows), m_description.nothingToRemove);
    };
    connect(m_available->view, &QTableView::doubleClicked, this, addSelected);
    connect(m_members->view, &QTableView::doubleClicked, this, removeSelected);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(makeButton(">>", "CommandIn", addSelected));
    arrows->addWidget(makeButton("<<", "CommandOut", removeSelected));
    arrows->addStretch();

    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins({});
    QWidget* available = makeSide(*m_available, false);
    QWidget* members = makeSide(*m_members, true);
    available->setMinimumWidth(members->minimumSizeHint().width()); // the members have more buttons
    layout->addWidget(available, 1);
    layout->addLayout(arrows);
    layout->addWidget(members, 1);
}

QWidget* MemberPicker::makeSide(List& list, bool isMembers)
{
    auto* side = new QWidget;
    auto* title = new QLabel(list.side.title.text());
    title->setBuddy(list.view);
    list.view->setObjectName(list.side.key);
    setHelpKey(list.view, list.side.key);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins({});
    layout->addWidget(title);
    layout->addWidget(list.view);
    // Without order buttons there are no Up and Down buttons either, and m_nameButtons stays
    // empty, which settleNameKey checks for.
    if (!m_description.orderButtons)
        return side;

    const QString name = isMembers ? "Members" : "Available";
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addWidget(new QLabel(GetLangText(OrderByText)));
    // Both lists have the same two captions, so that their access key goes from one to the other.
    buttons->addWidget(makeButton(ByIdText, name + "ByID", [&list] { list.sortOnce(Order::ByNumber); }));
    m_nameButtons << makeButton(ByNameText, name + "ByName", [&list] { list.sortOnce(Order::ByName); });
    buttons->addWidget(m_nameButtons.back());
    buttons->addStretch();
    if (isMembers) {
        buttons->addWidget(makeButton(UpText, "MoveUp", [this] { moveMembers(-1); }));
        buttons->addWidget(makeButton(DownText, "MoveDown", [this] { moveMembers(+1); }));
    }
    return side;
}

QPushButton* MemberPicker::makeButton(const Caption& caption, const QString& name, const Action& action)
{
    auto* button = new QPushButton(caption.text());
    button->setObjectName(name);
    // With the picker as context, the connection ends when the picker is destroyed, and the
    // actions refer to the picker and its lists.
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

void MemberPicker::load()
{
    // exchange sets the flag and returns its old value, so the key is settled at the first load
    // and left alone at later ones, such as after a step to another record.
    if (!std::exchange(m_keysSettled, true))
        settleNameKey();
    // The dialog must have filled both vectors by now. show puts the old scroll position back,
    // which belongs to the record before, so the view is then sent to the top.
    for (List* list : {m_available, m_members}) {
        list->show({});
        list->view->scrollToTop();
    }
}

void MemberPicker::settleNameKey()
{
    if (m_nameButtons.isEmpty())
        return;
    // The window is whole only now. Where another caption has the key of "&Name", such as Next in a record
    // editor, that caption keeps it, and both name buttons take the first key of theirs that is free.
    QAbstractButton& first = *m_nameButtons.front();
    const QString caption = first.text();
    const QList<QAbstractButton*> others = first.window()->findChildren<QAbstractButton*>();
    // Both name buttons are among those found. Comparing the captions leaves them out, since the
    // key that they share is no clash.
    if (std::ranges::none_of(others, [&](const QAbstractButton* other) {
            return other->text() != caption && accessKey(other->text()) == accessKey(caption);
        }))
        return;
    first.setText(withoutMenuMarks(caption));
    // Only the first button is given a key. Its new caption is then copied to both, so that they
    // go on sharing one.
    giveAccessKeys(*first.window(), {&first});
    for (QAbstractButton* button : m_nameButtons)
        button->setText(first.text());
}

void MemberPicker::transfer(List& from, List& to, qsizetype room, TextId nothingSelected)
{
    std::vector<int> moved = from.selected();
    if (moved.empty())
        return warn(nothingSelected);
    // A full list takes nothing, and both lists and their selections stay as they are.
    if (room <= 0)
        return;
    // With five records selected and room for 2, the first two in the order shown are moved and
    // the others stay in the source.
    moved.resize(std::min<qsizetype>(std::ssize(moved), room));

    // The selection goes on to the record that followed, or from the last to the first.
    std::vector<int>& source = from.side.rows;
    // Computed before the removal, as the position that the following record will have after it.
    // If positions 1 and 3 of five leave, the last is at 3 and 3 + 1 - 2 = 2, where the record
    // from position 4 ends up. If the last record leaves, the result equals the new size, and the
    // remainder taken below turns it into 0.
    const auto following = std::ranges::find(source, moved.back()) - source.begin() + 1 - std::ssize(moved);
    const QSet<int> leaving(moved.begin(), moved.end());
    std::erase_if(source, [&](int row) { return leaving.contains(row); });
    // The test for an empty source also avoids a remainder by zero.
    from.show(source.empty() ? std::vector<int>() : std::vector{source[following % std::ssize(source)]});

    // The receiving list keeps the selection that it had; the arrivals are not selected.
    const std::vector<int> selection = to.selected();
    to.side.rows.insert(to.side.rows.end(), moved.begin(), moved.end());
    to.show(selection);
    if (&to == m_members) {
        // The position is looked up after show, which may have sorted the arrivals in among the
        // others.
        const auto arrived = std::ranges::find(to.side.rows, moved.back()) - to.side.rows.begin();
        to.view->scrollTo(to.index(static_cast<int>(arrived), 0));
    }
    // Reached only when records have changed lists. Sorting and moving members up or down do not
    // call it.
    changed();
}

void MemberPicker::moveMembers(int step)
{
    const std::vector<int> moved = m_members->selected();
    if (moved.empty())
        return warn(m_description.nothingToMove);
    std::vector<int>& rows = m_members->side.rows;
    // If the foremost selected member is already at the end, none of them moves, so the selected
    // ones keep their distances. This also keeps member + step below inside the vector.
    if (step < 0 ? moved.front() == rows.front() : moved.back() == rows.back())
        return;
    // The member nearest to the end that they move towards goes first, to make way for the others.
    for (std::size_t i = 0; i < moved.size(); ++i) {
        // To move 6 and 7 down in 5, 6, 7, 8, first 7 changes places with 8 and then 6 does, which
        // gives 5, 8, 6, 7. Starting with 6 would swap it with 7 and then back again.
        const auto member = std::ranges::find(rows, moved[step < 0 ? i : moved.size() - 1 - i]);
        std::iter_swap(member, member + step);
    }
    m_members->show(moved);
}

void MemberPicker::warn(TextId message)
{
    MessageBoxes(widget()).tell(GetLangText(message), Messenger::Severity::Warning);
}

} // namespace radio
