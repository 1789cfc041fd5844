#pragma once

#include "csv/conflicts.h"
#include "csv/record_readers.h"
#include "csv/row_importer.h"

#include <QFile>

namespace radio::csv {

/// Reads one file into its staged list.
class FileImport {
public:
    enum class Outcome {
        Staged,
        WrongFile, // it holds no list of its kind
        Unreadable,
        Stopped, // a conflict ends the whole run
    };

    struct Context {
        ListData& staged;
        LayoutOptions options;
        Conflicts& conflicts;
        Messenger& messenger;
    };

    FileImport(const ListFile& file, const Context& context)
        : m_kind(file.kind), m_file(file.path), m_context(context)
    {
    }

    /// Calls `rowRead` after each row of the file that is read, at most as often as the list has rows.
    Outcome run(const std::function<void()>& rowRead);

    /// After WrongFile or Unreadable: where the file went wrong, and how; empty when nothing can say more.
    const QString& cause() const { return m_cause; }

    /// After Staged: a paragraph for each part of the file that was not read.
    const QStringList& notes() const { return m_notes; }

private:
    bool isDatabase() const { return m_kind == CsvListKind::ContactDatabase; }
    RowImporter newImporter() const
    {
        return {m_kind, m_context.staged, m_context.options, m_context.conflicts};
    }

    std::unique_ptr<RecordReader> openRecords();
    bool needsItemMode(const TextDecoding& decoding);
    Outcome readRows(RecordReader& records, RowImporter& rows, const std::function<void()>& rowRead);
    Outcome staged(const RowImporter& rows, RecordReader& records);
    void noteRepeats(const RowImporter& rows, RecordReader& records);
    Outcome refuseHeader(const RowImporter& rows);
    Outcome failAt(RecordReader& records, RecordReader::Status status);
    qint64 cellLine(RecordReader& records, std::size_t field) const;
    void noteLinesNotRead(RecordReader& records);

    CsvListKind m_kind;
    QFile m_file;
    Context m_context;
    Fields m_fields;
    bool m_hasNoHeader = false; // then the first record is row 1
    QString m_cause;
    QStringList m_notes;
    FirstNamed<qint64> m_linesNotRead; // where they begin
};

} // namespace radio::csv
