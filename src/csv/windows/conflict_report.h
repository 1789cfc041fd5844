#pragma once

#include "forms/form_dialog.h"

namespace radio {

/// Lists the repeated names and IDs that an import run met.
class Frm_Conflict : public FormDialog {
    Q_OBJECT

public:
    explicit Frm_Conflict(const QStringList& conflictLog, QWidget* parent = nullptr);
};

} // namespace radio
