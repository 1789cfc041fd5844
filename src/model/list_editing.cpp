/*
 * Copies, cuts, pastes, inserts, deletes and swaps rows of the data set's lists, and has
 * references elsewhere repaired after a change. Each operation finds its typed table by list kind,
 * checks whether the row may change, then alters it. The clipboard keeps one record per kind.
 * Inserting is built from the others: it empties the last ordinary row, shifts rows down and
 * pastes into the gap.
 */
#include "model/list_editing.h"

#include "model/list_descriptions.h"
#include "model/reference_upkeep.h"
#include "model/references.h"
#include "model/unique_names.h"

namespace radio {
namespace {

/// The result of `use(table)` for a list whose rows can be empty; false for any other list.
bool withTable(auto& data, ListKind kind, auto use)
{
    return withList(kind, [&](const auto& list) {
        // `use` is compiled for each list, so this branch keeps it away from tables whose records
        // have no Valid field.
        if constexpr (HasEmptyRows<decltype(list)>)
            return use(data.*list.table);
        else
            return false;
    });
}

/// Stores a copy, since the record may be another row of the table.
template <typename Record, int Rows>
void place(Table<Record, Rows>& table, int row, Record record)
{
    // The ID follows the position: a record placed in row 4 gets ID 5, wherever it came from.
    if constexpr (requires { record.ID; })
        record.ID = row + 1;
    table.edit(row) = record;
}

/// After a row was emptied or pasted over.
void updateReferences(DataSet& data, ListKind kind, int row, int oldValid)
{
    switch (kind) {
    case ListKind::Channels:
        return UpdateChannelRefs(data, row, oldValid);
    case ListKind::RadioIDs:
        return UpdatePersonRefs(data, row, oldValid);
    case ListKind::Zones:
    case ListKind::ScanLists:
        // A pasted scan list may have been copied while a zone that gave it members was still there.
        return UpdateZoneRefs(data);
    case ListKind::Contacts:
        // Contacts are numbered, so paste refuses them and only a delete gets here. It clears
        // nothing but Valid, so the row still holds the deleted contact's call type.
        return UpdateContactRefs(data, row, oldValid, data.Contacts[row].Call_Type);
    case ListKind::FMChannels:
        return UpdateFMRef(data);
    case ListKind::GroupLists:
        return UpdateGCallRefs(data);
    case ListKind::RoamingChannels:
        return UpdateRoamingChannelRefs(data, row);
    case ListKind::AddressBook:
    case ListKind::RoamingZones:
    case ListKind::AESKeys:
    case ListKind::PositionZones:
    case ListKind::ARC4Keys:
    case ListKind::Messages:
    case ListKind::EncryptionCodes:
    case ListKind::ContactDatabase:
    case ListKind::AutoRepeaterOffsets:
        return;
    }
}

void renameUniquely(DataSet& data, ListKind kind, int row)
{
    withList(kind, [&](const auto& list) {
        if constexpr (HasEmptyRows<decltype(list)> && IsNamed<decltype(list)>) {
            auto& name = ((data.*list.table).edit(row).*list.name);
            name = MakeNameUnique(data, kind, name.view(), row);
        }
    });
}

/// Deleting a channel leaves the APRS report channels alone. Those that name an empty row from `firstRow` on
/// are cleared, before another channel moves there and sends the reports.
void clearEmptyReportChannels(DataSet& data, int firstRow)
{
    for (std::int16_t& number : data.APRSData.DigiUpChan) {
        // The numbers are 1-based: 6 names row 5, and 0 gives row -1, which lies below `firstRow`
        // and is left alone.
        const int row = number - 1;
        if (row >= firstRow && row < ChannelCount && !data.ChannelDadas.used(row))
            number = 0;
    }
}

/// Frees `row` by moving it and the rows below it down, over the last row, which is empty.
void shiftDown(DataSet& data, auto& table, Target list, int row)
{
    const int last = rowCount(data, list) - 1;
    // References are remapped before the rows move, because the test needs to see which rows are
    // used now. When inserting at row 2, a reference to used row 3 becomes 4, while one to an
    // empty row stays.
    remapReferences(data, list,
                    [&](int named) { return named >= row && table.used(named) ? named + 1 : named; });
    // Goes from the bottom up, so that each row is copied before it is overwritten.
    for (int to = last; to > row; --to)
        place(table, to, table[to - 1]);
    // The record moved to the next row is still here as well. Emptying the row lets the paste that
    // follows find an old Valid of 0.
    table.edit(row).Valid = 0;
}

} // namespace

void ListClipboard::List_Copy(const DataSet& data, ListKind kind, int row)
{
    withTable(data, kind, [&](const auto& table) {
        m_records[static_cast<int>(kind)] = table[row];
        return true;
    });
}

bool ListClipboard::List_Cut(DataSet& data, ListKind kind, int row)
{
    List_Copy(data, kind, row);
    // The clipboard is filled even when the delete is refused, as for a VFO row.
    return List_Delete(data, kind, row);
}

bool ListClipboard::List_Paste(DataSet& data, ListKind kind, int row) const
{
    if (!ListEditFull(kind) || withList(kind, [](const auto& list) { return list.numbered; }))
        return false;
    return withTable(data, kind, [&]<typename Record, int Rows>(Table<Record, Rows>& table) {
        // The slot must hold exactly this list's record type; std::any_cast throws for anything
        // else.
        auto record = std::any_cast<Record>(m_records[static_cast<int>(kind)]);
        const bool intoVfo = isVfoRow(kind, row);
        if (intoVfo && !isUsed(record))
            return false;
        if constexpr (std::is_same_v<Record, CHData>) {
            // A channel VFO takes over the pasted settings but keeps its own name.
            if (intoVfo)
                record.Name = table[row].Name;
        }
        // Read before the row is overwritten, since the reference repair needs the earlier state.
        const int oldValid = table[row].Valid;
        place(table, row, record);
        updateReferences(data, kind, row, oldValid);
        if (!intoVfo)
            renameUniquely(data, kind, row);
        return true;
    });
}

bool ListClipboard::List_Insert(DataSet& data, ListKind kind, int row) const
{
    if (!canInsert(kind, row))
        return false;
    withList(kind, [&](const auto& list) {
        if constexpr (HasEmptyRows<decltype(list)>) {
            // Makes room by giving up the last row above the VFOs: row 7 in a table of 10 rows
            // with 2 VFOs. If that row is already empty, the delete changes nothing.
            List_Delete(data, kind, list.rows - list.vfos - 1);
            if (kind == ListKind::Channels)
                clearEmptyReportChannels(data, row + 1);
            shiftDown(data, data.*list.table, *list.target, row);
        }
    });
    List_Paste(data, kind, row);
    return true;
}

bool List_Delete(DataSet& data, ListKind kind, int row)
{
    return canDelete(data, kind, row) && withTable(data, kind, [&](auto& table) {
               // Only Valid is cleared; the other fields stay in the row. The exchange hands its
               // old value to the reference repair, which runs after the row counts as empty.
               updateReferences(data, kind, row, std::exchange(table.edit(row).Valid, 0));
               return true;
           });
}

bool canDelete(const DataSet& data, ListKind kind, int row)
{
    // The last group call contact stays, so deleting can't leave the contacts without one.
    if (isVfoRow(kind, row) || (kind == ListKind::Contacts && IsLastGroupCall(data, row)))
        return false;
    return withTable(data, kind, [row](const auto& table) { return table.used(row) != nullptr; });
}

bool canInsert(ListKind kind, int row)
{
    // The last ordinary row is excluded, as nothing could be shifted below it: with 10 rows and 2
    // VFOs, row 6 is the highest allowed.
    return withList(kind,
                    [row](const auto& list) { return list.insertable && row < list.rows - list.vfos - 1; });
}

bool IsLastGroupCall(const DataSet& data, int row)
{
    const ContactData* contact = data.Contacts.used(row);
    const auto isOtherGroupCall = [row](int otherRow, const ContactData& other) {
        return otherRow != row && other.Call_Type == GroupCall;
    };
    return contact && contact->Call_Type == GroupCall && data.Contacts.findUsed(isOtherGroupCall) < 0;
}

bool isVfoRow(ListKind kind, int row)
{
    // Without the test for `vfos`, a row number past the end of a list without VFOs would count as
    // one.
    return withList(kind, [row](const auto& list) { return list.vfos > 0 && row >= list.rows - list.vfos; });
}

bool isMovable(ListKind kind)
{
    return withList(kind, [](const auto& list) { return list.movable; });
}

bool SwapListRecords(DataSet& data, int a, int b, ListKind kind)
{
    if (!isMovable(kind) || isVfoRow(kind, a) || isVfoRow(kind, b))
        return false;
    return withTable(data, kind, [&](auto& table) {
        if (!table.contains(a) || !table.contains(b))
            return false;
        // A copy, because placing the other record in row `a` overwrites this one.
        const auto first = table[a];
        place(table, a, table[b]);
        place(table, b, first);
        SwapRecordRefs(data, a, b, kind);
        return true;
    });
}

} // namespace radio
