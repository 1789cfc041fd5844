/*
 * Lets the user pick and order a channel's scan lists on a working copy. The constructor loads the
 * channel's slots as rows and gathers the remaining used lists, and the picker moves rows between
 * the two. The caller's slots change when store runs, so they must outlive the dialog.
 */
#include "editors/channel_scan_lists.h"

#include "editors/member_picker.h"
#include "editors/record_editor.h"
#include "model/choice_texts.h"
#include "model/lookups.h"

namespace radio {

namespace {

constexpr TextId Title = T(31000, "Scan Lists of Channel");
constexpr TextId NoMemberSelected = T(99131, "Select the scan list to move first.");

bool IsInChScanList(const std::vector<int>& rows, int row)
{
    return std::ranges::find(rows, row) != rows.end();
}

} // namespace

Frm_CH_ScanList::Frm_CH_ScanList(const Workspace& workspace, ChScanListSlots& stored, QWidget* parent)
    : FormDialog("Frm_CH_ScanList",
                 titleWithRow(Title, ListKind::Channels, workspace.CurListRow(ListKind::Channels)), parent),
      m_stored(stored), m_ChScanListIndex(Load_ChScanList(workspace.data(), stored))
{
    const DataSet& data = workspace.data();
    // Lists that the channel already has are left out, so none is offered twice. With rows 0, 1
    // and 2 in use and members 2 and 0, just 1 is available.
    data.Scans.forEachUsed([this](int row, const ScanData&) {
        if (!IsInChScanList(m_ChScanListIndex, row))
            m_available.push_back(row);
    });
    setHelpPage("FrmChannelScanLists");
    // The capacity equals the number of slots, so the members chosen fit when they are saved. The
    // name function refers to the workspace's data set, which has to outlive the dialog.
    MemberPicker::add(body(),
                      {.available = {m_available, T(31001, "Available Scan Lists"), "Available",
                                     MemberPicker::Order::ByNumber},
                       .members = {m_ChScanListIndex, T(31002, "Scan Lists of This Channel"), "Members"},
                       .capacity = std::tuple_size_v<ChScanListSlots>,
                       .name = [&data](int row) { return GetScanName(data, row); },
                       .numberDigits = 3,
                       .nothingToAdd = Message::NothingSelectedOrEntered,
                       .nothingToRemove = Message::NothingSelectedOrEntered,
                       .nothingToMove = NoMemberSelected});
}

bool Frm_CH_ScanList::store()
{
    // Replaces the slots as a whole, including their order. Nothing is refused here.
    m_stored = Save_ChScanList(m_ChScanListIndex);
    return true;
}

} // namespace radio
