#pragma once

#include <QIcon>

namespace radio {

enum class Icon { Radio, New, Open, Save, Read, Port, Write, About, Up, Down, Folder, List, Settings };

/// The program's own icons. They are drawn, not stored, so they are sharp at every size.
QIcon drawnIcon(Icon icon);

} // namespace radio
