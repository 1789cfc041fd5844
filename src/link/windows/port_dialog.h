#pragma once

#include "forms/form_dialog.h"
#include "model/workspace.h"
#include "platform/port_list.h"

class QComboBox;

namespace radio {

/// Chooses the port of the cable from those that are present, and keeps looking while it is open.
class FrmComSet : public FormDialog {
    Q_OBJECT

public:
    using DeviceSource = std::function<QStringList()>;

    FrmComSet(Workspace& workspace, QWidget* parent, DeviceSource devices = serialDevices);

protected:
    bool store() override;

private:
    /// Selects the wanted port, or the first when that is not present.
    void FillComPortList(int wanted);

    /// 0 when the list is empty.
    int PortID() const;

    Workspace& m_workspace;
    DeviceSource m_devices;
    QList<PortEntry> m_ports;
    QComboBox* m_list;
};

} // namespace radio
