#pragma once

#include "codec/codec.h"

#include <functional>
#include <vector>

namespace radio::codec {

/// An entry of the indexes through which the radio finds a contact by its ID.
struct SortEntry {
    std::int64_t key = 0; // sortKey()
    std::uint32_t reference = 0; // the contact's row, or the packed offset of a database record

    bool operator==(const SortEntry&) const = default;
};

/// Twice the ID's decimal digits read as hexadecimal, plus 1 for a group call.
std::int64_t sortKey(const ContactData& contact);

/// In row order, with the row as the reference.
struct ContactKeys {
    std::vector<SortEntry> contacts; // without those that `database` has too
    std::vector<SortEntry> database;
};

/// Moves the used rows of the address book and of the chosen contact lists to the front, as the radio needs
/// them. References follow their contacts.
ContactKeys ArrangeContactData(DataSet& data, TransferObjects objects);

/// Sorts by key, leaving equal keys in the order of a selection sort: one that exchanges each position in
/// turn with the earliest smallest key from there on. Calls `reached(position)` as it goes.
void sortInSelectionOrder(std::vector<SortEntry>& entries, const std::function<void(int)>& reached = {});

} // namespace radio::codec
