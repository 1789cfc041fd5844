#pragma once

#include "editors/record_editor.h"

namespace radio {

/// Edits an entry of the analog address book. Emptying the number deletes it.
class Frm_X_CB : public RecordEditor {
    Q_OBJECT

public:
    explicit Frm_X_CB(Workspace& workspace, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    QString m_number;
    QString m_name;
    TextField* m_numberField;
    TextField* m_nameField;
};

} // namespace radio
