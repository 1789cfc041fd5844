#pragma once

#include "platform/port.h"
#include "platform/program_folder.h"

#include <QDeadlineTimer>

#include <memory>

class QSerialPort;

namespace radio {

/// A serial port at 921600 baud, 8 data bits, no parity and one stop bit. While it reads, it lets the event
/// loop run several times a second, so that windows stay alive whether the radio is quick or silent.
class SerialPort : public Port {
public:
    /// The folder's "ports" links take part in the numbering; see port_list.h.
    explicit SerialPort(const ProgramFolder& folder);
    ~SerialPort() override;

    bool open(int number) override;
    void close() override;
    qint64 handle() const override;
    bool send(QByteArrayView frame) override;
    qsizetype read(QByteArray& bytes, qsizetype count, ReadTimeouts timeouts) override;
    QString errorString() const override { return m_error; }

private:
    bool waitForBytes(QDeadlineTimer deadline);
    void runEventsWhenDue();

    ProgramFolder m_folder;
    std::unique_ptr<QSerialPort> m_port;
    QString m_error;
    QDeadlineTimer m_eventsDue;
};

} // namespace radio
