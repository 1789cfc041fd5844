/*
 * Supplies the program's title and its short version text.
 */
#pragma once

#include <QCoreApplication>
#include <QVersionNumber>

namespace radio {

// It also names the QSettings store of the window position, so a new title loses the stored
// position.
inline constexpr auto ProgramTitle = "DODI5V AZA";

/// Version 1.2.1 is shown as "1.21".
inline QString programVersion()
{
    const auto version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QString("%1.%2%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

} // namespace radio
