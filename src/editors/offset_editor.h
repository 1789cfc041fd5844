#pragma once

#include "editors/record_editor.h"

namespace radio {

/// Edits an auto-repeater offset. An offset of 0 is an empty entry.
class Frm_X_AutoRepFreq : public RecordEditor {
    Q_OBJECT

public:
    explicit Frm_X_AutoRepFreq(Workspace& workspace, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    QString m_offset;
};

} // namespace radio
