#pragma once

#include "link/aprs_reports.h"
#include "link/exchange.h"

namespace radio {

/// Fetches both lists of received APRS reports over an open port. This conversation has frames and time-outs
/// of its own, asks for no password and is not logged.
class AprsDownload {
public:
    explicit AprsDownload(Port& port) : m_exchange(port, nullptr) {}

    /// Everything up to "END".
    std::optional<RawAprsReports> run();

    /// For the user, after run() has failed.
    QString failureMessage() const;

private:
    /// The lists differ in the top bit of the number in their frames.
    enum class List : std::uint32_t { Analog = 0, Digital = 0x80000000 };

    bool fetchData(List list, std::vector<AprsRawData>& reports);
    bool fetchBlocks(List list, std::vector<AprsRawData>& reports);

    Exchange m_exchange;
    bool m_countReceived = false;
};

QString AprsMsgOpenFail();

} // namespace radio
