#pragma once

#include "editors/record_editor.h"

namespace radio {

/// Edits an FM broadcast channel or the FM VFO. Emptying the frequency deletes a channel.
class Frm_X_FM : public RecordEditor {
    Q_OBJECT

public:
    explicit Frm_X_FM(Workspace& workspace, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    QString m_frequency;
    std::int16_t m_scan = 0;
};

} // namespace radio
