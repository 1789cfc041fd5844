#pragma once

#include "editors/record_editor.h"

namespace radio {

/// Edits an AES key ("Frm_X_EMG_Code1") or an ARC4 key ("Frm_x_ARC4").
class KeyEditor : public RecordEditor {
    Q_OBJECT

public:
    KeyEditor(Workspace& workspace, ListKind kind, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    void checkId();

    std::uint8_t m_id = 0;
    QString m_key;
};

} // namespace radio
