#pragma once

#include "model/list_records.h"

#include <vector>

namespace radio {

/// Writes the rows to the front of a record's member array and marks the other slots unused. Returns their
/// count.
std::int16_t fillSlots(auto& array, const std::vector<int>& rows)
{
    const auto filled = firstSlots(array, static_cast<int>(rows.size()));
    array.fill(NoMember);
    std::copy_n(rows.begin(), filled.size(), filled.begin());
    return static_cast<std::int16_t>(filled.size());
}

} // namespace radio
