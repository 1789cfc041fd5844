#pragma once

#include "editors/record_editor.h"
#include "editors/roaming_rules.h"

namespace radio {

/// Edits a roaming zone. One without a name or without members is deleted.
class Frm_X_RomaZone : public RecordEditor {
    Q_OBJECT

public:
    explicit Frm_X_RomaZone(Workspace& workspace, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    RoamingZoneDraft m_zone;
};

} // namespace radio
