#pragma once

#include "editors/friends.h"
#include "forms/form_dialog.h"
#include "model/workspace.h"

class QTreeWidget;

namespace radio {

/// Finds private calls in the contact database and keeps the list of those that are friends.
class Frm_Friend : public FormDialog {
    Q_OBJECT

public:
    explicit Frm_Friend(Workspace& workspace, QWidget* parent = nullptr);

private:
    void load() override;
    bool store() override;

    void addSearch(Section& section);
    void addList(Section& section);
    QString hitText() const;
    void showItem(int position);

    void search();
    void addHit();
    void removeSelected();

    Workspace& m_workspace;
    FriendList m_friends;
    FriendQuery m_query;
    std::optional<int> m_hit;
    QTreeWidget* m_view;
};

} // namespace radio
