#include "codec/contact_arrangement.h"

#include "codec/slot.h"
#include "model/references.h"

#include <QSet>

#include <numeric>

namespace radio::codec {
namespace {

/// Closes the gaps by exchanging whole records, and calls `moved(from, to)` for each used one that moves.
void compact(auto& table, auto moved)
{
    int gap = 0;
    for (int row = 0; row < table.size(); ++row) {
        if (!table.used(row))
            continue;
        if (row != gap) {
            std::swap(table.edit(gap), table.edit(row));
            table.edit(gap).ID = gap + 1;
            table.edit(row).ID = row + 1;
            moved(row, gap);
        }
        ++gap;
    }
}

void compact(auto& table)
{
    compact(table, [](int, int) {});
}

void compactContacts(DataSet& data)
{
    QHash<int, int> newRows;
    compact(data.Contacts, [&](int from, int to) { newRows.insert(from, to); });
    if (!newRows.isEmpty())
        remapReferences(data, Target::Contacts, [&](int row) { return newRows.value(row, row); });
}

std::vector<SortEntry> sortKeys(const auto& contacts)
{
    std::vector<SortEntry> entries;
    contacts.forEachUsed([&](int row, const ContactData& contact) {
        entries.push_back({sortKey(contact), static_cast<std::uint32_t>(row)});
    });
    return entries;
}

void dropKeysOfDatabase(ContactKeys& keys)
{
    QSet<std::int64_t> kept;
    for (const SortEntry& entry : keys.contacts)
        kept.insert(entry.key);
    for (const SortEntry& entry : keys.database)
        kept.remove(entry.key);
    std::erase_if(keys.contacts, [&](const SortEntry& entry) { return !kept.contains(entry.key); });
}

} // namespace

std::int64_t sortKey(const ContactData& contact)
{
    return 2 * toBcd(contact.Code) + contact.Call_Type % 2;
}

ContactKeys ArrangeContactData(DataSet& data, TransferObjects objects)
{
    ContactKeys keys;
    if (objects.otherData) {
        compactContacts(data);
        keys.contacts = sortKeys(data.Contacts);
    }
    if (objects.contactList) {
        compact(data.RX_Contacts);
        keys.database = sortKeys(data.RX_Contacts);
        dropKeysOfDatabase(keys);
    }
    compact(data.CBs);
    return keys;
}

// An exchange only ever displaces a larger key. So the entries of one key are selected in the order in which
// they stand when their turn comes, and it is enough to follow where the displaced ones go.
void sortInSelectionOrder(std::vector<SortEntry>& entries, const std::function<void(int)>& reached)
{
    const int count = static_cast<int>(entries.size());
    std::vector<int> positionOf(count); // by entry, numbered as they stood at the start
    std::iota(positionOf.begin(), positionOf.end(), 0);
    std::vector<int> entryAt = positionOf;

    std::vector<std::pair<std::int64_t, int>> order(count); // key and entry
    for (int entry = 0; entry < count; ++entry)
        order[entry] = {entries[entry].key, entry};
    std::ranges::sort(order);

    std::vector<SortEntry> sorted(count);
    for (int position = 0, endOfKey = 0; position < count; ++position) {
        if (reached)
            reached(position);
        if (position == endOfKey) {
            while (endOfKey < count && order[endOfKey].first == order[position].first)
                ++endOfKey;
            std::ranges::sort(order.begin() + position, order.begin() + endOfKey, {},
                              [&](const auto& equal) { return positionOf[equal.second]; });
        }
        const int selected = order[position].second;
        const int displaced = entryAt[position];
        positionOf[displaced] = positionOf[selected];
        entryAt[positionOf[displaced]] = displaced;
        sorted[position] = entries[selected];
    }
    entries = std::move(sorted);
}

} // namespace radio::codec
