#include "csv/line_syntax.h"

#include "model/text.h"

#include <QIODevice>

#include <charconv>

namespace radio::csv {

bool Split_LineStr(QString& line, Fields& fields)
{
    fields.clear();
    QChar* start = line.data();
    QChar* end = start;
    qsizetype quotes = 0;
    for (const QChar character : std::as_const(line)) {
        if (character == u'"') {
            // A quote that directly follows a closing one stands for itself.
            if (++quotes > 1 && quotes % 2 == 1)
                *end++ = character;
        } else if (character == u',' && quotes % 2 == 0) {
            fields.emplace_back(start, end);
            if (fields.size() == MaxLineFields)
                return false;
            start = end;
            quotes = 0;
        } else {
            *end++ = character;
        }
    }
    fields.push_back(RTrimToNull(QStringView(start, end)));
    return true;
}

std::optional<QByteArrayView> LineReader::next()
{
    bool quoted = false;
    qsizetype length = 0;
    do {
        for (const char byte : QByteArrayView(m_buffer).sliced(m_start + length)) {
            if (byte != '\r' && (byte != '\n' || quoted)) {
                quoted ^= byte == '"';
                ++length;
            } else if (length == 0) {
                ++m_start;
            } else {
                return QByteArrayView(m_buffer).sliced(std::exchange(m_start, m_start + length), length);
            }
        }
    } while (readMore());

    const QByteArrayView last = QByteArrayView(m_buffer).sliced(std::exchange(m_start, m_buffer.size()));
    m_failed = m_failed || (quoted && last.contains('\n'));
    return m_failed || last.isEmpty() ? std::nullopt : std::optional(last);
}

bool LineReader::readMore()
{
    constexpr qsizetype ChunkSize = 1 << 16;
    m_buffer.remove(0, std::exchange(m_start, 0));
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + ChunkSize);
    const qint64 count = m_file.read(m_buffer.data() + kept, ChunkSize);
    m_buffer.resize(kept + std::max<qint64>(count, 0));
    m_failed = m_failed || count < 0;
    return count > 0;
}

void LineWriter::add(QStringView text)
{
    m_line += u'"';
    for (QChar previous; const QChar character : text) {
        if (character == u'"')
            m_line += u'"';
        if (character != u'\n' || previous != u'\r')
            m_line += character == u'\r' ? u'\n' : character.unicode();
        previous = character;
    }
    m_line += u'"';
    m_line += u',';
}

void LineWriter::add(std::int64_t number)
{
    std::array<char, 20> digits;
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    std::array<char16_t, digits.size()> text;
    add(QStringView(text.data(), std::copy(digits.data(), end, text.data())));
}

void LineWriter::endLine(bool closingComma)
{
    if (!closingComma)
        m_line.pop_back();
    m_line += u"\r\n";
    ansiCodePage().encodeAppending(m_line, m_bytes);
    m_line.clear();
}

} // namespace radio::csv
