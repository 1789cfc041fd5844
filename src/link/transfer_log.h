#pragma once

#include "platform/program_folder.h"

#include <QDateTime>
#include <QFile>

#include <functional>

namespace radio {

/// Appends the frames of one transfer to the file of the day, "logYYYYMMDD.txt" in the program folder. Each
/// line goes to the system at once, so the log is complete even after a crash. Passwords and keys appear as
/// "**". A log that cannot be written stays silent: it must not end a write halfway.
class TransferLog {
public:
    /// Seconds since the epoch.
    using Clock = std::function<qint64()>;

    explicit TransferLog(const ProgramFolder& folder, Clock clock = QDateTime::currentSecsSinceEpoch);

    void sent(QByteArrayView frame);

    /// All that has arrived so far for the frame in flight, and whether it is the reply asked for.
    void received(QByteArrayView frame, QByteArrayView bytes, bool accepted);

private:
    enum class Mask { Nothing, BlockData, Everything };

    Mask maskOfReply(QByteArrayView frame, QByteArrayView bytes, bool accepted) const;
    void WriteLogFile(const QByteArray& label, QByteArrayView bytes, Mask mask);
    void followClock();

    ProgramFolder m_folder;
    Clock m_clock;
    QByteArray m_sentLabel;
    QByteArray m_receivedLabel;
    bool m_blocksRequested = false;

    QFile m_file;
    QDate m_day;
    qint64 m_second = -1;
    QByteArray m_line; // starts with the time, which is kept from line to line
    qsizetype m_timeLength = 0;
};

} // namespace radio
