/*
 * Turns three shapes of contact or list file into records of text fields, one for each call of
 * next(). CsvRecords works on whole lines, and the other two collect items until a record ends: at
 * "<br/>" for a downloaded list, at the line's end for a file without a header. Each reader keeps
 * the decoded text in a member, because the fields handed out rely on it until the next call.
 */
#include "csv/record_readers.h"

#include "platform/code_page.h"

namespace radio::csv {

RecordReader::Status CsvRecords::next(Fields& fields)
{
    const std::optional<QByteArrayView> bytes = m_lines.next();
    if (!bytes)
        return m_lines.failed() ? Status::Unreadable : Status::End;
    m_line = m_decoding.decode(*bytes);
    if (m_maxLineLength && m_line.size() > *m_maxLineLength)
        return Status::TooLong;
    if (const std::optional<qsizetype> quote = m_lines.openQuote()) {
        const QByteArrayView before = bytes->first(*quote);
        // A quoted cell can span lines, so the quote may stand below the record's first line. With
        // "a,b", a line feed and "c," before it, the line starts at 4 and the quote is character 3
        // of the second line. Without a line end, lastIndexOf() gives -1 and the start is 0.
        const qsizetype lineStart = std::max(before.lastIndexOf('\n'), before.lastIndexOf('\r')) + 1;
        m_openQuote = {m_lines.lineNumber() + lineEndsIn(before),
                       m_decoding.decode(before.sliced(lineStart)).size() + 1};
        return Status::QuoteNotClosed;
    }
    if (!Split_LineStr(m_line, fields))
        m_messenger.tell("Data Error," + m_decoding.decode(*bytes), Messenger::Severity::Warning);
    return Status::Record;
}

RecordReader::Status DownloadedRecords::next(Fields& fields)
{
    // An item such as "x<br/>2" closes one record with "x" and opens the next with "2", which
    // waits here until the following call.
    m_record = std::exchange(m_nextRecord, {});
    while (const std::optional<QByteArrayView> item = m_items.next()) {
        const QStringList parts = m_decoding.decode(*item).split("<br/>");
        m_record << parts[0];
        if (parts.size() > 1) {
            m_nextRecord << parts[1];
            ++m_records;
            fields.assign(m_record.cbegin(), m_record.cend());
            return Status::Record;
        }
        // Stops a content without "<br/>" from piling up in a single record.
        if (m_record.size() >= MaxLineFields) {
            ++m_records;
            return Status::TooManyFields;
        }
    }
    return Status::End;
}

RecordReader::Status ItemRecords::next(Fields& fields)
{
    m_record.clear();
    m_recordStart = m_content.size() - m_items.bytesLeft();
    while (const std::optional<QByteArrayView> item = m_items.next()) {
        const bool endsLine = m_items.endedLine();
        // A blank line is no record. The start moves past it, so that the line number told is that
        // of the record itself.
        if (endsLine && m_record.isEmpty() && item->isEmpty()) {
            m_recordStart = m_content.size() - m_items.bytesLeft();
            continue;
        }
        // Items beyond the limit are still consumed up to the line's end, or they would begin the
        // next record.
        if (m_record.size() < HeaderlessFields)
            m_record << m_decoding.decode(*item);
        if (endsLine)
            break;
    }
    fields.assign(m_record.cbegin(), m_record.cend());
    return fields.empty() ? Status::End : Status::Record;
}

} // namespace radio::csv
