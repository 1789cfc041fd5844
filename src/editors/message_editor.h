#pragma once

#include "editors/record_editor.h"

namespace radio {

/// Edits a prefab message. A blank one is deleted.
class Frm_X_SMS : public RecordEditor {
    Q_OBJECT

public:
    explicit Frm_X_SMS(Workspace& workspace, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    QString m_text;
};

} // namespace radio
