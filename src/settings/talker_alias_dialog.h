/*
 * Declares a dialog whose rows work on a copy of the extended options until store() is called.
 */
#pragma once

#include "forms/form_dialog.h"
#include "model/workspace.h"

namespace radio {

/// The talker-alias options.
class Frm_TxAlias : public FormDialog {
public:
    explicit Frm_TxAlias(Workspace& workspace, QWidget* parent = nullptr);

private:
    bool store() override;

    Workspace& m_workspace;
    // A copy, so the workspace keeps its old values until store().
    OptionExData m_extra;
};

} // namespace radio
