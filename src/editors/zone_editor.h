#pragma once

#include "editors/record_editor.h"
#include "editors/zone_rules.h"

namespace radio {

/// Edits a zone. One without a name or without members is deleted.
class Frm_X_Zone : public RecordEditor {
    Q_OBJECT

public:
    explicit Frm_X_Zone(Workspace& workspace, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    ZoneDraft m_zone;
    TextField* m_nameField;
};

} // namespace radio
