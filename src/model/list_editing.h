#pragma once

#include "model/data_set.h"
#include "model/list_kind.h"

#include <any>
#include <array>

// Editing whole rows of a list, with the references of the other lists kept right. Rows are 0-based table
// rows. An operation says whether it changed the data; one that a list or a row does not allow does nothing.

namespace radio {

/// Holds one copied record for each list, as it was when it was copied.
class ListClipboard {
public:
    bool ListEditFull(ListKind kind) const { return m_records[static_cast<int>(kind)].has_value(); }
    void clear() { m_records = {}; }

    void List_Copy(const DataSet& data, ListKind kind, int row);
    bool List_Cut(DataSet& data, ListKind kind, int row);

    /// The pasted record gets a name of its own; a VFO keeps its name and takes no empty record.
    bool List_Paste(DataSet& data, ListKind kind, int row) const;

    /// Moves the channels or roaming channels from `row` on down by one, and pastes into the freed row. The
    /// record of the last row is deleted.
    bool List_Insert(DataSet& data, ListKind kind, int row) const;

private:
    std::array<std::any, ListKindCount> m_records;
};

/// Empties a row. The VFOs and the last group call stay.
bool List_Delete(DataSet& data, ListKind kind, int row);
bool canDelete(const DataSet& data, ListKind kind, int row);

bool canInsert(ListKind kind, int row);

/// Whether the row holds the only group call of the digital contacts.
bool IsLastGroupCall(const DataSet& data, int row);

/// Whether a row of the channels or the FM channels is a VFO.
bool isVfoRow(ListKind kind, int row);

/// Whether the user may change the order of the list.
bool isMovable(ListKind kind);

/// Exchanges the records of two rows. Each row keeps its ID, and references follow the records.
bool SwapListRecords(DataSet& data, int a, int b, ListKind kind);

} // namespace radio
