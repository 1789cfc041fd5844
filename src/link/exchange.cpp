#include "link/exchange.h"

namespace radio {
namespace {

constexpr int MaxResends = 2;

/// Keeps a device that talks without end, such as a GPS receiver on the chosen port, from holding us forever.
constexpr int MaxWrongReplies = 8;

} // namespace

std::optional<QByteArrayView> Exchange::SendCommData(const Request& request, const Patience& patience)
{
    for (int resends = 0; resends <= MaxResends; ++resends) {
        if (!post(request.frame))
            return std::nullopt;
        const auto timeout = resends == 0 ? patience.timeout : patience.resendTimeout;
        if (RecvCommData(request, timeout, patience.outwaitsWrongReplies)) {
            dropLateReplies(request, resends, timeout);
            return m_reply;
        }
    }
    m_failure = m_port.isOpen() ? Failure::NoReply : Failure::PortClosed;
    return std::nullopt;
}

bool Exchange::post(QByteArrayView frame)
{
    if (!m_port.isOpen()) {
        m_failure = Failure::PortClosed;
        return false;
    }
    const bool sent = m_port.send(frame);
    // Logged now, the line costs no time: the frame is still on the wire.
    if (m_log)
        m_log->sent(frame);
    if (!sent)
        m_failure = Failure::PortFault;
    return sent;
}

bool Exchange::RecvCommData(const Request& request, std::chrono::milliseconds timeout,
                            bool outwaitsWrongReplies)
{
    const int length = request.replyLength;
    int wrongRepliesLeft = outwaitsWrongReplies ? MaxWrongReplies : 1;
    m_reply.truncate(0);
    while (m_port.read(m_reply, length, {.total = timeout * (length + 1), .gap = timeout}) > 0) {
        const bool accepted = m_reply.size() == length && request.accepts(request.frame, m_reply);
        if (m_log)
            m_log->received(request.frame, m_reply, accepted);
        if (accepted)
            return true;
        if (m_reply.size() >= length) {
            if (--wrongRepliesLeft == 0)
                break;
            m_reply.truncate(0);
        }
    }
    return false;
}

// A frame that went out more than once may be answered more than once. An acknowledgement does not name its
// block, so a second one would vouch for the next block, whether that arrived or not.
void Exchange::dropLateReplies(const Request& request, int resends, std::chrono::milliseconds timeout)
{
    for (int i = 0; i < resends; ++i) {
        QByteArray late;
        if (m_port.read(late, request.replyLength, {.total = 2 * timeout, .gap = timeout}) == 0)
            return;
        if (m_log)
            m_log->received(request.frame, late, late == m_reply);
    }
}

} // namespace radio
