#include "csv/file_import.h"

#include "csv/import_notes.h"
#include "model/field_place.h"
#include "platform/numbers.h"

#include <QDir>
#include <QFileInfo>

namespace radio::csv {
namespace {

using Status = RecordReader::Status;

constexpr TextId LineCause = T(29225, "line %1, %2");
constexpr TextId QuoteNotClosed = T(29226, "the line ends inside the cell that the double quote at…");
constexpr TextId LineTooLong = T(29227, "the line is longer than %1 characters");
constexpr TextId TooManyFields = T(29228, "the record has more than %1 fields");
constexpr TextId SemicolonSeparated = T(29229, "The fields are separated by semicolons. Save…");
constexpr TextId NoTitleKnown = T(29230, "No title of the first line names a column of…");
constexpr TextId TitleMissing = T(29231, "The column \"%1\" is missing.");
constexpr TextId CannotOpen = T(29232, "The file cannot be opened.");
constexpr TextId TitlesIgnored = T(29233, "%1: these titles name no column and were not…");
constexpr TextId LinesNotRead = T(29251, "%1: these lines stand beyond row %2, the last of the list, and…");
constexpr TextId LineNotRead = T(29252, "line %1");
constexpr TextId CellsCut = T(29238, "These cells hold more characters than their field keeps, which kept…");
constexpr TextId RowsRepeated = T(29240, "More than one line gives these rows, and each later line is read…");
constexpr TextId LineReplaces = T(29241, "%1: line %2 replaces line %3");
constexpr TextId ColumnsRepeated = T(29280, "%1: the header gives these columns more than once, and only…");
constexpr TextId ColumnRead = T(29281, "%1 (column %2)");
constexpr TextId CellsReplaced =
    T(29261, "These cells hold values that their field does not take, which took…");

/// A header that a spreadsheet of a locale with a decimal comma saved.
bool isSemicolonSeparated(const Fields& titles)
{
    return titles.size() == 1 && titles[0].contains(u';');
}

bool isWideGroupListHeader(const Fields& titles)
{
    constexpr TextId WideLayoutMark = T(11515, "Member");
    const QString mark = findLangText(WideLayoutMark).value_or(QString());
    return !mark.isEmpty() &&
           std::ranges::any_of(titles, [&](QStringView title) { return title.contains(mark); });
}

} // namespace

FileImport::Outcome FileImport::run(const std::function<void()>& rowRead)
{
    const std::unique_ptr<RecordReader> records = openRecords();
    if (!records)
        return Outcome::Unreadable;
    const Status first = records->next(m_fields);
    if (first == Status::End) {
        m_cause = GetLangText(NoTitleKnown);
        return Outcome::WrongFile;
    }
    if (first != Status::Record)
        return failAt(*records, first);

    m_context.options.WideGroupListLayout = isWideGroupListHeader(m_fields);
    RowImporter rows = newImporter();
    if (!m_hasNoHeader && rows.Map_HeadColumns(m_fields)) {
        if (!rows.ignoredTitles().isEmpty()) {
            m_notes << GetLangText(TitlesIgnored)
                           .arg(QDir::toNativeSeparators(m_file.fileName()), rows.ignoredTitles().join(", "));
        }
        if (!rows.repeatedColumns().empty()) {
            QStringList read;
            for (const int field : rows.repeatedColumns())
                read << GetLangText(ColumnRead).arg(rows.titleOf(field), QString::number(field + 1));
            m_notes << GetLangText(ColumnsRepeated)
                           .arg(QDir::toNativeSeparators(m_file.fileName()), read.join(", "));
        }
        return readRows(*records, rows, rowRead);
    }

    m_hasNoHeader |= isDatabase() && m_fields.size() == HeaderlessFields && !rows.hasValueColumn();
    if (!m_hasNoHeader)
        return refuseHeader(rows);
    rows.Set_DMRIDColumns7();
    const Outcome outcome = readRows(*records, rows, rowRead);
    // Without a header, only its IDs tell that a file is a contact list at all.
    const bool hasContact = m_context.staged.data.RX_Contacts.firstUsed() >= 0;
    if (outcome == Outcome::Staged && !hasContact) {
        m_cause = GetLangText(NoTitleKnown);
        return Outcome::WrongFile;
    }
    return outcome;
}

FileImport::Outcome FileImport::refuseHeader(const RowImporter& rows)
{
    const QString missing = rows.missingTitle();
    m_cause = isSemicolonSeparated(m_fields)                ? GetLangText(SemicolonSeparated)
              : !rows.hasValueColumn() || missing.isEmpty() ? GetLangText(NoTitleKnown)
                                                            : GetLangText(TitleMissing).arg(missing);
    return Outcome::WrongFile;
}

/// Says on which line a record could not be read.
FileImport::Outcome FileImport::failAt(RecordReader& records, Status status)
{
    if (status == Status::Unreadable) {
        m_cause = GetLangText(CannotOpen);
        return Outcome::Unreadable;
    }
    if (status == Status::QuoteNotClosed) {
        const RecordReader::Place& quote = records.openQuote();
        m_cause = GetLangText(LineCause).arg(QString::number(quote.line),
                                             GetLangText(QuoteNotClosed).arg(quote.character));
        return Outcome::Unreadable;
    }
    const QString what = status == Status::TooManyFields ? GetLangText(TooManyFields).arg(MaxLineFields - 1)
                                                         : GetLangText(LineTooLong).arg(MaxDatabaseLine);
    m_cause = GetLangText(LineCause).arg(QString::number(records.lineNumber()), what);
    return status == Status::TooManyFields ? Outcome::WrongFile : Outcome::Unreadable;
}

/// Null for a file that cannot be read.
std::unique_ptr<RecordReader> FileImport::openRecords()
{
    if (!QFileInfo(m_file).isFile() || !m_file.open(QIODevice::ReadOnly)) {
        m_cause = GetLangText(CannotOpen);
        return nullptr;
    }
    const bool isDownloaded = m_file.fileName().endsWith(".cgi");
    std::optional<TextDecoding> decoding;
    if (!isDownloaded) {
        // This skips the file's mark, which the records below then lack.
        decoding = TextDecoding::of(m_file);
        m_hasNoHeader = isDatabase() && needsItemMode(*decoding);
        if (!m_hasNoHeader) {
            return std::make_unique<CsvRecords>(m_file, *decoding, m_context.messenger,
                                                isDatabase() ? std::optional(MaxDatabaseLine) : std::nullopt);
        }
    }
    QByteArray content = m_file.readAll();
    if (m_file.error() != QFileDevice::NoError) {
        m_cause = GetLangText(CannotOpen);
        return nullptr;
    }
    if (isDownloaded) {
        decoding = TextDecoding::of(content);
        return std::make_unique<DownloadedRecords>(content, *decoding);
    }
    return std::make_unique<ItemRecords>(content, *decoding);
}

/// True for a file that goes on without a CR for longer than any line, and does not start with a header.
bool FileImport::needsItemMode(const TextDecoding& decoding)
{
    constexpr qsizetype EnoughBytes = 4 * MaxDatabaseLine;
    const QString start = decoding.decode(m_file.peek(EnoughBytes));
    const QString untilCR = start.section(u'\r', 0, 0);
    if (untilCR.size() <= MaxDatabaseLine)
        return false;
    QString firstLine = untilCR.section(u'\n', 0, 0, QString::SectionSkipEmpty);
    Fields titles;
    std::ignore = Split_LineStr(firstLine, titles);
    return !newImporter().Map_HeadColumns(titles);
}

/// The limit is one of rows, not of lines: a line whose No. cell names a row is read wherever it stands, and
/// only a line that goes by its place can lie beyond the list. Each line has the place of its position in the
/// file, so the rows that follow an emptied one stay where they were.
FileImport::Outcome FileImport::readRows(RecordReader& records, RowImporter& rows,
                                         const std::function<void()>& rowRead)
{
    const int last = Get_ListMaxCount(m_kind);
    int rowsRead = 0;
    const auto nextRow = [&] {
        if (rowsRead++ < last)
            rowRead();
    };
    for (qint64 position = 1;; ++position) {
        const Status status = m_hasNoHeader && position == 1 ? Status::Record : records.next(m_fields);
        if (status == Status::End)
            return staged(rows, records);
        if (status != Status::Record)
            return failAt(records, status);
        // Without a header, a first line whose ID is no number holds the titles of another program.
        if (m_hasNoHeader && position == 1 && !m_fields.empty() && !isNumeric(TrimToNull(m_fields.front()))) {
            nextRow();
            continue;
        }
        const int place = static_cast<int>(std::min<qint64>(position, last + 1));
        const RowImporter::Result result = rows.Import_RowFields(place, m_fields, records.recordStart());
        if (result == RowImporter::Result::Stopped)
            return Outcome::Stopped;
        if (result == RowImporter::Result::Unreadable) {
            m_cause = GetLangText(LineCause).arg(QString::number(cellLine(records, rows.failedField())),
                                                 rows.failure());
            return Outcome::Unreadable;
        }
        if (result == RowImporter::Result::Beyond) {
            // A line whose cells are all empty or blank holds nothing that was lost.
            if (std::ranges::any_of(m_fields, [](QStringView field) { return !TrimToNull(field).isEmpty(); }))
                m_linesNotRead.add(records.recordStart());
            continue;
        }
        nextRow();
    }
}

/// Names the rows that more than one line gave, the cells that their fields could not keep whole, and those
/// whose values they replaced.
FileImport::Outcome FileImport::staged(const RowImporter& rows, RecordReader& records)
{
    noteLinesNotRead(records);
    noteRepeats(rows, records);
    for (const auto& [change, heading] :
         {std::pair{Cell::Change::Cut, CellsCut}, std::pair{Cell::Change::Replaced, CellsReplaced}}) {
        if (const qsizetype count = rows.cutCount(change); count > 0)
            m_notes << noteParagraph(heading, rows.cuts(change), count);
    }
    return Outcome::Staged;
}

/// Only the lines that the note names are counted, since that reads the file again.
void FileImport::noteRepeats(const RowImporter& rows, RecordReader& records)
{
    if (rows.repeats().isEmpty())
        return;
    QStringList lines;
    for (const auto& [row, earlier, later] : rows.repeats().named()) {
        lines << GetLangText(LineReplaces)
                     .arg(rowPlace(m_kind, row), QString::number(records.lineNumberOf(later)),
                          QString::number(records.lineNumberOf(earlier)));
    }
    m_notes << noteParagraph(RowsRepeated, lines, rows.repeats().count());
}

/// The line on which a field of the last record begins: a quoted cell before it may hold line breaks.
qint64 FileImport::cellLine(RecordReader& records, std::size_t field) const
{
    qint64 line = records.lineNumber();
    if (m_file.fileName().endsWith(".cgi"))
        return line; // which counts records
    for (const QStringView before : std::span(m_fields).first(std::min(field, m_fields.size())))
        line += lineEndsIn(before);
    return line;
}

/// The lines that held anything and went by a place beyond the last row, with their line numbers.
void FileImport::noteLinesNotRead(RecordReader& records)
{
    if (m_linesNotRead.isEmpty())
        return;
    QStringList lines;
    for (const qint64 start : m_linesNotRead.named())
        lines << GetLangText(LineNotRead).arg(records.lineNumberOf(start));
    const QString heading =
        GetLangText(LinesNotRead)
            .arg(QDir::toNativeSeparators(m_file.fileName()), QString::number(Get_ListMaxCount(m_kind)));
    m_notes << namedParagraph(heading, lines, m_linesNotRead.count());
}

} // namespace radio::csv
