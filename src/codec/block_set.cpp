/*
 * Keeps one bit per block in 64-bit words, which add() sets, next() searches and count() sums up.
 */
#include "codec/block_set.h"

#include <bit>

namespace radio {
namespace {

constexpr Address WordBits = 64;

} // namespace

void BlockSet::add(Region region)
{
    if (region.size == 0 || region.start >= ImageSize)
        return;
    // The size is cut to the image before it is added, so the sum cannot overflow. Two bytes from
    // 0x1F touch blocks 1 and 2.
    const Address last = (region.start + std::min(region.size, ImageSize - region.start) - 1) / BlockSize;
    if (last / WordBits >= m_words.size())
        m_words.resize(last / WordBits + 1);
    for (Address block = region.start / BlockSize; block <= last; ++block)
        m_words[block / WordBits] |= std::uint64_t{1} << block % WordBits;
}

std::optional<Address> BlockSet::next(Address from) const
{
    // Rounds up: from 0x11 the search starts at block 2, since block 1 begins earlier.
    Address block = from / BlockSize + (from % BlockSize != 0);
    while (block / WordBits < m_words.size()) {
        if (const std::uint64_t rest = m_words[block / WordBits] >> block % WordBits)
            return (block + std::countr_zero(rest)) * BlockSize;
        // Goes on to the first bit of the next word: from block 70 to 128.
        block += WordBits - block % WordBits;
    }
    return std::nullopt;
}

int BlockSet::count() const
{
    int count = 0;
    for (const std::uint64_t word : m_words)
        count += std::popcount(word);
    return count;
}

} // namespace radio
