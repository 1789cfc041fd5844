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

namespace {

/// Where a character leaves a cell, as far as quotes go. Only a quote that a cell begins with, after its
/// blanks, opens a quoted cell; in any other cell a quote is a character. In a quoted cell a quote is told
/// by what follows it (quoteRole()).
enum class CellState : std::uint8_t {
    Start,
    Plain,
    Opened,
    Closed, // after the quote that closes the cell, where only blanks stand before the separator
    Doubled, // just after two quotes that stand for one
};

struct CellStep {
    CellState state;
    bool keeps; // whether the character is one of the cell's, and not a quote of its syntax
};

/// Not for a comma outside quotes, which ends the cell, nor for a quote in a quoted cell.
constexpr CellStep after(CellState state, char16_t character)
{
    using enum CellState;
    switch (state) {
    case Start:
        return character == u'"' ? CellStep{Opened, false}
                                 : CellStep{character == u' ' ? Start : Plain, true};
    case Plain:
    case Closed:
        return {Plain, true};
    case Opened:
    case Doubled:
        return {Opened, true};
    }
    return {state, true};
}

enum class QuoteRole : std::uint8_t { Doubled, Closes, Character };

/// Whether only blanks stand from `at` on before the separator or the line end, by the characters that
/// `next(i)` gives, nothing at the end of the line. A LF counts as a line end only where `lineFeedEnds`.
template <typename Next>
bool cellEndsAt(Next next, qsizetype at, bool lineFeedEnds)
{
    std::optional<char16_t> following = next(at);
    while (following == u' ')
        following = next(++at);
    return !following || *following == u',' || *following == u'\r' || (lineFeedEnds && *following == u'\n');
}

/// What a quote in a quoted cell is, by the characters after it, which `next(i)` gives from 0 on. A second
/// quote makes the two one quote of the cell. The separator or the line end, after blanks, makes it close
/// the cell. Anything else makes it a character of the cell, as a spreadsheet reads `"5" mast"`. A cell
/// that holds a quote which is a character was written without doubling its quotes, as `"The "Den""`: there
/// two quotes before the separator or the line end are that quote and the one that closes the cell. A LF
/// there is a line end only where `lineFeedEnds`: in a line that the reader has put together, a LF in a
/// quoted cell is a character of it.
template <typename Next>
QuoteRole quoteRole(Next next, bool holdsCharacterQuote, bool lineFeedEnds = false)
{
    if (next(0) == u'"') {
        const bool closesAfter = holdsCharacterQuote && cellEndsAt(next, 1, lineFeedEnds);
        return closesAfter ? QuoteRole::Character : QuoteRole::Doubled;
    }
    return cellEndsAt(next, 0, true) ? QuoteRole::Closes : QuoteRole::Character;
}

/// The same for the quote at `at` of the bytes that the reader holds, counted from where its line begins.
QuoteRole quoteRoleOfByte(auto& reader, qsizetype at, bool holdsCharacterQuote, bool lineFeedEnds = false)
{
    return quoteRole(
        [&](qsizetype ahead) -> std::optional<char16_t> {
            const std::optional<char> next = reader.byteAt(at + 1 + ahead);
            return next ? std::optional<char16_t>(static_cast<std::uint8_t>(*next)) : std::nullopt;
        },
        holdsCharacterQuote, lineFeedEnds);
}

/// Whether a comma or a line break is a character of the cell.
constexpr bool isQuoted(CellState state)
{
    return state == CellState::Opened || state == CellState::Doubled;
}

/// Goes over the characters from `at` on that leave the cell in `state` as it is, handing each to `take`,
/// and returns where they stop: in a plain cell only a comma changes it, in a quoted one only a quote. The
/// line reader stops at a line break as well.
template <bool StopsAtLineBreaks, typename Character>
qsizetype run(const Character* text, qsizetype at, qsizetype size, CellState state, auto take)
{
    const auto stops = [stop = Character(state == CellState::Plain ? ',' : '"')](Character character) {
        return character == stop || (StopsAtLineBreaks && (character == '\r' || character == '\n'));
    };
    if (state == CellState::Plain || state == CellState::Opened) {
        for (; at < size && !stops(text[at]); ++at)
            take(text[at]);
    }
    return at;
}

} // namespace

bool Split_LineStr(QString& line, Fields& fields)
{
    fields.clear();
    const auto* const text = reinterpret_cast<const char16_t*>(line.data());
    const qsizetype size = line.size();
    QChar* start = line.data();
    QChar* end = start;
    CellState state = CellState::Start;
    bool holdsCharacterQuote = false; // whether a quote of the quoted cell is a character of it
    for (qsizetype at = 0; at < size; ++at) {
        at = run<false>(text, at, size, state, [&end](char16_t character) { *end++ = character; });
        if (at == size)
            break;
        const QChar character = text[at];
        if (character == u',' && !isQuoted(state)) {
            fields.emplace_back(start, end);
            if (fields.size() == MaxLineFields)
                return false;
            start = end;
            state = CellState::Start;
            holdsCharacterQuote = false;
            continue;
        }
        if (character == u'"' && isQuoted(state)) {
            const QuoteRole role = quoteRole(
                [&](qsizetype ahead) {
                    const qsizetype place = at + 1 + ahead;
                    return place < size ? std::optional(text[place]) : std::nullopt;
                },
                holdsCharacterQuote);
            holdsCharacterQuote |= role == QuoteRole::Character;
            if (role != QuoteRole::Closes)
                *end++ = character;
            at += role == QuoteRole::Doubled;
            state = role == QuoteRole::Doubled  ? CellState::Doubled
                    : role == QuoteRole::Closes ? CellState::Closed
                                                : CellState::Opened;
            continue;
        }
        const CellStep step = after(state, character.unicode());
        if (step.keeps)
            *end++ = character;
        state = step.state;
    }
    fields.push_back(RTrimToNull(QStringView(start, end)));
    return true;
}

namespace {

/// No cell of any list comes near this many bytes, so a quoted stretch that goes on longer is no cell.
constexpr qsizetype LongestQuotedCell = ChunkSize;

} // namespace

std::optional<QByteArrayView> LineReader::next()
{
    CellState cell = CellState::Start;
    qsizetype openingQuote = 0; // of the last quoted cell
    bool holdsCharacterQuote = false; // whether a quote of the quoted cell is a character of it
    qsizetype length = 0;
    const auto line = [&]() -> QByteArrayView {
        m_lineStart = m_dropped + m_start;
        // A line that ends just after a doubled quote takes it for a closing quote and a character, as a
        // quote at the end of a text may be written without doubling it.
        m_openQuote = cell == CellState::Opened ? std::optional(openingQuote) : std::nullopt;
        return QByteArrayView(m_buffer).sliced(std::exchange(m_start, m_start + length), length);
    };
    do {
        while (m_start + length < m_buffer.size()) {
            const qsizetype at =
                run<true>(m_buffer.constData(), m_start + length, m_buffer.size(), cell, [](char) {});
            length = at - m_start;
            if (at == m_buffer.size())
                break;
            const char byte = m_buffer.at(at);
            if (byte != '\r' && byte != '\n') {
                if (byte == ',' && !isQuoted(cell)) {
                    cell = CellState::Start;
                    holdsCharacterQuote = false;
                } else if (byte == '"' && isQuoted(cell)) {
                    const QuoteRole role = quoteRoleOfByte(*this, length, holdsCharacterQuote);
                    length += role == QuoteRole::Doubled;
                    holdsCharacterQuote |= role == QuoteRole::Character;
                    cell = role == QuoteRole::Doubled  ? CellState::Doubled
                           : role == QuoteRole::Closes ? CellState::Closed
                                                       : CellState::Opened;
                } else {
                    openingQuote = cell == CellState::Start && byte == '"' ? length : openingQuote;
                    cell = after(cell, static_cast<std::uint8_t>(byte)).state;
                }
                ++length;
                continue;
            }
            if (m_lineEnds == LineEnds::Unknown)
                m_lineEnds = byte == '\n' ? LineEnds::LoneLF : LineEnds::CR;
            // A CR always ends a line; a LF only outside a quoted cell, or else where lines end with a lone
            // LF, in a quoted cell that does not close as a cell does. There a cell that holds a quote which
            // is a character closes at two quotes just before the LF, as before a CR (quoteRole()), whatever
            // quote a later line holds.
            const bool closesHere = cell == CellState::Doubled && holdsCharacterQuote;
            const bool ends = byte == '\r' || !isQuoted(cell) ||
                              (m_lineEnds == LineEnds::LoneLF &&
                               (closesHere || !quotedCellCloses(length + 1, holdsCharacterQuote)));
            if (!ends)
                ++length;
            else if (length == 0)
                ++m_start;
            else
                return line();
        }
    } while (readMore());

    if (m_failed || length == 0)
        return std::nullopt;
    return line();
}

std::optional<char> LineReader::byteAt(qsizetype at)
{
    while (m_start + at >= m_buffer.size()) {
        if (!readMore())
            return std::nullopt;
    }
    return m_buffer.at(m_start + at);
}

// The first quote that is not doubled decides: one that would be a character of the cell more likely opens a
// cell of the next line, so the LF ends its line there, and the line is refused as one whose cell never
// closes, as it is where lines end with CR LF. Two quotes that close a cell which holds a quote as a
// character close it before a LF too, as the LF would end the line there.
bool LineReader::quotedCellCloses(qsizetype from, bool holdsCharacterQuote)
{
    for (qsizetype at = from; at - from < LongestQuotedCell; ++at) {
        const std::optional<char> byte = byteAt(at);
        if (!byte || *byte == '\r')
            return false;
        if (*byte != '"')
            continue;
        const QuoteRole role = quoteRoleOfByte(*this, at, holdsCharacterQuote, true);
        if (role != QuoteRole::Doubled)
            return role == QuoteRole::Closes || byteAt(at + 1) == '"';
        ++at;
    }
    return false;
}

qint64 LineReader::lineNumberOf(qint64 start)
{
    const qint64 position = m_file.pos();
    m_file.seek(0);
    const QByteArray before = m_file.read(start);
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
