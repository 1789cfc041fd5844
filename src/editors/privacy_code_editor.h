#pragma once

#include "editors/record_editor.h"

namespace radio {

/// Edits a pair of privacy codes. The enhanced code can be replaced but is never shown.
class Frm_X_EMG_Code : public RecordEditor {
    Q_OBJECT

public:
    explicit Frm_X_EMG_Code(Workspace& workspace, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    QString m_basic;
    QString m_enhancedStandIn;
    std::int32_t m_enhanced = 0;
};

} // namespace radio
