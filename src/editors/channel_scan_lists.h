#pragma once

#include "forms/form_dialog.h"
#include "model/workspace.h"

#include <vector>

// A channel names up to eight scan lists. That is apart from the members that those lists have themselves.

namespace radio {

using ChScanListSlots = decltype(CHData::ScanList);

/// The rows of the scan lists that the slots name, without repeats and without lists that are not in use.
std::vector<int> Load_ChScanList(const DataSet& data, const ChScanListSlots& stored);
ChScanListSlots Save_ChScanList(const std::vector<int>& rows);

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
