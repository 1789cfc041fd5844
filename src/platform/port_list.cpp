#include "platform/port_list.h"

#include "platform/numbers.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

namespace radio {
namespace {

/// Devices whose name is the prefix and an index below `count`.
struct DeviceFamily {
    QStringView prefix;
    int firstNumber;
    int count;
};

constexpr DeviceFamily ComPorts{u"COM", 0, 1000};

// In the order of the list: a programming cable is a USB device.
constexpr DeviceFamily Families[] = {
    {u"ttyACM", 100, 100}, {u"ttyUSB", 200, 100}, {u"ttyS", 1, 99}, ComPorts};

/// 0 for a device of another family.
int portNumber(const DeviceFamily& family, QStringView path)
{
    const QStringView name = path.sliced(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
    if (!name.startsWith(family.prefix) || !isDigits(name.sliced(family.prefix.size())))
        return 0;
    const int index = toWhole<int>(name.sliced(family.prefix.size())).value_or(family.count);
    return index < family.count ? family.firstNumber + index : 0;
}

void appendFamily(QList<PortEntry>& ports, const DeviceFamily& family, const QStringList& paths)
{
    const qsizetype first = ports.size();
    for (const QString& path : paths) {
        const int number = portNumber(family, path);
        if (number != 0 && !IsComPortPresent(ports, number))
            ports.append({number, path});
    }
    std::ranges::sort(ports.begin() + first, ports.end(), {}, &PortEntry::number);
}

QList<PortEntry> linkedPorts(const ProgramFolder& folder)
{
    QStringList links;
    for (const QFileInfo& link : QDir(folder.file("ports")).entryInfoList(QDir::Files | QDir::System)) {
        if (link.isSymLink() && link.exists())
            links << link.filePath();
    }
    QList<PortEntry> ports;
    appendFamily(ports, ComPorts, links);
    for (PortEntry& port : ports)
        port.device = QFileInfo(port.device).canonicalFilePath();
    return ports;
}

} // namespace

QStringList serialDevices()
{
    QStringList devices;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        devices << port.systemLocation();
    return devices;
}

QList<PortEntry> presentPorts(const ProgramFolder& folder, const QStringList& devices)
{
    QList<PortEntry> ports = linkedPorts(folder);
    for (const DeviceFamily& family : Families)
        appendFamily(ports, family, devices);
    return ports;
}

QString portDevice(const ProgramFolder& folder, int number)
{
    const QList<PortEntry> ports = presentPorts(folder);
    const auto port = std::ranges::find(ports, number, &PortEntry::number);
    return port == ports.end() ? QString() : port->device;
}

QString portName(int number)
{
    return ComPorts.prefix.toString() + QString::number(number);
}

bool IsComPortPresent(const QList<PortEntry>& ports, int number)
{
    return std::ranges::find(ports, number, &PortEntry::number) != ports.end();
}

int GetFirstComPort(const QList<PortEntry>& ports)
{
    return ports.isEmpty() ? 0 : ports.first().number;
}

} // namespace radio
