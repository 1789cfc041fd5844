#pragma once

#include "editors/record_editor.h"

namespace radio {

/// Edits one of the radio's own DMR IDs. Emptying the ID deletes the record.
class Frm_X_Person : public RecordEditor {
    Q_OBJECT

public:
    explicit Frm_X_Person(Workspace& workspace, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    QString m_id;
    QString m_name;
    TextField* m_idField;
    TextField* m_nameField;
};

} // namespace radio
