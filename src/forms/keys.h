#pragma once

#include <QKeyEvent>

namespace radio {

/// The Enter key of the main keyboard or of the keypad.
inline bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace radio
