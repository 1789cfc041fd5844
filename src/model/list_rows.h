#pragma once

#include "model/list_kind.h"

#include <QString>

namespace radio {

/// The rows of a list's table, VFOs included.
int listRowCount(ListKind kind);

/// The label of a 0-based table row: its number, or the name of a VFO.
QString GetRowName(ListKind kind, int row);

} // namespace radio
