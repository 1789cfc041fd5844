#pragma once

#include "editors/record_editor.h"
#include "editors/scan_list_rules.h"

namespace radio {

/// Edits a scan list. One without a name or without members is deleted.
class Frm_X_Scan : public RecordEditor {
    Q_OBJECT

public:
    explicit Frm_X_Scan(Workspace& workspace, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    void addPriorities(Section& section);
    void addTimes(Section& section);

    ScanListDraft m_list;
    int m_offeredPriorities = 0; // every priority channel that was selected since the row was shown
    TextField* m_nameField;
};

} // namespace radio
