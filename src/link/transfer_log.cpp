#include "link/transfer_log.h"

#include "link/frames.h"
#include "platform/code_page.h"

#include <QLocale>

namespace radio {
namespace {

bool namesSecret(QByteArrayView blockFrame)
{
    return blockFrame.size() >= BlockHeaderSize && memory::isSecret(numberAt(blockFrame, 1));
}

/// Capitals, without a leading zero.
void appendHex(QByteArray& line, std::uint8_t byte)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    if (byte >= 16)
        line += Digits[byte / 16];
    line += Digits[byte % 16];
}

} // namespace

TransferLog::TransferLog(const ProgramFolder& folder, Clock clock)
    : m_folder(folder), m_clock(std::move(clock)), m_sentLabel(ansiCodePage().encode(u"---发送数据:")),
      m_receivedLabel(ansiCodePage().encode(u"---接收数据:"))
{
}

void TransferLog::sent(QByteArrayView frame)
{
    m_blocksRequested |= frame.startsWith('R');
    WriteLogFile(m_sentLabel, frame,
                 frame.startsWith('W') && namesSecret(frame) ? Mask::BlockData : Mask::Nothing);
}

void TransferLog::received(QByteArrayView frame, QByteArrayView bytes, bool accepted)
{
    WriteLogFile(m_receivedLabel, bytes, maskOfReply(frame, bytes, accepted));
}

// Bytes that are not where they belong may be any part of a late block, so nothing of them is shown.
TransferLog::Mask TransferLog::maskOfReply(QByteArrayView frame, QByteArrayView bytes, bool accepted) const
{
    if (!frame.startsWith('R'))
        return accepted || !(m_blocksRequested || bytes.contains('W')) ? Mask::Nothing : Mask::Everything;

    const QByteArrayView header = bytes.first(std::min<qsizetype>(bytes.size(), BlockHeaderSize));
    if (!header.startsWith('W') || !frame.sliced(1).startsWith(header.sliced(1)) ||
        bytes.size() > BlockFrameSize)
        return Mask::Everything;
    return namesSecret(frame) ? Mask::BlockData : Mask::Nothing;
}

void TransferLog::WriteLogFile(const QByteArray& label, QByteArrayView bytes, Mask mask)
{
    followClock();
    if (!m_file.isOpen())
        return;
    m_line.truncate(m_timeLength);
    m_line += label;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool isDataOrChecksum = i >= BlockHeaderSize && i < BlockFrameSize - 1;
        // A damaged block may have lost bytes, which moves data into the place of its closing 06h.
        const bool isHidden = i >= BlockHeaderSize && (isDataOrChecksum || bytes[i] != Ack);
        m_line += ' ';
        if (mask == Mask::Everything || (mask == Mask::BlockData && isHidden))
            m_line += "**";
        else
            appendHex(m_line, bytes[i]);
    }
    m_line += "\"\r\n";
    if (m_file.write(m_line) != m_line.size())
        m_file.close();
}

void TransferLog::followClock()
{
    const qint64 second = m_clock();
    if (second == m_second)
        return;
    m_second = second;

    const QDateTime now = QDateTime::fromSecsSinceEpoch(second);
    const QString date = QLocale::system().toString(now.date(), QLocale::ShortFormat);
    m_line = ansiCodePage().encode(QString("\"%1 %2").arg(date, now.time().toString("H:mm:ss")));
    m_timeLength = m_line.size();

    if (now.date() != m_day) {
        m_day = now.date();
        m_file.close();
        m_file.setFileName(m_folder.file("log" + m_day.toString("yyyyMMdd") + ".txt"));
        m_file.open(QIODevice::Append | QIODevice::Unbuffered);
    }
}

} // namespace radio
