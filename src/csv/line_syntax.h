#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QIODevice;

namespace radio::csv {

using Fields = std::vector<QStringView>;

/// No line or record has more fields than this.
inline constexpr int MaxLineFields = 201;

/// Splits a line at the commas outside double quotes. The quotes are taken out of `line`, into which the
/// fields then point. False when fields beyond MaxLineFields were lost.
[[nodiscard]] bool Split_LineStr(QString& line, Fields& fields);

/// Reads a file line by line, holding little more than one line. A CR always ends a line, a LF only outside
/// double quotes; lines without a character are skipped.
class LineReader {
public:
    explicit LineReader(QIODevice& file) : m_file(file) {}

    /// The next line, valid until the next call; nothing at the end of the file and after a failure.
    std::optional<QByteArrayView> next();

    /// Whether the file could not be read, or a quote that is never closed swallowed its last lines.
    bool failed() const { return m_failed; }

private:
    bool readMore();

    QIODevice& m_file;
    QByteArray m_buffer;
    qsizetype m_start = 0; // of the bytes not yet handed out
    bool m_failed = false;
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
