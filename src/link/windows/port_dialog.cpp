#include "link/windows/port_dialog.h"

#include <QComboBox>
#include <QTimer>

namespace radio {
namespace {

constexpr TextId Title = T(1401, "Communication Port");
constexpr TextId NoPortFound = T(103000, "No port found");
constexpr std::chrono::seconds RescanInterval{3};

} // namespace

FrmComSet::FrmComSet(Workspace& workspace, QWidget* parent, DeviceSource devices)
    : FormDialog("FrmComSet", Title, parent), m_workspace(workspace), m_devices(std::move(devices)),
      m_list(new QComboBox)
{
    setHelpPage("FrmComSet");
    body().custom(T(1402, "Port"), "Port", m_list);
    m_list->setPlaceholderText(GetLangText(NoPortFound));
    connect(m_list, &QComboBox::currentIndexChanged, this,
            [this] { m_list->setToolTip(m_list->currentData(Qt::ToolTipRole).toString()); });
    FillComPortList(workspace.settings().CommPort());

    auto* timer = new QTimer(this);
    timer->setObjectName("ReShowComPortTimer");
    connect(timer, &QTimer::timeout, this, [this] { FillComPortList(PortID()); });
    connect(this, &QDialog::finished, timer, &QTimer::stop);
    timer->start(RescanInterval);
}

void FrmComSet::FillComPortList(int wanted)
{
    const QList<PortEntry> ports = presentPorts(m_workspace.folder(), m_devices());
    if (ports == m_ports)
        return; // leaves a dropped-down list alone
    m_ports = ports;
    m_list->clear();
    for (const PortEntry& port : ports) {
        m_list->addItem(portName(port.number), port.number);
        m_list->setItemData(m_list->count() - 1, port.device, Qt::ToolTipRole);
    }
    m_list->setCurrentIndex(std::max(0, m_list->findData(wanted)));
}

int FrmComSet::PortID() const
{
    return m_list->currentData().toInt();
}

bool FrmComSet::store()
{
    if (PortID() == 0)
        m_workspace.settings().useNoPort();
    else
        m_workspace.settings().setCommPort(PortID());
    return true;
}

} // namespace radio
