/*
 * Keeps the radio's memory as pages that are allocated on their first write, and copies byte
 * ranges in and out across page borders. Reads fill whatever has no page with zeros, so callers
 * need not know what was written. The hex dump goes through the same byte access and hides secret
 * addresses.
 */
#include "codec/memory_image.h"

#include "platform/numbers.h"

namespace radio {

std::uint32_t MemoryImage::number(Region region) const
{
    std::uint32_t value = 0;
    // Runs from the highest byte down, so 34h 12h gives 1234h. Counting to 1 and subtracting
    // inside keeps the unsigned index from wrapping below zero.
    for (Address i = region.size; i > 0; --i)
        value = value << 8 | byte(region.start + i - 1);
    return value;
}

void MemoryImage::read(Address address, std::span<std::uint8_t> bytes) const
{
    // Unwritten pages and addresses past the end are skipped below and keep this zero.
    std::ranges::fill(bytes, 0);
    while (!bytes.empty() && address < ImageSize) {
        // Stops at the page border: 16 bytes from 1FF8h are copied as 8 and 8.
        const std::size_t count = std::min<std::size_t>(bytes.size(), PageSize - address % PageSize);
        if (const Page& page = m_pages[address / PageSize]; !page.empty())
            std::copy_n(page.begin() + address % PageSize, count, bytes.begin());
        bytes = bytes.subspan(count);
        address += count;
    }
}

Block MemoryImage::block(Address address) const
{
    Block bytes;
    read(address, bytes);
    return bytes;
}

void MemoryImage::write(Address address, std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty() && address < ImageSize) {
        const std::size_t count = std::min<std::size_t>(bytes.size(), PageSize - address % PageSize);
        Page& page = m_pages[address / PageSize];
        // Fills a new page with zeros; a page that already exists keeps its bytes.
        page.resize(PageSize);
        std::copy_n(bytes.begin(), count, page.begin() + address % PageSize);
        bytes = bytes.subspan(count);
        address += count;
    }
}

QString HexDumpCommData(const MemoryImage& image, Region region)
{
    QString dump;
    for (Address address = region.start; address < region.end(); ++address) {
        if (address != region.start)
            dump += address % BlockSize == 0 ? "\r\n" : " ";
        // Lines break at block addresses, so a region that starts inside a block has a shorter
        // first line.
        dump += memory::isSecret(address) ? "**" : ByteToHexStr(image.byte(address));
    }
    return dump;
}

} // namespace radio
