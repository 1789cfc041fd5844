#pragma once

#include "platform/port.h"
#include "platform/program_folder.h"
#include "support/simulated_radio.h"

#include <array>
#include <thread>

// Two ways to connect a simulated radio. Making a cable plugs the radio in again.

namespace radio::test {

/// Serves the radio on a real pseudo-terminal, from a thread of its own, as a port of a program folder.
class PtyCable {
public:
    static constexpr int PortNumber = 99;

    PtyCable(SimulatedRadio& radio, const ProgramFolder& folder);
    ~PtyCable();

    const QString& device() const { return m_device; }

private:
    void serve();

    SimulatedRadio& m_radio;
    QString m_link;
    QString m_device;
    int m_master = -1;
    int m_slave = -1; // held open, so that the line outlasts each transfer
    std::array<int, 2> m_stopPipe{-1, -1};
    std::thread m_thread;
};

/// A port on which no time passes: a read that would time out returns at once.
class InstantCable : public Port {
public:
    explicit InstantCable(SimulatedRadio& radio);

    bool open(int number) override;
    void close() override { m_open = false; }
    qint64 handle() const override { return m_open ? 7 : 0; }
    bool send(QByteArrayView frame) override;
    qsizetype read(QByteArray& bytes, qsizetype count, ReadTimeouts timeouts) override;
    QString errorString() const override { return "No such device"; }

    /// How long a real port would have waited for replies that never came.
    std::chrono::milliseconds silence{0};

private:
    SimulatedRadio& m_radio;
    bool m_open = false;
    QList<SimulatedRadio::Burst> m_incoming;
};

} // namespace radio::test
