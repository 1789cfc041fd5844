#pragma once

#include "model/list_kind.h"

#include <QTreeWidget>

#include <optional>

namespace radio {

/// The tree of data kinds. A node shows a list as soon as it is current; one that stands for a dialog waits
/// for a click or Enter. Nodes are known by their keys: "N0", "N21", "C173".
class DataTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit DataTree(QWidget* parent = nullptr);

    /// Builds the nodes in the language in use.
    void LoadShowTree(bool withContactDatabase);

    /// Null when there is no such node.
    QTreeWidgetItem* node(const QString& key) const { return m_nodes.value(key); }

    /// Marks the node of the list that is shown, without choosing it.
    void markList(ListKind kind, int page);

signals:
    /// `page` is given for a page of the contact database.
    void listChosen(radio::ListKind kind, std::optional<int> page);
    void commandChosen(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                             const QIcon& icon);
    void addContactPages(QTreeWidgetItem* database);
    void chooseList(const QTreeWidgetItem* node);
    void chooseCommand(const QTreeWidgetItem* node);

    QHash<QString, QTreeWidgetItem*> m_nodes;
};

/// The name of a list, as its node shows it.
QString listName(ListKind kind);

} // namespace radio
