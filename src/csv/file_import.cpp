#include "csv/file_import.h"

#include <QFileInfo>

namespace radio::csv {
namespace {

using Status = RecordReader::Status;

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
    const Status first = records ? records->next(m_fields) : Status::Unreadable;
    if (first != Status::Record)
        return first == Status::Unreadable ? Outcome::Unreadable : Outcome::WrongFile;

    m_context.options.WideGroupListLayout = isWideGroupListHeader(m_fields);
    RowImporter rows = newImporter();
    if (!m_hasNoHeader && rows.Map_HeadColumns(m_fields))
        return readRows(*records, rows, rowRead);

    m_hasNoHeader |= isDatabase() && m_fields.size() == HeaderlessFields && !rows.hasValueColumn();
    if (!m_hasNoHeader)
        return Outcome::WrongFile;
    rows.Set_DMRIDColumns7();
    const Outcome outcome = readRows(*records, rows, rowRead);
    // Without a header, only its IDs tell that a file is a contact list at all.
    const bool hasContact = m_context.staged.data.RX_Contacts.firstUsed() >= 0;
    return outcome == Outcome::Staged && !hasContact ? Outcome::WrongFile : outcome;
}

/// Null for a file that cannot be read.
std::unique_ptr<RecordReader> FileImport::openRecords()
{
    if (!QFileInfo(m_file).isFile() || !m_file.open(QIODevice::ReadOnly))
        return nullptr;
    const bool isDownloaded = m_file.fileName().endsWith(".cgi");
    m_hasNoHeader = !isDownloaded && isDatabase() && needsItemMode();
    if (!isDownloaded && !m_hasNoHeader) {
        return std::make_unique<CsvRecords>(m_file, m_context.messenger,
                                            isDatabase() ? std::optional(MaxDatabaseLine) : std::nullopt);
    }
    const QByteArray content = m_file.readAll();
    if (m_file.error() != QFileDevice::NoError)
        return nullptr;
    if (isDownloaded)
        return std::make_unique<DownloadedRecords>(content);
    return std::make_unique<ItemRecords>(content);
}

/// True for a file that goes on without a CR for longer than any line, and does not start with a header.
bool FileImport::needsItemMode()
{
    constexpr qsizetype EnoughBytes = 4 * MaxDatabaseLine;
    const QString start = ansiCodePage().decode(m_file.peek(EnoughBytes));
    const QString untilCR = start.section(u'\r', 0, 0);
    if (untilCR.size() <= MaxDatabaseLine)
        return false;
    QString firstLine = untilCR.section(u'\n', 0, 0, QString::SectionSkipEmpty);
    Fields titles;
    std::ignore = Split_LineStr(firstLine, titles);
    return !newImporter().Map_HeadColumns(titles);
}

FileImport::Outcome FileImport::readRows(RecordReader& records, RowImporter& rows,
                                         const std::function<void()>& rowRead)
{
    for (int position = 1, last = Get_ListMaxCount(m_kind); position <= last; ++position) {
        const Status status = m_hasNoHeader && position == 1 ? Status::Record : records.next(m_fields);
        if (status == Status::End)
            break;
        if (status != Status::Record)
            return status == Status::TooManyFields ? Outcome::WrongFile : Outcome::Unreadable;
        const RowImporter::Result result = rows.Import_RowFields(position, m_fields);
        if (result != RowImporter::Result::Stored)
            return result == RowImporter::Result::Stopped ? Outcome::Stopped : Outcome::Unreadable;
        rowRead();
    }
    return Outcome::Staged;
}

} // namespace radio::csv
