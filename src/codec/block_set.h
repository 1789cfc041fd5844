#pragma once

#include "codec/memory_map.h"

#include <optional>
#include <vector>

namespace radio {

/// A set of the image's 16-byte blocks, each named by its first address. Walking through it with next() costs
/// one sweep over a bit per block in all.
class BlockSet {
public:
    /// Adds every block that the region touches, as far as it lies in the image.
    void add(Region region);

    /// The first block of the set that starts at `from` or later.
    std::optional<Address> next(Address from) const;

    int count() const;

private:
    std::vector<std::uint64_t> m_words; // a bit per block, up to the last one added
};

} // namespace radio
