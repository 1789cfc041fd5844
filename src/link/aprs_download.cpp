/*
 * Holds the conversation that fetches the received reports: a greeting, then the 32 data bytes of
 * each report in both lists, then their 256-byte blocks. The order matters, because fetchData()
 * sizes the vectors from the radio's count and fetchBlocks() walks those same vectors. The first
 * request that fails ends the run and discards what was fetched. What m_exchange and
 * m_countReceived hold afterwards decides the message for the user.
 */
#include "link/aprs_download.h"

#include "platform/language.h"

namespace radio {
namespace {

using namespace std::chrono_literals;

// Only the greeting gets this patience: a full second for the first try, then 100 ms for each
// resend.
constexpr Patience LongWait{.timeout = 1000ms, .resendTimeout = 100ms, .outwaitsWrongReplies = true};
constexpr Patience ShortWait{.timeout = 100ms, .outwaitsWrongReplies = true};

constexpr int NumberedHeaderSize = 5; // a letter and a number
// The letter, the report number, the offset and the piece size: 1 + 4 + 4 + 1.
constexpr int PieceHeaderSize = 10;
constexpr int PieceSize = 32;
// The byte after the letter is the top byte of the number, so in a digital frame it carries the
// list's top bit.
constexpr char DigitalMarker = '\x80';

QString inEnglishOrChinese(const char* english, const char* simplifiedChinese)
{
    return LangIndex() == Language::SimplifiedChinese ? simplifiedChinese : english;
}

QString AprsMsgReadFail()
{
    return inEnglishOrChinese("Read Failed.", "读取失败。");
}

QString AprsMsgCommFail()
{
    return inEnglishOrChinese("Communication failed!", "通信失败！");
}

bool CheckAprsStateReply(QByteArrayView, QByteArrayView reply)
{
    return CheckOnlineReply(reply) ||
           (reply[0] == 'r' && (reply[1] == 0 || reply[1] == 1) && reply[2] == Ack);
}

// The number in the reply is the count and cannot echo the request, so only its list is compared.
bool CheckAprsCountReply(QByteArrayView frame, QByteArrayView reply)
{
    const bool ofSameList = frame[1] == DigitalMarker ? reply[1] == DigitalMarker : (reply[1] & 0x80) == 0;
    return reply.front() == 'X' && ofSameList && reply.back() == Ack;
}

// The reply must repeat the letter and number of the request, so a late answer about another
// report is not accepted.
bool CheckAprsReportReply(QByteArrayView frame, QByteArrayView reply)
{
    return reply.startsWith(frame.first(NumberedHeaderSize)) && reply.back() == Ack;
}

bool CheckAprsTextReply(QByteArrayView frame, QByteArrayView reply)
{
    const bool ofSameList = (frame[1] == DigitalMarker) == (reply[1] == DigitalMarker);
    return reply.front() == 'M' && ofSameList && reply.back() == Ack;
}

QByteArray numberedFrame(char letter, std::uint32_t number)
{
    QByteArray frame(1, letter);
    appendNumber(frame, number);
    return frame;
}

Request countRequest(std::uint32_t list)
{
    return {numberedFrame('X', list) + Ack, NumberedHeaderSize + 1, CheckAprsCountReply};
}

Request reportRequest(std::uint32_t report)
{
    return {numberedFrame('V', report) + Ack, NumberedHeaderSize + AprsRawData::DataSize + 1,
            CheckAprsReportReply};
}

Request pieceRequest(std::uint32_t report, std::uint32_t offset)
{
    QByteArray frame = numberedFrame('M', report);
    appendNumber(frame, offset);
    return {frame + static_cast<char>(PieceSize), PieceHeaderSize + PieceSize + 2, CheckAprsTextReply};
}

} // namespace

std::optional<RawAprsReports> AprsDownload::run()
{
    RawAprsReports reports;
    if (m_exchange.SendCommData({"kaprs", ConnectReplySize, CheckAprsStateReply}, LongWait) &&
        fetchData(List::Analog, reports.analog) && fetchData(List::Digital, reports.digital) &&
        fetchBlocks(List::Analog, reports.analog) && fetchBlocks(List::Digital, reports.digital))
        return reports;
    return std::nullopt;
}

bool AprsDownload::fetchData(List list, std::vector<AprsRawData>& reports)
{
    std::uint32_t number = qToUnderlying(list);
    const auto count = m_exchange.SendCommData(countRequest(number), ShortWait);
    if (!count)
        return false;
    m_countReceived = true;
    // The radio answers with the list's base plus the count: 0x80000003 - 0x80000000 = 3 digital
    // reports. The reply check has matched the list, so the subtraction cannot wrap. The cap
    // bounds the memory and the number of requests, whatever count arrives.
    reports.resize(std::min<std::uint32_t>(numberAt(*count, 1) - number, MaxAprsReports));

    for (AprsRawData& report : reports) {
        const auto reply = m_exchange.SendCommData(reportRequest(number++), ShortWait);
        if (!reply)
            return false;
        // The reply is a view of the exchange's buffer, which the next request overwrites, so the
        // bytes must be copied here.
        report.Data = reply->sliced(NumberedHeaderSize, AprsRawData::DataSize).toByteArray();
    }
    return true;
}

bool AprsDownload::fetchBlocks(List list, std::vector<AprsRawData>& reports)
{
    std::uint32_t number = qToUnderlying(list);
    for (AprsRawData& report : reports) {
        // Eight pieces of 32 bytes, at offsets 0 to 224, make up one block.
        for (int offset = 0; offset < AprsRawData::BlockSize; offset += PieceSize) {
            const auto reply = m_exchange.SendCommData(pieceRequest(number, offset), ShortWait);
            if (!reply)
                return false;
            report.Block.append(reply->sliced(PieceHeaderSize, PieceSize));
        }
        ++number;
    }
    return true;
}

QString AprsDownload::failureMessage() const
{
    // Silence counts as a communication failure only once a count has come; a closed or faulty
    // port and a failed start read as a failed read.
    const bool fellSilent = m_countReceived && m_exchange.failure() == Exchange::Failure::NoReply;
    return fellSilent ? AprsMsgCommFail() : AprsMsgReadFail();
}

QString AprsMsgOpenFail()
{
    return inEnglishOrChinese("Cannot Open Communication Port.", "不能打开通信端口！");
}

} // namespace radio
