#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace radio::csv {

using Fields = std::vector<QStringView>;

/// No line or record has more fields than this.
inline constexpr int MaxLineFields = 201;

/// Splits a line at the commas outside quoted cells. A cell is quoted when it begins with a double quote,
/// after its blanks; up to the quote that closes it, it holds commas and line breaks. In it, two quotes in a
/// row stand for one, a quote closes it only where the separator or the line end follows, after blanks, and
/// any other quote is a character of the cell, as a spreadsheet reads `"Smith, "JJ" John"`. Where a quote
/// of the cell is such a character, its quotes were not doubled, as in `"The "Den"",`: there two quotes
/// before the separator or the line end are one quote and the one that closes. A quote in a cell that is
/// not quoted is a character too, as an inch mark in `5" mast`. The quotes of the syntax are
/// taken out of `line`, into which the fields then point. False when fields beyond MaxLineFields were lost.
[[nodiscard]] bool Split_LineStr(QString& line, Fields& fields);

/// How the bytes of a file become text. A file that starts with the UTF-8 mark, or that holds characters
/// beyond ASCII and is valid UTF-8, is in UTF-8: text in an ANSI code page is almost never valid UTF-8, while
/// spreadsheets save UTF-8 by default. Any other file is in the ANSI code page.
class TextDecoding {
public:
    /// Reads the file once from where it stands and returns to there, or to just after the mark.
    static TextDecoding of(QIODevice& file);

    /// The same for bytes in memory; `bytes` loses the mark.
    static TextDecoding of(QByteArray& bytes);

    bool isUtf8() const { return m_isUtf8; }
    QString decode(QByteArrayView bytes) const;

private:
    explicit TextDecoding(bool isUtf8) : m_isUtf8(isUtf8) {}

    bool m_isUtf8;
};

/// How many lines end in a text: CR LF, CR and LF each end one, as a text editor counts them.
template <typename Text>
qint64 lineEndsIn(const Text& text)
{
    qint64 ends = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        ends += text[i] == '\r' || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'));
    return ends;
}

/// The number of the line on which `offset` lies in these bytes, counted from 1, as lineEndsIn() counts.
qint64 lineNumberAt(QByteArrayView bytes, qsizetype offset);

/// Reads a file line by line, holding little more than one line; lines without a character are skipped. Cells
/// are quoted as Split_LineStr() reads them. A CR always ends a line, and so does a LF outside a quoted cell.
/// A LF in a quoted cell stays in it, except in a file whose first line ends with a lone LF: there it stays
/// only when the next quote that is not doubled closes the cell, before a comma or a line end, and the cell
/// does not end in a doubled quote after a quote that is a character of it. So an inch mark in a name holds
/// no line together, and such a file gives the lines that it gives with CR LF.
class LineReader {
public:
    explicit LineReader(QIODevice& file) : m_file(file), m_dropped(file.pos()) {}

    /// The next line, valid until the next call; nothing at the end of the file and after a failure.
    std::optional<QByteArrayView> next();

    /// Whether the file could not be read.
    bool failed() const { return m_failed; }

    /// For a line that ends inside a quoted cell whose quote never closes: where in the line that quote
    /// stands. Such a line cannot say where its cells end.
    std::optional<qsizetype> openQuote() const { return m_openQuote; }

    /// The line of the file on which the last line handed out begins, as lineNumberAt() counts. It reads
    /// the file again up to there, which only a failure needs.
    qint64 lineNumber() { return lineNumberOf(m_lineStart); }

    /// Where in the file the last line handed out begins, which costs nothing to keep.
    qint64 lineStart() const { return m_lineStart; }

    /// The line on which a line that begins at `start` begins, reading the file again as lineNumber() does.
    qint64 lineNumberOf(qint64 start);

    /// The byte at `at`, counted from where the next line begins, reading on as far as it needs; nothing
    /// beyond the end of the file.
    std::optional<char> byteAt(qsizetype at);

private:
    bool readMore();

    /// Whether the quoted cell in which a LF stands just before `from`, counted from m_start, closes.
    bool quotedCellCloses(qsizetype from, bool holdsCharacterQuote);

    QIODevice& m_file;
    QByteArray m_buffer;
    qsizetype m_start = 0; // of the bytes not yet handed out
    qint64 m_dropped = 0; // bytes of the file before the buffer
    qint64 m_lineStart = 0; // in the file, of the last line handed out
    std::optional<qsizetype> m_openQuote;
    bool m_failed = false;
    enum class LineEnds { Unknown, CR, LoneLF } m_lineEnds = LineEnds::Unknown; // as the first line ends
};

/// Puts lines of quoted fields together, in the ANSI code page.
class LineWriter {
public:
    /// A line break in the text becomes a lone LF, as in spreadsheets, since a CR would end the line.
    void add(QStringView text);
    void add(std::int64_t number);
    void endLine(bool closingComma);

    /// The finished lines that have not been taken yet.
    QByteArray take() { return std::exchange(m_bytes, {}); }
    qsizetype size() const { return m_bytes.size(); }

private:
    std::u16string m_line; // a comma follows every field
    QByteArray m_bytes;
};

} // namespace radio::csv
