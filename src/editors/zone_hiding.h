#pragma once

#include "forms/form_dialog.h"
#include "model/workspace.h"

class QRadioButton;

namespace radio {

/// Hides or shows every used zone at once.
class Frm_ZoneHide : public FormDialog {
    Q_OBJECT

public:
    explicit Frm_ZoneHide(Workspace& workspace, QWidget* parent = nullptr);

private:
    bool store() override;

    Workspace& m_workspace;
    QRadioButton* m_hideAll;
};

} // namespace radio
