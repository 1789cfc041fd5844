#include "csv/line_syntax.h"

#include "model/text.h"

#include <QIODevice>

#include <charconv>

namespace radio::csv {
namespace {

constexpr QByteArrayView Utf8Mark = "\xEF\xBB\xBF";
constexpr qsizetype ChunkSize = 1 << 16;

/// Checks UTF-8 piece by piece: a character that a piece cuts in two waits for the next one.
class Utf8Scan {
public:
    /// False as soon as the bytes so far are no UTF-8.
    bool add(QByteArrayView bytes)
    {
        m_pending += bytes;
        qsizetype end = m_pending.size();
        // A lead byte among the last three whose character goes on beyond the end waits.
        for (qsizetype back = 1; back <= std::min<qsizetype>(3, m_pending.size()); ++back) {
            const auto byte = static_cast<std::uint8_t>(m_pending[m_pending.size() - back]);
            if ((byte & 0xC0) == 0x80)
                continue;
            const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            if (length > back)
                end -= back;
            break;
        }
        const QByteArrayView whole = QByteArrayView(m_pending).first(end);
        m_hasNonAscii = m_hasNonAscii || std::ranges::any_of(whole, [](char byte) { return byte < 0; });
        const bool valid = whole.isValidUtf8();
        m_pending.remove(0, end);
        return valid;
    }

    /// Whether the bytes were UTF-8 to their end and held a character beyond ASCII.
    bool finish() const { return m_pending.isEmpty() && m_hasNonAscii; }

private:
    QByteArray m_pending;
    bool m_hasNonAscii = false;
};

} // namespace

TextDecoding TextDecoding::of(QIODevice& file)
{
    if (file.peek(Utf8Mark.size()) == Utf8Mark) {
        file.skip(Utf8Mark.size());
        return TextDecoding(true);
    }
    const qint64 start = file.pos();
    Utf8Scan scan;
    bool valid = true;
    for (QByteArray chunk; valid && !(chunk = file.read(ChunkSize)).isEmpty();)
        valid = scan.add(chunk);
    file.seek(start);
    return TextDecoding(valid && scan.finish());
}

TextDecoding TextDecoding::of(QByteArray& bytes)
{
    if (bytes.startsWith(Utf8Mark)) {
        bytes.remove(0, Utf8Mark.size());
        return TextDecoding(true);
    }
    Utf8Scan scan;
    return TextDecoding(scan.add(bytes) && scan.finish());
}

QString TextDecoding::decode(QByteArrayView bytes) const
{
    return m_isUtf8 ? QString::fromUtf8(bytes) : ansiCodePage().decode(bytes);
}

qint64 lineNumberAt(QByteArrayView bytes, qsizetype offset)
{
    return 1 + lineEndsIn(bytes.first(std::min(offset, bytes.size())));
}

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

namespace {

/// Where a byte leaves a field of a line, as far as quotes go.
enum class FieldState { Start, Plain, Quoted, QuoteInQuoted };

FieldState after(FieldState state, char byte)
{
    using enum FieldState;
    switch (byte) {
    case '"':
        return state == Start || state == QuoteInQuoted ? Quoted : state == Quoted ? QuoteInQuoted : Plain;
    case ',':
        return state == Quoted ? Quoted : Start;
    case ' ':
        return state == QuoteInQuoted ? Plain : state;
    default:
        return state == Start || state == QuoteInQuoted ? Plain : state;
    }
}

/// No cell of any list comes near this many bytes, so a quoted stretch that goes on longer is no cell.
constexpr qsizetype LongestQuotedCell = ChunkSize;

} // namespace

std::optional<QByteArrayView> LineReader::next()
{
    bool quoted = false; // where lines end with CR, any quote opens or closes a stretch
    // Where they end with a lone LF, a quote opens a cell only at its start.
    FieldState field = FieldState::Start;
    qsizetype length = 0;
    do {
        while (m_start + length < m_buffer.size()) {
            const char byte = m_buffer.at(m_start + length);
            if (byte != '\r' && byte != '\n') {
                quoted ^= byte == '"';
                if (m_lineEnds != LineEnds::CR)
                    field = after(field, byte);
                ++length;
                continue;
            }
            if (m_lineEnds == LineEnds::Unknown)
                m_lineEnds = byte == '\n' ? LineEnds::LoneLF : LineEnds::CR;
            bool ends = byte == '\r';
            if (byte == '\n') {
                ends = m_lineEnds == LineEnds::LoneLF
                           ? field != FieldState::Quoted || !quotedCellCloses(length + 1)
                           : !quoted;
            }
            if (!ends) {
                ++length;
            } else if (length == 0) {
                ++m_start;
            } else {
                m_lineStart = m_dropped + m_start;
                return QByteArrayView(m_buffer).sliced(std::exchange(m_start, m_start + length), length);
            }
        }
    } while (readMore());

    m_lineStart = m_dropped + m_start;
    const QByteArrayView last = QByteArrayView(m_buffer).sliced(std::exchange(m_start, m_buffer.size()));
    m_failed = m_failed || (quoted && m_lineEnds != LineEnds::LoneLF && last.contains('\n'));
    return m_failed || last.isEmpty() ? std::nullopt : std::optional(last);
}

bool LineReader::quotedCellCloses(qsizetype from)
{
    const auto byteAt = [this](qsizetype at) -> std::optional<char> {
        while (m_start + at >= m_buffer.size()) {
            if (!readMore())
                return std::nullopt;
        }
        return m_buffer.at(m_start + at);
    };
    for (qsizetype at = from; at - from < LongestQuotedCell; ++at) {
        const std::optional<char> byte = byteAt(at);
        if (!byte || *byte == '\r')
            return false;
        if (*byte != '"')
            continue;
        const std::optional<char> next = byteAt(++at);
        if (next != '"')
            return !next || *next == ',' || *next == '\n' || *next == '\r';
    }
    return false;
}

qint64 LineReader::lineNumber()
{
    const qint64 position = m_file.pos();
    m_file.seek(0);
    const QByteArray before = m_file.read(m_lineStart);
    m_file.seek(position);
    // A CR just before the line belongs to a CR LF only if the line does not start with that LF, which a
    // line never does.
    return lineNumberAt(before, before.size());
}

bool LineReader::readMore()
{
    m_dropped += m_start;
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
