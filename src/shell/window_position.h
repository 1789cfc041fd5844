#pragma once

class QWidget;

// The main window's position and size, kept in the user's settings from one run to the next.

namespace radio {

/// Without a stored position, or with one that no screen shows, the window fills the screen.
void restoreWindowPosition(QWidget& window);

/// A minimised window leaves the stored position as it is.
void storeWindowPosition(const QWidget& window);

} // namespace radio
