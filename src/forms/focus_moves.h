#pragma once

#include <QFocusEvent>

namespace radio {

/// Whether the user went from one field to another. A menu or another window in between is no such move.
inline bool isUsersMove(const QFocusEvent& event)
{
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason &&
           event.reason() != Qt::MenuBarFocusReason;
}

} // namespace radio
