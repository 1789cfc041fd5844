/*
 * Joins a search of the contact database with the friends list that is being edited. search()
 * leaves its result in m_hit, addHit() moves it into m_friends and the tree, and removeSelected()
 * takes an entry out of both. The tree and m_friends.rows() must stay in the same order, because a
 * position in one is used as the index into the other. The data set changes only when store()
 * runs.
 */
#include "editors/friends_dialog.h"

#include "editors/entry_rules.h"
#include "model/choice_texts.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace radio {

namespace {

constexpr TextId Title = T(30900, "Friends");
constexpr TextId ListTitle = T(30911, "Friends List");
constexpr TextId FirstColumnTitle = T(108030, "ChannelID");

constexpr TextId IdText = T(10501, "DMR ID");
constexpr TextId CallSignText = T(10502, "Call Sign");
constexpr TextId NameText = T(10503, "Name");

// The buttons' own captions, in every language.
constexpr auto AddCaption = "&Add";
constexpr auto RemoveCaption = "&Del";

constexpr TextId NothingSelected = T(99026, "Select the friend to remove first.");
constexpr TextId NothingToSearchFor = T(99126, "Enter a DMR ID, a name or a call sign.");
constexpr TextId NothingFound = T(99127, "No private call that is not yet listed matches.");
constexpr TextId ListIsFull = T(99129, "The friends list can show at most 1000 entries.");

constexpr int TextLength = 16;
constexpr QSize SmallestList(500, 320);

// The order is tied to the text numbers: addList() titles each column with FirstColumnTitle plus
// the column's value, so moving an enumerator would also change its title.
enum Column { NumberColumn, NameColumn, IdColumn, CallSignColumn, ColumnCount };

} // namespace

Frm_Friend::Frm_Friend(Workspace& workspace, QWidget* parent)
    : FormDialog("Frm_Friend", Title, parent), m_workspace(workspace), m_friends(workspace.data()),
      m_view(new QTreeWidget)
{
    setHelpPage("FRM_Friends List");
    Section& sides = body().row();
    addSearch(sides.group(T(30910, "Search the Contact Database")));
    addList(sides.group(ListTitle));
}

void Frm_Friend::addSearch(Section& section)
{
    const TextRule text = TextRule::anyText(TextLength).withoutByteLimit();
    // The labels read the same in every language; the search hit below words them in the language in use.
    section.text("DMR ID", "DMR ID", m_query.id, TextRule::anyText(DmrIdDigits));
    section.text("Name", "Name", m_query.name, text);
    section.text("Call Sign", "Call Sign", m_query.callSign, text);
    // Enter in the boxes searches; it would otherwise close the dialog.
    QWidget* searchButton =
        section.button(T(30920, "Search"), "Command_Search", [this] { search(); }).widget();
    okButton()->setDefault(false);
    static_cast<QPushButton*>(searchButton)->setDefault(true);

    auto* hit = new QPlainTextEdit;
    hit->setReadOnly(true);
    // Tab passes the box by, while a click still allows its text to be selected and copied.
    hit->setFocusPolicy(Qt::ClickFocus);
    hit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    section.custom({}, "SearchResult", hit).onShow([this, hit] { hit->setPlainText(hitText()); });
    // The condition also protects addHit(), which takes the value of m_hit without asking whether
    // there is one.
    section.button(AddCaption, "CommandIn", [this] { addHit(); }).enabledWhen([this] {
        return m_hit.has_value();
    });
}

void Frm_Friend::addList(Section& section)
{
    for (int column = 0; column < ColumnCount; ++column)
        m_view->headerItem()->setText(column, GetLangText(FirstColumnTitle + column));
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setDefaultSectionSize(fontMetrics().horizontalAdvance("000000000000"));
    m_view->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    // The column gets the larger of the default width and what its title needs, as the title's
    // length depends on the language.
    m_view->setColumnWidth(CallSignColumn, std::max(m_view->header()->defaultSectionSize(),
                                                    m_view->header()->sectionSizeHint(CallSignColumn)));
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setMinimumSize(SmallestList);
    m_view->setAccessibleName(GetLangText(ListTitle));
    section.custom({}, "Friends", m_view);
    section.button(RemoveCaption, "CommandOut", [this] { removeSelected(); });
}

void Frm_Friend::load()
{
    // Goes upwards from 0, so that each item is inserted right behind the ones already there.
    for (int position = 0; position < std::ssize(m_friends.rows()); ++position)
        showItem(position);
    FormDialog::load();
    // The timer puts the warning off until control is back in the event loop, after loading has
    // finished.
    if (m_friends.isIncomplete())
        QTimer::singleShot(0, this, [this] { warn(ListIsFull); });
}

void Frm_Friend::showItem(int position)
{
    const int row = m_friends.rows()[position];
    const ContactData& contact = m_workspace.data().RX_Contacts[row];
    // Rows count from 0 but are shown from 1, so row 0 appears as 1. hitText() does the same.
    m_view->insertTopLevelItem(position,
                               new QTreeWidgetItem({QString::number(row + 1), contact.Name.text(),
                                                    QString::number(contact.Code), contact.CallSign.text()}));
}

QString Frm_Friend::hitText() const
{
    if (!m_hit)
        return {};
    const ContactData& contact = m_workspace.data().RX_Contacts[*m_hit];
    const auto line = [](TextId label, const QString& value) -> QString {
        return GetLangText(label) + u':' + value + u'\n';
    };
    return line(Text::ContactNumber, QString::number(*m_hit + 1)) +
           line(IdText, QString::number(contact.Code)) + line(NameText, contact.Name.text()) +
           line(CallSignText, contact.CallSign.text());
}

void Frm_Friend::search()
{
    // An empty query is not run, since it would match the first private call that is not listed.
    m_hit = m_query.isEmpty() ? std::nullopt : m_friends.Search_FriendContact(m_query);
    if (!m_hit) {
        // Redrawn before the warning, so that an earlier hit no longer stands in the box when the
        // message appears.
        form().refresh();
        warn(m_query.isEmpty() ? NothingToSearchFor : NothingFound);
    }
}

void Frm_Friend::addHit()
{
    // Leaves the hit in place, so that the user can remove a friend and then add it without
    // searching again.
    if (m_friends.isFull())
        return warn(ListIsFull);
    const int position = m_friends.add(m_hit.value());
    // Cleared once it is listed, because add() does not look for duplicates and a second press
    // would list the row twice.
    m_hit.reset();
    showItem(position);
    m_view->scrollToItem(m_view->topLevelItem(position));
}

void Frm_Friend::removeSelected()
{
    QTreeWidgetItem* selected = m_view->selectedItems().value(0);
    if (!selected)
        return warn(NothingSelected);
    // Read before the item is deleted, as the list needs the same position.
    const int position = m_view->indexOfTopLevelItem(selected);
    m_friends.removeAt(position);
    delete selected;
    // The entry that moved up into the gap gets selected. If the last of five was removed, 4 % 4 =
    // 0 leads back to the first; an empty list is left out, as it would divide by zero.
    if (const int count = m_view->topLevelItemCount(); count > 0)
        m_view->setCurrentItem(m_view->topLevelItem(position % count));
}

bool Frm_Friend::store()
{
    m_friends.store();
    // Comes after the marks are written, so that whoever is notified finds the new state.
    m_workspace.notifyChanged();
    return true;
}

} // namespace radio
