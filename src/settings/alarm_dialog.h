#pragma once

#include "forms/form_dialog.h"
#include "model/workspace.h"

namespace radio {

/// The analog and the digital emergency alarm, the work-alone timer and the man-down alarm.
class FrmAlert : public FormDialog {
public:
    explicit FrmAlert(Workspace& workspace, QWidget* parent = nullptr);

private:
    void addAnalogAlarm(Section& section);
    void addDigitalAlarm(Section& section);
    void addWorkAlone(Section& section);
    void addManDown(Section& section);
    Choices emergencyIDs() const;
    void normaliseHiddenSettings();
    bool store() override;

    Workspace& m_workspace;
    AlertData m_alert;
    OptionData m_option;
};

} // namespace radio
