#pragma once

#include "forms/form_dialog.h"
#include "model/lookups.h"
#include "model/workspace.h"

#include <vector>

namespace radio {

/// Chooses and orders the scan lists of the current channel. OK writes them to `stored`.
class Frm_CH_ScanList : public FormDialog {
    Q_OBJECT

public:
    Frm_CH_ScanList(const Workspace& workspace, ChScanListSlots& stored, QWidget* parent = nullptr);

private:
    bool store() override;

    ChScanListSlots& m_stored;
    std::vector<int> m_available;
    std::vector<int> m_ChScanListIndex;
};

} // namespace radio
