/*
 * Carries bytes between a port and a simulated radio in two ways. One opens a pseudo-terminal
 * pair, links its device into the program folder and answers requests from a thread until the
 * radio is unplugged or the cable is destroyed. The other has no thread: send() queues the radio's
 * answer and read() takes bytes from that queue. Both hold the radio by reference, so it must
 * outlive them.
 */
#include "support/cables.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <system_error>

namespace radio::test {
namespace {

constexpr std::chrono::milliseconds BurstPause{20};

// Passes a good result through, so that it can wrap calls whose descriptor is needed, and turns a
// negative one into an exception carrying errno.
int checked(int result, const char* what)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), what);
    return result;
}

} // namespace

PtyCable::PtyCable(SimulatedRadio& radio, const ProgramFolder& folder)
    : m_radio(radio), m_link(folder.file(QString("ports/COM%1").arg(PortNumber)))
{
    m_master = checked(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC), "posix_openpt");
    // The other end can be opened only after the grant and the unlock.
    checked(grantpt(m_master), "grantpt");
    checked(unlockpt(m_master), "unlockpt");
    m_device = ptsname(m_master);
    m_slave = checked(::open(qPrintable(m_device), O_RDWR | O_NOCTTY | O_CLOEXEC), "open");
    termios settings{};
    // Raw mode turns off echo, line buffering and the translation of control characters, which
    // would alter binary frames.
    cfmakeraw(&settings);
    cfsetspeed(&settings, B9600);
    checked(tcsetattr(m_slave, TCSANOW, &settings), "tcsetattr");
    checked(pipe2(m_stopPipe.data(), O_CLOEXEC), "pipe2");

    QDir().mkpath(folder.file("ports"));
    // symlink() fails if the name exists, so a link left by an earlier cable has to go first.
    QFile::remove(m_link);
    checked(symlink(qPrintable(m_device), qPrintable(m_link)), "symlink");

    // Must come before the thread starts, since serve() ends at once for an unplugged radio.
    m_radio.plugIn();
    m_thread = std::thread(&PtyCable::serve, this);
}

PtyCable::~PtyCable()
{
    ::close(m_stopPipe[1]);
    // Closing the write end has made poll() report the pipe, which ends the thread. The read end
    // stays open until the join because the thread polls it, and the master is closed by the
    // thread itself.
    m_thread.join();
    ::close(m_stopPipe[0]);
    ::close(m_slave);
    QFile::remove(m_link);
}

void PtyCable::serve()
{
    std::array<pollfd, 2> watched{{{m_master, POLLIN}, {m_stopPipe[0], POLLIN}}};
    std::array<char, 256> buffer{};
    while (!m_radio.isUnplugged()) {
        if (poll(watched.data(), watched.size(), -1) < 0)
            continue;
        // Checked before the master is read, so a stop wins over waiting data.
        if (watched[1].revents != 0)
            break;
        const ssize_t count = ::read(m_master, buffer.data(), buffer.size());
        if (count <= 0)
            continue;
        // An unplugging is noticed at the top of the loop, so every burst of the last answer is
        // still written.
        for (const SimulatedRadio::Burst& burst : m_radio.receive({buffer.data(), count})) {
            if (burst.delayed)
                std::this_thread::sleep_for(BurstPause);
            std::ignore = ::write(m_master, burst.bytes.data(), burst.bytes.size());
        }
    }
    // The device goes with the master, and the system may give its name to another one.
    if (m_radio.isUnplugged())
        QFile::remove(m_link);
    ::close(m_master);
}

InstantCable::InstantCable(SimulatedRadio& radio) : m_radio(radio)
{
    m_radio.plugIn();
}

// The port number plays no part. Opening drops whatever an earlier session left unread.
bool InstantCable::open(int)
{
    if (m_open || m_radio.isUnplugged())
        return false;
    m_open = true;
    m_incoming.clear();
    return true;
}

bool InstantCable::send(QByteArrayView frame)
{
    if (!m_open || m_radio.isUnplugged())
        return false;
    // What is still on its way survives the emptying of the port.
    while (!m_incoming.isEmpty() && !m_incoming.first().delayed)
        m_incoming.removeFirst();
    // With a plain burst A and then a delayed B and a plain C in the queue, A is gone by now,
    // while B and C stay ahead of the new answer.
    m_incoming += m_radio.receive(frame);
    return true;
}

// Stops before a delayed burst unless it comes first, as a real read would time out in the gap.
// With 4 bytes queued and 6 delayed ones behind them, a read of 10 returns 4 and the next read
// returns 6.
qsizetype InstantCable::read(QByteArray& bytes, qsizetype count, ReadTimeouts timeouts)
{
    qsizetype got = 0;
    while (got < count && !m_incoming.isEmpty() && (got == 0 || !m_incoming.first().delayed)) {
        SimulatedRadio::Burst& burst = m_incoming.first();
        const QByteArray chunk = burst.bytes.left(count - got);
        bytes += chunk;
        got += chunk.size();
        // The unread rest takes the place of the burst, with `delayed` back at its default.
        burst = {burst.bytes.sliced(chunk.size())};
        if (burst.bytes.isEmpty())
            m_incoming.removeFirst();
    }
    // A short read adds nothing here; only one that gets no bytes counts its total timeout.
    if (got == 0)
        silence += timeouts.total;
    return got;
}

} // namespace radio::test
