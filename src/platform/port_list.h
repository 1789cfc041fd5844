#pragma once

#include "platform/program_folder.h"

#include <QList>
#include <QStringList>

// Ports go by number, and a device keeps its number whatever else is plugged in: ttyS<n> is n + 1, ttyACM<n>
// is 100 + n, ttyUSB<n> is 200 + n and COM<n> is n. A link "ports/COM<n>" in the program folder makes any
// device port n.

namespace radio {

struct PortEntry {
    int number = 0;
    QString device;

    bool operator==(const PortEntry&) const = default;
};

/// The paths of the serial devices that the system has now.
QStringList serialDevices();

/// The ports that are present: linked ones first, then those on USB, then the others.
QList<PortEntry> presentPorts(const ProgramFolder& folder, const QStringList& devices = serialDevices());

/// The device of a port; empty when the port is not present.
QString portDevice(const ProgramFolder& folder, int number);

/// "COM" and the number.
QString portName(int number);

bool IsComPortPresent(const QList<PortEntry>& ports, int number);

/// 0 when there is none.
int GetFirstComPort(const QList<PortEntry>& ports);

} // namespace radio
