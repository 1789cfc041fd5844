/*
 * Carries the shared course of the editors that work on one list row and can step to its
 * neighbours. A derived class supplies loadRecord and storeRecord, which copy between the record
 * and the members that its fields edit. Stepping commits the current record, changes the
 * workspace's current row and loads again.
 */
#include "editors/record_editor.h"

#include "model/list_rows.h"
#include "model/text_ids.h"
#include "model/unique_names.h"

#include <QPushButton>

namespace radio {

namespace {

constexpr TextId PreviousText = T(100010, "Previous");
constexpr TextId NextText = T(100011, "Next");

} // namespace

RecordEditor::RecordEditor(const QString& name, TextId title, ListKind kind, Workspace& workspace,
                           QWidget* parent)
    : FormDialog(name, {}, parent), m_workspace(workspace), m_kind(kind), m_title(title),
      m_previous(addButton("Command_Prev", PreviousText, [this] { step(-1); })),
      m_next(addButton("Command_Next", NextText, [this] { step(+1); }))
{
}

TextField& RecordEditor::nameField(Section& section, const Caption& label, const QString& key, TextValue name,
                                   const TextRule& rule)
{
    // The name is worked out when the field asks for it, because the row changes with each step.
    return section.text(label, key, std::move(name), rule).suggest([this] { return freeName(); });
}

QString RecordEditor::freeName() const
{
    return defaultName(data(), m_kind, row());
}

bool RecordEditor::checkName(QStringView name, Field* atFault)
{
    return CheckNameRepeat(data(), row(), m_kind, name) || refuse(Message::NameRepeated, atFault);
}

void RecordEditor::detachFromList(const QString& title)
{
    // Remembered because load would otherwise replace this title with one made from the row.
    m_detached = true;
    setWindowTitle(title);
    m_previous->hide();
    m_next->hide();
}

void RecordEditor::load()
{
    if (!m_detached)
        setWindowTitle(titleWithRow(m_title, m_kind, row()));
    // The contact database is stepped through within the page that its grid shows.
    const int rows = m_kind == ListKind::ContactDatabase ? ContactPageRows : listRowCount(m_kind);
    // The remainder is the place within a page. With pages of 100 rows, row 100 would be a first
    // row without Previous, and row 199 a last one without Next.
    m_previous->setEnabled(row() % rows > 0);
    m_next->setEnabled(row() % rows < rows - 1);
    // Fills the members first, because the form then loads its fields from them.
    loadRecord();
    form().load();
}

bool RecordEditor::store()
{
    if (!storeRecord())
        return false;
    m_workspace.notifyChanged();
    return true;
}

void RecordEditor::step(int rows)
{
    // A failed commit stays on the record. The new row is not checked here; load enables each
    // button only where there is a row to go to.
    if (commit()) {
        m_workspace.setCurListRow(m_kind, row() + rows);
        load();
    }
}

// Both functions hold a reference, so the string must outlive the field that uses them.
TextValue asTyped(QString& text)
{
    return {[&text] { return text; }, [&text](const QString& typed) { text = typed; }};
}

QString titleWithRow(TextId title, ListKind kind, int row)
{
    return GetLangText(title) + "---" + GetRowName(kind, row);
}

} // namespace radio
