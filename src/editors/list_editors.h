#pragma once

#include "model/workspace.h"

#include <QDialog>

#include <memory>

namespace radio {

/// The editor of a list, for its current row; null for a list that has none in this folder.
std::unique_ptr<QDialog> makeListEditor(Workspace& workspace, ListKind kind, QWidget* parent = nullptr);

/// Runs that editor modally. False when there is none.
bool openListEditor(Workspace& workspace, ListKind kind, QWidget* parent);

} // namespace radio
