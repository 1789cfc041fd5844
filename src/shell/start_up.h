#pragma once

#include "shell/main_window.h"

#include <QLocale>

#include <memory>

namespace radio {

/// Chooses the language, does what a first run needs, reopens the last file and shows the main window.
std::unique_ptr<frmMain> startUp(Workspace& workspace, const QLocale& locale = QLocale::system());

} // namespace radio
