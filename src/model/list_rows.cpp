/*
 * Sizes a list's table and labels its rows from 1 up, except for the VFO rows.
 */
#include "model/list_rows.h"

#include "model/list_descriptions.h"

namespace radio {

int listRowCount(ListKind kind)
{
    return withList(kind, [](const auto& list) { return list.rows; });
}

QString GetRowName(ListKind kind, int row)
{
    // Rows past VfoARow all read "VFO B".
    if (kind == ListKind::Channels && row >= VfoARow)
        return row == VfoARow ? "VFO A" : "VFO B";
    if (kind == ListKind::FMChannels && row == FMVfoRow)
        return "VFO1";
    return QString::number(row + 1);
}

} // namespace radio
