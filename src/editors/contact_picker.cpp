/*
 * Lays the rows from contactsByName() out as a grid and lets the user pick one cell. The model
 * turns cells into contact rows and back, the view adds a search by typing that covers the whole
 * grid, and the dialog joins the two. Two positions are kept side by side: the view's current cell
 * decides the result, and the model's marked cell decides which entry is drawn with its ID and
 * call type. The dialog's slot carries the first over to the second.
 */
#include "editors/contact_picker.h"

#include "editors/contact_order.h"
#include "model/lookups.h"
#include "model/text_ids.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>

namespace radio {

namespace {

constexpr TextId Title = T(99119, "Select Contact");

constexpr int Columns = 6;
constexpr QSize GridSize(1190, 500);
constexpr int RowPadding = 8;

} // namespace

/// The entries fill the rows from left to right. The marked one also shows its ID and call type.
class Frm_Contact_Sel::Model : public QAbstractTableModel {
public:
    Model(const DataSet& data, bool allowNone, QObject* parent)
        : QAbstractTableModel(parent), m_data(data), m_rows(contactsByName(data))
    {
        // Inserted after the sorting, so that it takes the first cell whatever the names are.
        if (allowNone)
            m_rows.insert(m_rows.begin(), NoContact);
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // Rounds up, so that a partly filled last row counts: 13 entries give (13 + 5) / 6 = 3
        // rows, and no entries give none.
        return parent.isValid() ? 0 : (entryCount() + Columns - 1) / Columns;
    }

    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Columns; }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        const std::optional<int> row = rowAt(cell);
        if (row && role == Qt::DisplayRole)
            return cell == m_marked ? markedText() : name(*row);
        return role == Qt::TextAlignmentRole ? QVariant(Qt::AlignCenter) : QVariant();
    }

    std::optional<int> rowAt(const QModelIndex& cell) const
    {
        // Cell (2, 1) is entry 2 * 6 + 1 = 13. With 13 entries that is one past the end, so the
        // cell exists but stands for no contact. An invalid index has row and column -1, which is
        // why isValid() is asked before the subscript.
        const int entry = cell.row() * Columns + cell.column();
        return cell.isValid() && entry < entryCount() ? std::optional(m_rows[entry]) : std::nullopt;
    }

    QModelIndex findCell(const std::function<bool(int row)>& wanted) const
    {
        // Without a match the search ends at end(), so the entry equals entryCount() and the
        // result is an invalid index.
        const auto entry = static_cast<int>(std::ranges::find_if(m_rows, wanted) - m_rows.begin());
        return entry < entryCount() ? index(entry / Columns, entry % Columns) : QModelIndex();
    }

    QString name(int row) const
    {
        return row == NoContact ? GetLangText(Text::NothingChosen) : GetContactName(m_data, row);
    }

    QString markedText() const
    {
        const std::optional<int> row = rowAt(m_marked);
        if (!row)
            return {};
        // One arg() call with three texts replaces all the markers at once. In a chain of calls, a
        // name that holds "%2" would itself be filled in.
        return QString("%1(%2)(%3)")
            .arg(name(*row), QString::number(GetContactID(m_data, *row)), GetContactTypeName(m_data, *row));
    }

    void mark(const QModelIndex& cell)
    {
        // The list is evaluated from left to right: the exchange yields the old cell and sets the
        // new one before either is redrawn. Both need it, as one loses its details and the other
        // gains them.
        for (const QModelIndex& changed : {std::exchange(m_marked, cell), cell}) {
            if (changed.isValid())
                emit dataChanged(changed, changed);
        }
    }

private:
    int entryCount() const { return static_cast<int>(m_rows.size()); }

    // Only a reference, so the data set has to outlive the picker. The row list is taken once, at
    // construction.
    const DataSet& m_data;
    std::vector<int> m_rows;
    QModelIndex m_marked;
};

class Frm_Contact_Sel::View : public QTableView {
public:
    explicit View(Model& model) : m_model(model)
    {
        setModel(&model);
        horizontalHeader()->hide();
        horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPadding);
        setSelectionMode(SingleSelection);
        setTabKeyNavigation(false);
        setWordWrap(false);
    }

    QSize sizeHint() const override { return GridSize; }

    /// Typing finds a name in any column, where a table would only look down the current one.
    void keyboardSearch(const QString& typed) override
    {
        // Keys that follow each other quickly add up, so "a" and "b" look for "ab"; after a pause
        // the search starts afresh. The timer is invalid until the first key.
        if (!m_lastKey.isValid() || m_lastKey.elapsed() > QApplication::keyboardInputInterval())
            m_typed.clear();
        m_lastKey.start();
        m_typed += typed;
        const QModelIndex found = m_model.findCell(
            [this](int row) { return m_model.name(row).startsWith(m_typed, Qt::CaseInsensitive); });
        if (found.isValid())
            setCurrentIndex(found);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QTableView::showEvent(event);
        // Done on showing, because the view has its final size only then and the centre depends on
        // it.
        scrollTo(currentIndex(), PositionAtCenter);
    }

private:
    Model& m_model;
    QString m_typed;
    QElapsedTimer m_lastKey;
};

Frm_Contact_Sel::Frm_Contact_Sel(const DataSet& data, int currentRow, bool SelContactAllowNone,
                                 QWidget* parent)
    : FormDialog("Frm_Contact_Sel", Title, parent), m_model(new Model(data, SelContactAllowNone, this)),
      m_view(new View(*m_model))
{
    setHelpPage("Frm_Contact_Sel");
    body().custom({}, "Contacts", m_view);
    m_view->setAccessibleName(windowTitle());
    // A long name leaves its cell no room for the ID and the call type.
    body().display({}, {}, [this] { return m_model->markedText(); });

    // A row that is not in the grid, such as a contact without a name, makes the first cell
    // current but leaves nothing marked.
    const QModelIndex current = m_model->findCell([&](int row) { return row == currentRow; });
    m_view->setCurrentIndex(current.isValid() ? current : m_model->index(0, 0));
    m_model->mark(current);
    const auto mark = [this](const QModelIndex& cell) {
        m_model->mark(cell);
        form().refresh();
    };
    // Connected after the initial cell is set, so that building the dialog does not run the slot.
    // Pressing the cell that is already current emits no currentChanged, hence the second
    // connection: it lets the user mark the first cell when nothing was marked.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, mark);
    connect(m_view, &QTableView::pressed, this, mark);
    connect(m_view, &QTableView::doubleClicked, this, &QDialog::accept);
}

std::optional<int> Frm_Contact_Sel::SelContactRow() const
{
    return m_model->rowAt(m_view->currentIndex());
}

std::optional<int> pickContact(const DataSet& data, int currentRow, bool SelContactAllowNone, QWidget* parent)
{
    Frm_Contact_Sel picker(data, currentRow, SelContactAllowNone, parent);
    // NoContact is a row value that the user picked, while an empty optional means that there was
    // no pick. Callers have to tell the two apart.
    return picker.exec() == QDialog::Accepted ? picker.SelContactRow() : std::nullopt;
}

QString contactTip(const DataSet& data, int row)
{
    return QString::number(GetContactID(data, row)) + u' ' + GetContactTypeName(data, row);
}

} // namespace radio
