#include "platform/serial_port.h"

#include "platform/port_list.h"

#include <QCoreApplication>
#include <QSerialPort>

#include <cerrno>

namespace radio {
namespace {

using namespace std::chrono_literals;

constexpr qint32 BaudRate = 921600;
constexpr auto EventInterval = 25ms;
constexpr auto WriteTimeoutPerByte = 300ms;

} // namespace

SerialPort::SerialPort(const ProgramFolder& folder)
    : m_folder(folder), m_port(std::make_unique<QSerialPort>())
{
    m_port->setBaudRate(BaudRate);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
}

SerialPort::~SerialPort() = default;

bool SerialPort::open(int number)
{
    const QString device = portDevice(m_folder, number);
    if (device.isEmpty()) {
        m_error = qt_error_string(ENODEV);
        if (number != 0)
            m_error.prepend(portName(number) + ": ");
        return false;
    }
    m_port->setPortName(device);
    if (m_port->open(QIODevice::ReadWrite))
        return true;
    m_error = QString("%1 (%2): %3").arg(portName(number), device, m_port->errorString());
    return false;
}

void SerialPort::close()
{
    if (m_port->isOpen())
        m_port->close();
}

qint64 SerialPort::handle() const
{
    return m_port->isOpen() ? static_cast<qint64>(qintptr(m_port->handle())) : 0;
}

bool SerialPort::send(QByteArrayView frame)
{
    if (!m_port->isOpen())
        return false;
    const auto timeout = static_cast<int>((WriteTimeoutPerByte * (frame.size() + 1)).count());
    // flush() nearly always hands over the whole frame, which saves waiting for the port to be writable.
    if (m_port->clear() && m_port->write(frame.data(), frame.size()) == frame.size() &&
        ((m_port->flush() && m_port->bytesToWrite() == 0) || m_port->waitForBytesWritten(timeout)))
        return true;
    m_error = m_port->errorString();
    return false;
}

qsizetype SerialPort::read(QByteArray& bytes, qsizetype count, ReadTimeouts timeouts)
{
    const QDeadlineTimer end(timeouts.total);
    QDeadlineTimer deadline = end;
    qsizetype got = 0;
    while (got < count && waitForBytes(deadline)) {
        const QByteArray chunk = m_port->read(count - got);
        bytes += chunk;
        got += chunk.size();
        deadline = std::min(end, QDeadlineTimer(timeouts.gap));
    }
    return got;
}

bool SerialPort::waitForBytes(QDeadlineTimer deadline)
{
    for (;;) {
        runEventsWhenDue();
        if (!m_port->isOpen())
            return false;
        const qint64 slice = std::min<qint64>(deadline.remainingTime(), EventInterval.count());
        if (m_port->bytesAvailable() > 0 || m_port->waitForReadyRead(static_cast<int>(slice)))
            return true;
        // A device that is gone fails at once; the next send() reports it.
        const bool timedOut = m_port->error() == QSerialPort::TimeoutError;
        m_port->clearError();
        if (!timedOut || deadline.hasExpired())
            return false;
    }
}

void SerialPort::runEventsWhenDue()
{
    if (!m_eventsDue.hasExpired())
        return;
    QCoreApplication::processEvents();
    m_eventsDue.setRemainingTime(EventInterval);
}

} // namespace radio
