#pragma once

#include "csv/list_layout.h"

namespace radio::csv {

/// The lists that one import run has read so far. The live data is not touched until they are committed.
class ImportBuffer {
public:
    ImportBuffer(const DataSet& live, const CHData& defaultChannel);
    ImportBuffer(const ImportBuffer&) = delete;
    ImportBuffer& operator=(const ImportBuffer&) = delete;

    /// Gives a list the rows that a file starts from, and takes it out of the run until it is marked again.
    void Init_ImportBuffer(CsvListKind kind);

    ListData& staged() { return m_staged; }

    /// Says that the list is to replace the live one.
    void markImported(CsvListKind kind) { m_imported.set(kind, true); }
    bool isEmpty() const { return m_imported.isEmpty(); }

    /// `live` with the imported lists in place of its own, and the references between the lists linked anew.
    /// Adds to `notes` what the linking dropped.
    DataSet Finish_ImportLists(const DataSet& live, bool sameName, QStringList& notes) const;

private:
    DataSet m_replaced;
    DataSet m_blank;
    ListData m_staged;
    CsvListKinds m_imported;
};

} // namespace radio::csv
