#pragma once

#include "link/frames.h"
#include "link/transfer_log.h"
#include "platform/port.h"

#include <optional>

namespace radio {

/// How long a request waits, and for what. A read of n bytes with the time-out t gives up after t × (n + 1),
/// or t after the last byte.
struct Patience {
    std::chrono::milliseconds timeout{300};
    std::chrono::milliseconds resendTimeout = timeout;
    /// After a complete reply that is not the one asked for: read on, or send the frame again at once.
    bool outwaitsWrongReplies = false;
};

/// Sends one frame at a time over an open port and waits for its reply.
class Exchange {
public:
    enum class Failure {
        NoReply, // nothing acceptable came, though the frame went out three times
        PortFault, // the device is gone
        PortClosed, // an event handler closed the port
    };

    /// Without a log, nothing is logged.
    Exchange(Port& port, TransferLog* log) : m_port(port), m_log(log) {}

    /// The accepted reply, which lasts until the next request.
    std::optional<QByteArrayView> SendCommData(const Request& request, const Patience& patience = {});

    /// Sends a frame without waiting for a reply.
    bool post(QByteArrayView frame);

    /// Why the last request failed.
    Failure failure() const { return m_failure; }

private:
    bool RecvCommData(const Request& request, std::chrono::milliseconds timeout, bool outwaitsWrongReplies);
    void dropLateReplies(const Request& request, int resends, std::chrono::milliseconds timeout);

    Port& m_port;
    TransferLog* m_log;
    QByteArray m_reply;
    Failure m_failure = Failure::NoReply;
};

} // namespace radio
