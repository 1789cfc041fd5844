#pragma once

#include <QString>

#include <iostream>

namespace radio::test {

/// The platform without a display complains of every window that it cannot decorate. This drops those
/// messages.
inline void mutePlatformComplaints()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith("This plugin does not support"))
            std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
    });
}

} // namespace radio::test
