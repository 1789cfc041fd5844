/*
 * Builds the navigation tree from a table of nodes that is put together and checked at compile
 * time. Each list adds a node whose number comes from its title's text id, and the commands add
 * theirs from a fixed table. LoadShowTree turns the table into items and records them by key,
 * which markList uses to find them again. Data roles on the items tell lists from commands: a
 * change of the current item can emit listChosen, and a click, Enter or Space can emit
 * commandChosen.
 */
#include "shell/data_tree.h"

#include "forms/keys.h"
#include "model/list_descriptions.h"
#include "model/list_rows.h"
#include "platform/language.h"
#include "shell/icons.h"
#include "shell/program_name.h"

#include <QKeyEvent>

namespace radio {
namespace {

// All are kept in column 0. A list node has ListRole, a command node CommandRole, and a contact
// page has PageRole besides ListRole. Group nodes have none and so trigger nothing.
enum Role { CommandRole = Qt::UserRole, ListRole, PageRole };

// The values index `groups` in LoadShowTree, so their order must match the order in which the
// group nodes are added there.
enum Group { Root, Common, Digital, Analog };

/// A node's key is "N" and its number, and its text is FirstNodeText + its number.
struct Node {
    int number = 0;
    Group group = Root;
    std::optional<ListKind> list; // a node without one runs the command that has its key
};

constexpr TextId FirstNodeText = T(12000, "Channels");
constexpr TextId FirstGroupText = T(13000, "Common");

/// A node with a higher number exists only when the language file has its text.
constexpr int ModelNode = 20;

constexpr std::array CommandNodes = std::to_array<Node>({
    {ModelNode, Root},
    {21, Common}, // optional settings
    {22, Analog}, // 5-tone
    {23, Analog}, // 2-tone
    {24, Analog}, // DTMF
    {26, Common}, // alarms
    {27, Common}, // factory information
    {28, Common}, // hot keys
    {29, Digital}, // friends
    {30, Common}, // APRS
    {31, Digital}, // talker alias
});

constexpr Group groupOf(ListGroup group)
{
    switch (group) {
    case ListGroup::Common:
        return Common;
    case ListGroup::Digital:
        return Digital;
    case ListGroup::Analog:
        break;
    }
    return Analog;
}

/// The nodes of the lists and of the commands, in the order of their numbers.
constexpr auto Nodes = [] {
    // The array has room for exactly the commands and the described lists, so forEachList must
    // visit ListDescriptionCount lists.
    std::array<Node, CommandNodes.size() + ListDescriptionCount> nodes{};
    auto next = std::ranges::copy(CommandNodes, nodes.begin()).out;
    // A title with id 12003 gives node number 3, and so the key "N3".
    forEachList([&](const auto& list) {
        *next++ = {list.title.id - FirstNodeText.id, groupOf(list.group), list.kind};
    });
    std::ranges::sort(nodes, {}, &Node::number);
    return nodes;
}();
/// Instantiated for each node, so that the compiler's message names a number that two nodes share.
template <int Number>
constexpr bool hasNumberOfItsOwn()
{
    static_assert(std::ranges::count(Nodes, Number, &Node::number) == 1,
                  "each node has a number of its own, which a list's title gives as its id less 12000");
    return true;
}

template <std::size_t... Index>
constexpr bool eachNodeHasNumberOfItsOwn(std::index_sequence<Index...>)
{
    return (hasNumberOfItsOwn<Nodes[Index].number>() && ...);
}
// Checks the whole table during compilation; nothing of it runs in the program.
static_assert(eachNodeHasNumberOfItsOwn(std::make_index_sequence<Nodes.size()>()));

int nodeNumber(ListKind kind)
{
    // The result is used without a test for the end, so `kind` must be in the table. Command nodes
    // hold no kind and never match.
    return std::ranges::find(Nodes, kind, &Node::list)->number;
}

QString nodeKey(int number)
{
    return u'N' + QString::number(number);
}

QString pageKey(int page)
{
    return "C17" + QString::number(page);
}

} // namespace

DataTree::DataTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("tvTreeView");
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setFrameShape(NoFrame);
    // Two signals keep the two sorts of node apart: moving through the tree with the arrow keys
    // shows lists on the way, but does not open the dialogs it passes.
    connect(this, &QTreeWidget::currentItemChanged, this, &DataTree::chooseList);
    connect(this, &QTreeWidget::itemClicked, this, &DataTree::chooseCommand);
}

void DataTree::LoadShowTree(bool withContactDatabase)
{
    // Clearing and refilling can change the current item, which would otherwise choose a list in
    // the middle of the rebuild.
    const QSignalBlocker quiet(this);
    clear();
    // clear() has deleted the items, so the pointers kept here must go too.
    m_nodes.clear();
    QList groups{addNode(invisibleRootItem(), "NR", ProgramTitle, drawnIcon(Icon::Radio))};
    // The size is read before the new node is appended: it is 1, 2 and 3 in turn, which gives the
    // text ids 13000, 13001 and 13002.
    for (const char* key : {"NP", "ND", "NA"})
        groups << addNode(groups[Root], key, GetLangText(FirstGroupText + (groups.size() - Common)),
                          drawnIcon(Icon::Folder));

    for (const auto& [number, group, list] : Nodes) {
        const QString text = findLangText(FirstNodeText + number).value_or(QString());
        // Numbers up to ModelNode are kept even when their text is empty.
        if ((number > ModelNode && text.isEmpty()) ||
            (list == ListKind::ContactDatabase && !withContactDatabase))
            continue;
        const QString key = nodeKey(number);
        QTreeWidgetItem* added =
            addNode(groups[group], key, text, drawnIcon(list ? Icon::List : Icon::Settings));
        if (list)
            added->setData(0, ListRole, static_cast<int>(*list));
        else
            added->setData(0, CommandRole, key);
        if (list == ListKind::ContactDatabase)
            addContactPages(added);
    }
    // The model node is the only one placed directly under the root. It was added after the three
    // groups, so it is the last child and is moved to the top here.
    groups[Root]->insertChild(0, groups[Root]->takeChild(groups[Root]->childCount() - 1));
    groups[Root]->setExpanded(true);
    groups[Common]->setExpanded(true);
}

void DataTree::markList(ListKind kind, int page)
{
    QTreeWidgetItem* shown = node(nodeKey(nodeNumber(kind)));
    // The page is marked only while the page nodes are unfolded; otherwise the mark stays on the
    // database node.
    if (shown && shown->childCount() > 0 && shown->isExpanded())
        shown = node(pageKey(page));
    // Changing the current item would emit listChosen for a list that is already shown. A null
    // `shown` leaves no item current.
    const QSignalBlocker quiet(this);
    setCurrentItem(shown);
}

void DataTree::keyPressEvent(QKeyEvent* event)
{
    // On a list or group node these keys do nothing, since chooseCommand ignores nodes without a
    // command.
    if (isEnter(*event) || event->key() == Qt::Key_Space)
        chooseCommand(currentItem());
    else
        QTreeWidget::keyPressEvent(event);
}

QTreeWidgetItem* DataTree::addNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                                   const QIcon& icon)
{
    auto* added = new QTreeWidgetItem(parent, {text});
    added->setIcon(0, icon);
    // One and a half times the font height: 16 pixels give a row of 24. The width of 0 leaves only
    // the height to matter.
    added->setSizeHint(0, {0, fontMetrics().height() * 3 / 2});
    return m_nodes[key] = added;
}

void DataTree::addContactPages(QTreeWidgetItem* database)
{
    for (int page = 0; page < listRowCount(ListKind::ContactDatabase) / ContactPageRows; ++page) {
        // Pages count from 0 but the label counts rows from 1, so page 0 begins with 1 and ends
        // with ContactPageRows.
        const QString range =
            QString("%1---%2").arg(page * ContactPageRows + 1).arg((page + 1) * ContactPageRows);
        QTreeWidgetItem* added = addNode(database, pageKey(page), range, database->icon(0));
        added->setData(0, ListRole, static_cast<int>(ListKind::ContactDatabase));
        added->setData(0, PageRole, page);
    }
}

void DataTree::chooseList(const QTreeWidgetItem* node)
{
    // The node is null when nothing is current any more, and group and command nodes have no list
    // to show.
    if (!node || node->data(0, ListRole).isNull())
        return;
    const QVariant page = node->data(0, PageRole);
    emit listChosen(static_cast<ListKind>(node->data(0, ListRole).toInt()),
                    page.isNull() ? std::nullopt : std::optional(page.toInt()));
}

void DataTree::chooseCommand(const QTreeWidgetItem* node)
{
    if (node && !node->data(0, CommandRole).isNull())
        emit commandChosen(node->data(0, CommandRole).toString());
}

QString listName(ListKind kind)
{
    return GetLangText(FirstNodeText + nodeNumber(kind));
}

} // namespace radio
