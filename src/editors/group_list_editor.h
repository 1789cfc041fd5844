#pragma once

#include "editors/group_list_rules.h"
#include "editors/record_editor.h"

namespace radio {

/// Edits a receive group list. One without members is deleted. The dialog closes itself when two of the
/// contacts that it would list share an ID.
class Frm_X_GCall : public RecordEditor {
    Q_OBJECT

public:
    explicit Frm_X_GCall(Workspace& workspace, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    QString m_name;
    GroupListContacts m_contacts;
    TextField* m_nameField;
};

} // namespace radio
