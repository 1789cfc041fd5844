#include "link/block_map.h"

#include "support/data_builders.h"
#include "support/scripted_messenger.h"

#include <gtest/gtest.h>

#include <set>

namespace radio {
namespace {

using Addresses = std::set<Address>;

Addresses addresses(const BlockSet& blocks)
{
    Addresses all;
    for (auto address = blocks.next(0); address; address = blocks.next(*address + 16))
        all.insert(*address);
    return all;
}

Addresses covering(std::initializer_list<Region> regions)
{
    Addresses all;
    for (const Region region : regions) {
        for (Address address = region.start / 16 * 16; address < region.end(); address += 16)
            all.insert(address);
    }
    return all;
}

void put(MemoryImage& image, Address address, const std::vector<std::uint8_t>& bytes)
{
    image.write(address, bytes);
}

/// Contacts 0, 2, 3 and 1001 are marked as used, but the index entry of 3 is erased. No other list has a
/// record.
MemoryImage sparseImage()
{
    MemoryImage image;
    put(image, 0x2640000, std::vector<std::uint8_t>(1250, 0xFF));
    put(image, 0x2640000, {0b11110010});
    put(image, 0x2640000 + 125, {0b11111101});
    put(image, 0x2600000, {9, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    put(image, 0x2900100, std::vector<std::uint8_t>(128, 0xFF));
    put(image, 0x1640800, std::vector<std::uint8_t>(100, 0xFF));
    return image;
}

constexpr TransferObjects OtherData{.contactList = false, .otherData = true};
constexpr TransferObjects Database{.contactList = true, .otherData = false};

TEST(BlockMap, FirstPassesHoldHeadersSettingsAndBitmaps)
{
    EXPECT_EQ(addresses(MarkCommBlocks(OtherData)), covering({{0x2FA0020, 16}, {0x2640000, 1250}}));
    EXPECT_EQ(addresses(MarkCommBlocks(Database)), (Addresses{0x2FA0020, 0x4840000}));
    EXPECT_EQ(MarkFixedBlocks(sparseImage(), Database).count(), 0);
    EXPECT_EQ(addresses(MarkFixedBlocks(sparseImage(), OtherData)),
              covering({{0xFC0800, 128},   {0xFC2800, 128},   {0x2900000, 128},  {0x2900100, 128},
                        {0x2600000, 16},   {0x2600FA4, 4},    {0x1640000, 1600}, {0x1640800, 100},
                        {0x1640880, 1},    {0x2480200, 48},   {0x24C0C80, 16},   {0x24C0D00, 512},
                        {0x24C1000, 208},  {0x24C2600, 80},   {0x1042000, 32},   {0x1042080, 8},
                        {0x24C1280, 32},   {0x24C1300, 128},  {0x24C1400, 32},   {0x24C1440, 48},
                        {0x24C1700, 64},   {0x24C1800, 1280}, {0x24C1500, 512},  {0x24C2000, 1000},
                        {0x2500000, 224},  {0x2500100, 1280}, {0x2500600, 48},   {0x2501000, 256},
                        {0x2501200, 64},   {0x2501280, 48},   {0x2501400, 48},   {0x2501800, 256},
                        {0x2504000, 1024}, {0x25C0000, 2144}, {0x25C5000, 4080}, {0x25C0B00, 48},
                        {0x25C1000, 16384}}));
}

TEST(BlockMap, LastPassHoldsTheRecordsInUse)
{
    MemoryImage image = sparseImage();
    put(image, 0x2900100 + 5, {0});
    put(image, 0x2900000 + 5, {7});
    put(image, 0x1640800 + 2, {0});
    put(image, 0x1640000 + 2 * 16 + 3, {9});
    for (const Address bitmap : {0x2480210, 0x24C0C80, 0x24C2630, 0x24C1280, 0x24C2600, 0x24C2610, 0x24C1300,
                                 0x24C1320, 0x25C0B10, 0x1042000, 0x1042080})
        put(image, bitmap + 1, {0b10}); // record 9
    put(image, 0x24C1340 + 2, {0b10}); // scan list 17
    put(image, 0x24C1500 + 499, {0x80, 0xFF}); // the last channel, and bits beyond it

    EXPECT_EQ(
        addresses(MarkRecordBlocks(image, OtherData)),
        covering({{0x2680000, 100}, {0x26800C8, 100}, {0x26C0064, 100}, {0x29400A8, 24},  {0x2180100, 256},
                  {0x2480024, 4},   {0x24C0120, 32},  {0x24C5120, 32},  {0x24C1190, 16},  {0x24C2520, 32},
                  {0x24C3120, 32},  {0x1001200, 512}, {0x2540120, 32},  {0x2580000, 32},  {0x2580120, 32},
                  {0x2981200, 292}, {0x1040120, 32},  {0x1043480, 128}, {0x10C0200, 182}, {0xFC07C0, 64},
                  {0xFC27C0, 64}}));
}

TEST(BlockMap, AReadFetchesAllThatAWriteSendsButTheSortIndexes)
{
    DataSet data = test::fullDataSet();
    test::fillContactDatabase(data, 2500);
    const auto useAll = [](auto& table) { table.editAll([](int, auto& entry) { entry.Valid = 1; }); };
    useAll(data.CBs);
    useAll(data.FMDadas);
    useAll(data.DTMF_Decodes);
    useAll(data.Tone2_Decodes);
    useAll(data.Tone5_Decodes);
    data.Head.Tone2Data.Inf.back().Valid = data.Head.Tone5Data.Info.back().Valid = 1;
    constexpr TransferObjects Both{.contactList = true, .otherData = true};
    test::ScriptedMessenger messenger;
    const MemoryImage radio = SetCommDataByAll(data, {.objects = Both, .messenger = messenger}).value();

    // Each pass knows only what the passes before it fetched.
    MemoryImage fetched;
    const auto fetch = [&](const BlockSet& blocks) {
        for (const Address address : addresses(blocks))
            fetched.write(address, radio.block(address));
    };
    fetch(MarkCommBlocks(Both));
    fetch(MarkFixedBlocks(fetched, Both));
    fetch(MarkRecordBlocks(fetched, Both));

    Addresses missed = addresses(radio.marked());
    std::erase_if(missed, [&](Address address) {
        const bool isSortIndex = address >= 0x4000000 && address < 0x4840000;
        return isSortIndex || fetched.block(address) == radio.block(address);
    });
    EXPECT_EQ(missed, Addresses{});
}

TEST(BlockMap, DatabaseIsReadUpToItsEndAddressWithinTheImage)
{
    const auto blocksFor = [](const std::vector<std::uint8_t>& end) {
        MemoryImage image;
        put(image, 0x4840004, end);
        return MarkRecordBlocks(image, Database);
    };
    EXPECT_EQ(addresses(blocksFor({0x20, 0x00, 0x54, 0x05})),
              covering({{0x5500000, 100000}, {0x5540000, 33}}));
    EXPECT_EQ(blocksFor({0xFF, 0xFF, 0xFF, 0xFF}).count(), 0);
    EXPECT_EQ(blocksFor({0, 0, 0, 0}).count(), 0);
    EXPECT_EQ(blocksFor({0xFF, 0xFF, 0xFF, 0x7F}).count(), 172 * 6250);
}

} // namespace
} // namespace radio
