#pragma once

#include "csv/line_syntax.h"
#include "model/messenger.h"
#include "platform/quoted_items.h"

#include <QStringList>

// The three shapes of file that a list can be read from.

namespace radio::csv {

/// A line of the contact database is never longer than this many characters.
inline constexpr qsizetype MaxDatabaseLine = 10000;

/// The fields of a contact file that has no header: ID, call sign, name, city, state, country and remarks.
inline constexpr int HeaderlessFields = 7;

class RecordReader {
public:
    enum class Status { Record, End, Unreadable, TooManyFields, TooLong, QuoteNotClosed };

    /// A place in the file, counted from 1 as a text editor counts lines and characters.
    struct Place {
        qint64 line = 0;
        qint64 character = 0;
    };

    virtual ~RecordReader() = default;

    /// The fields stay valid until the next call.
    virtual Status next(Fields& fields) = 0;

    /// The line of the file on which the last record began, counted from 1; for a downloaded list, the
    /// record's number.
    qint64 lineNumber() { return lineNumberOf(recordStart()); }

    /// Where the last record began, which costs nothing to keep; lineNumberOf() tells its line.
    virtual qint64 recordStart() const = 0;
    virtual qint64 lineNumberOf(qint64 start) = 0;

    /// After QuoteNotClosed: where the quote stands that opens the cell in which the line ends.
    const Place& openQuote() const { return m_openQuote; }

protected:
    Place m_openQuote;
};

/// Lines of comma-separated fields. A line with too many of them is reported, and read without the rest.
class CsvRecords : public RecordReader {
public:
    CsvRecords(QIODevice& file, TextDecoding decoding, Messenger& messenger,
               std::optional<qsizetype> maxLineLength)
        : m_lines(file), m_decoding(decoding), m_messenger(messenger), m_maxLineLength(maxLineLength)
    {
    }

    Status next(Fields& fields) override;
    qint64 recordStart() const override { return m_lines.lineStart(); }
    qint64 lineNumberOf(qint64 start) override { return m_lines.lineNumberOf(start); }

private:
    LineReader m_lines;
    TextDecoding m_decoding;
    Messenger& m_messenger;
    std::optional<qsizetype> m_maxLineLength;
    QString m_line;
};

/// A downloaded contact list, whose records end with "<br/>" and not with their line.
class DownloadedRecords : public RecordReader {
public:
    DownloadedRecords(QByteArray content, TextDecoding decoding)
        : m_content(std::move(content)), m_decoding(decoding),
          m_items(m_content, ItemReader::LoneLineFeed::StaysInItem)
    {
    }

    Status next(Fields& fields) override;
    qint64 recordStart() const override { return m_records; }
    qint64 lineNumberOf(qint64 start) override { return start; }

private:
    const QByteArray m_content;
    TextDecoding m_decoding;
    qint64 m_records = 0;
    ItemReader m_items;
    QStringList m_record;
    QStringList m_nextRecord; // its first field shares an item with the last field of m_record
};

/// A large contact file without a header. It is read item by item, so that a quote in the middle of a name is
/// an ordinary character.
class ItemRecords : public RecordReader {
public:
    ItemRecords(QByteArray content, TextDecoding decoding)
        : m_content(std::move(content)), m_decoding(decoding), m_items(m_content)
    {
    }

    Status next(Fields& fields) override;
    qint64 recordStart() const override { return m_recordStart; }
    qint64 lineNumberOf(qint64 start) override { return lineNumberAt(m_content, start); }

private:
    const QByteArray m_content;
    TextDecoding m_decoding;
    qsizetype m_recordStart = 0;
    ItemReader m_items;
    QStringList m_record;
};

} // namespace radio::csv
