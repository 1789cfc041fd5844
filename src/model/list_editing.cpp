#include "model/list_editing.h"

#include "model/reference_upkeep.h"
#include "model/references.h"
#include "model/unique_names.h"

namespace radio {
namespace {

/// The result of `use(table)` for a list whose rows can be empty; false for any other list.
bool withTable(auto& data, ListKind kind, auto use)
{
    switch (kind) {
    case ListKind::Channels:
        return use(data.ChannelDadas);
    case ListKind::RadioIDs:
        return use(data.Person);
    case ListKind::Zones:
        return use(data.Zones);
    case ListKind::ScanLists:
        return use(data.Scans);
    case ListKind::AddressBook:
        return use(data.CBs);
    case ListKind::Contacts:
        return use(data.Contacts);
    case ListKind::RoamingZones:
        return use(data.RomaZones);
    case ListKind::Messages:
        return use(data.PreSMSs);
    case ListKind::FMChannels:
        return use(data.FMDadas);
    case ListKind::GroupLists:
        return use(data.GCall_List);
    case ListKind::ContactDatabase:
        return use(data.RX_Contacts);
    case ListKind::RoamingChannels:
        return use(data.Wander_CHs);
    default:
        return false;
    }
}

/// The records of these lists are told apart by a number, which a pasted record would repeat.
bool refusesPaste(ListKind kind)
{
    using enum ListKind;
    return kind == RadioIDs || kind == AddressBook || kind == Contacts || kind == ContactDatabase;
}

/// Stores a copy, since the record may be another row of the table.
template <typename Record, int Rows>
void place(Table<Record, Rows>& table, int row, Record record)
{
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
        return UpdateZoneRefs(data);
    case ListKind::ScanLists:
        // A pasted list may have been copied while a zone that gave it members was still there.
        return UpdateZoneRefs(data);
    case ListKind::Contacts:
        return UpdateContactRefs(data, row, oldValid, data.Contacts[row].Call_Type);
    case ListKind::FMChannels:
        return UpdateFMRef(data);
    case ListKind::GroupLists:
        return UpdateGCallRefs(data);
    case ListKind::RoamingChannels:
        return UpdateRoamingChannelRefs(data, row);
    default:
        return;
    }
}

void renameUniquely(DataSet& data, ListKind kind, int row)
{
    const auto rename = [&](auto& name) { name = MakeNameUnique(data, kind, name.view(), row); };
    switch (kind) {
    case ListKind::Channels:
        return rename(data.ChannelDadas.edit(row).Name);
    case ListKind::Zones:
        return rename(data.Zones.edit(row).ZoneName);
    case ListKind::ScanLists:
        return rename(data.Scans.edit(row).Name);
    case ListKind::RoamingZones:
        return rename(data.RomaZones.edit(row).Name);
    case ListKind::GroupLists:
        return rename(data.GCall_List.edit(row).G_Name);
    case ListKind::RoamingChannels:
        return rename(data.Wander_CHs.edit(row).WCName);
    default:
        return;
    }
}

/// Deleting a channel leaves the APRS report channels alone. Those that name an empty row from `firstRow` on
/// are cleared, before another channel moves there and sends the reports.
void clearEmptyReportChannels(DataSet& data, int firstRow)
{
    for (std::int16_t& number : data.APRSData.DigiUpChan) {
        const int row = number - 1;
        if (row >= firstRow && row < ChannelCount && !data.ChannelDadas.used(row))
            number = 0;
    }
}

/// Frees `row` by moving it and the rows below it down, over the last row, which is empty.
void shiftDown(DataSet& data, auto& table, Target list, int row)
{
    const int last = rowCount(data, list) - 1;
    remapReferences(data, list,
                    [&](int named) { return named >= row && table.used(named) ? named + 1 : named; });
    for (int to = last; to > row; --to)
        place(table, to, table[to - 1]);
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
    return List_Delete(data, kind, row);
}

bool ListClipboard::List_Paste(DataSet& data, ListKind kind, int row) const
{
    if (!ListEditFull(kind) || refusesPaste(kind))
        return false;
    return withTable(data, kind, [&]<typename Record, int Rows>(Table<Record, Rows>& table) {
        auto record = std::any_cast<Record>(m_records[static_cast<int>(kind)]);
        const bool intoVfo = isVfoRow(kind, row);
        if (intoVfo && !isUsed(record))
            return false;
        if constexpr (std::is_same_v<Record, CHData>) {
            if (intoVfo)
                record.Name = table[row].Name;
        }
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
    if (kind == ListKind::Channels) {
        List_Delete(data, kind, ChannelCount - 1);
        clearEmptyReportChannels(data, row + 1);
        shiftDown(data, data.ChannelDadas, Target::Channels, row);
    } else {
        List_Delete(data, kind, data.Wander_CHs.size() - 1);
        shiftDown(data, data.Wander_CHs, Target::RoamingChannels, row);
    }
    List_Paste(data, kind, row);
    return true;
}

bool List_Delete(DataSet& data, ListKind kind, int row)
{
    return canDelete(data, kind, row) && withTable(data, kind, [&](auto& table) {
               updateReferences(data, kind, row, std::exchange(table.edit(row).Valid, 0));
               return true;
           });
}

bool canDelete(const DataSet& data, ListKind kind, int row)
{
    if (isVfoRow(kind, row) || (kind == ListKind::Contacts && IsLastGroupCall(data, row)))
        return false;
    return withTable(data, kind, [row](const auto& table) { return table.used(row) != nullptr; });
}

bool canInsert(ListKind kind, int row)
{
    return (kind == ListKind::Channels && row < ChannelCount - 1) ||
           (kind == ListKind::RoamingChannels && row < decltype(DataSet::Wander_CHs)::size() - 1);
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
    return (kind == ListKind::Channels && row >= VfoARow) ||
           (kind == ListKind::FMChannels && row >= FMVfoRow);
}

bool isMovable(ListKind kind)
{
    using enum ListKind;
    return kind == Channels || kind == Zones || kind == ScanLists || kind == Contacts ||
           kind == RoamingZones || kind == Messages || kind == RoamingChannels;
}

bool SwapListRecords(DataSet& data, int a, int b, ListKind kind)
{
    if (!isMovable(kind) || isVfoRow(kind, a) || isVfoRow(kind, b))
        return false;
    return withTable(data, kind, [&](auto& table) {
        if (!table.contains(a) || !table.contains(b))
            return false;
        const auto first = table[a];
        place(table, a, table[b]);
        place(table, b, first);
        SwapRecordRefs(data, a, b, kind);
        return true;
    });
}

} // namespace radio
