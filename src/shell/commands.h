#pragma once

#include <QString>

#include <functional>

namespace radio {

class frmMain;

using Command = std::function<void(frmMain&)>;

/// What a menu entry or a tree node does, by its name. An entry without a command is disabled.
Command commandNamed(const QString& name);

/// Opens the editor of the shown list on its current row.
void editCurrentRow(frmMain& window);

} // namespace radio
