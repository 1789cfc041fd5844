#pragma once

#include "codec/block_set.h"
#include "codec/memory_map.h"

#include <QString>

#include <span>
#include <vector>

namespace radio {

using Block = std::array<std::uint8_t, BlockSize>;

/// The radio's memory as bytes by radio address. It takes memory only for what was written; everything else,
/// also beyond its end, reads as 00h.
class MemoryImage {
public:
    std::uint8_t byte(Address address) const
    {
        if (address >= ImageSize)
            return 0;
        const Page& page = m_pages[address / PageSize];
        return page.empty() ? 0 : page[address % PageSize];
    }

    /// Bit n of a bitmap.
    bool bit(Region bitmap, int n) const { return byte(bitmap.start + n / 8) >> n % 8 & 1; }

    /// An unsigned little-endian number of one to four bytes.
    std::uint32_t number(Region region) const;

    void read(Address address, std::span<std::uint8_t> bytes) const;
    Block block(Address address) const;

    /// Bytes that would lie beyond the end of the image are left out.
    void write(Address address, std::span<const std::uint8_t> bytes);

    /// Notes that a write has to send the blocks of this region.
    void mark(Region region) { m_marked.add(region); }
    const BlockSet& marked() const { return m_marked; }

private:
    static constexpr Address PageSize = 0x2000;
    using Page = std::vector<std::uint8_t>; // empty until written

    std::vector<Page> m_pages = std::vector<Page>(ImageSize / PageSize);
    BlockSet m_marked;
};

/// The bytes as hexadecimal pairs, a line for each block, with "**" for those of passwords and keys.
QString HexDumpCommData(const MemoryImage& image, Region region);

} // namespace radio
