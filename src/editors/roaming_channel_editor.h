#pragma once

#include "editors/record_editor.h"
#include "editors/roaming_rules.h"

namespace radio {

/// Edits a roaming channel. Emptying both frequencies and the name deletes it.
class Frm_X_WanderCH : public RecordEditor {
    Q_OBJECT

public:
    explicit Frm_X_WanderCH(Workspace& workspace, QWidget* parent = nullptr);

private:
    void loadRecord() override;
    bool storeRecord() override;

    RoamingChannelDraft m_channel;
    int m_source = 0; // the row of the channel that it was filled from
    TextField* m_rxField;
    TextField* m_txField;
    TextField* m_nameField;
};

} // namespace radio
