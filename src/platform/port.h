#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace radio {

/// A read gives up when `total` has passed, or `gap` after the last byte that arrived.
struct ReadTimeouts {
    std::chrono::milliseconds total;
    std::chrono::milliseconds gap;
};

/// The line to the radio. The program uses a serial port; tests use one on which no time passes.
class Port {
public:
    virtual ~Port() = default;

    /// Opens the port of that number for this program alone.
    virtual bool open(int number) = 0;

    /// May be called from an event handler while read() waits, which then returns.
    virtual void close() = 0;

    /// The system's handle of the open port; 0 while it is closed.
    virtual qint64 handle() const = 0;
    bool isOpen() const { return handle() != 0; }

    /// Drops what waits in either direction, so that no old byte counts toward the reply, and sends the
    /// frame. Fails when the device is gone.
    virtual bool send(QByteArrayView frame) = 0;

    /// Appends at most `count` bytes and returns their number, as soon as all are there or time is up.
    virtual qsizetype read(QByteArray& bytes, qsizetype count, ReadTimeouts timeouts) = 0;

    /// The system's reason for the last failure of open() or send().
    virtual QString errorString() const = 0;
};

} // namespace radio
