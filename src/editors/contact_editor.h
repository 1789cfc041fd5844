#pragma once

#include "editors/contact_rules.h"
#include "editors/record_editor.h"

namespace radio {

/// Edits a digital contact or an entry of the contact database. Emptying its number or name deletes it.
class Frm_X_Contact : public RecordEditor {
    Q_OBJECT

public:
    Frm_X_Contact(Workspace& workspace, ListKind kind, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    void addDetails();

    ContactDraft m_contact;
    TextField* m_numberField;
    TextField* m_nameField;
};

} // namespace radio
