#include "link/block_map.h"

#include "model/defaults.h"
#include "support/data_builders.h"
#include "support/filled_rows.h"
#include "support/printers.h"
#include "support/scripted_messenger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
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

/// The runs of blocks, each as "start+length" with the start in hexadecimal.
QString runs(const Addresses& blocks)
{
    QStringList runs;
    for (auto block = blocks.begin(); block != blocks.end();) {
        const Address start = *block;
        Address end = start;
        for (; block != blocks.end() && *block == end; ++block)
            end += BlockSize;
        runs << QString::number(start, 16).toUpper() + u'+' + QString::number(end - start);
    }
    return runs.join(u' ');
}

/// What a read of the radio fetches, pass by pass, each pass knowing only what the passes before it fetched.
struct Read {
    MemoryImage image;
    Addresses fetched;
};

Read readAsTheLinkDoes(const MemoryImage& radio, TransferObjects objects)
{
    Read read;
    const auto fetch = [&](const BlockSet& blocks) {
        for (const Address address : addresses(blocks)) {
            read.image.write(address, radio.block(address));
            read.fetched.insert(address);
        }
    };
    fetch(MarkCommBlocks(objects));
    fetch(MarkFixedBlocks(read.image, objects));
    fetch(MarkRecordBlocks(read.image, objects));
    return read;
}

/// Whether a read has no use for a block that a write sends: the sorted indexes, by which the radio finds a
/// contact; the 00h bytes that a write sends behind the message flags, and behind the database's last byte
/// where they fill its last record's window; and index entries of contacts that the free bitmap holds free,
/// which a read takes as free whatever they say.
bool isLeftUnread(const MemoryImage& radio, Address block)
{
    using namespace memory;
    const Region databaseIndex{DigitalContactSortIndex.base,
                               DigitalContactSortIndex[DigitalContactSortIndex.count - 1].end() -
                                   DigitalContactSortIndex.base};
    const Region behindFlags{PreSMSFlags.end(), PreSMSFirst.start - PreSMSFlags.end()};
    const bool isBehindDatabase = block >= DigitalContactDB.base &&
                                  block > radio.number({DigitalContactDBHead.start + 4, 4}) &&
                                  radio.block(block) == Block{};
    if (databaseIndex.contains(block) || ContactSortIndex.all().contains(block) || isBehindDatabase ||
        (behindFlags.contains(block) && behindFlags.contains(block + BlockSize - 1)))
        return true;
    if (!ContactIndex.all().contains(block))
        return false;
    const int first = static_cast<int>((block - ContactIndex.base) / ContactIndex.size);
    for (int row = first; row < first + static_cast<int>(BlockSize / ContactIndex.size); ++row) {
        if (!radio.bit(ContactFreeBitmap, row))
            return false;
    }
    return true;
}

/// The blocks that a write of the image sends and the read does not fetch, but those it has no use for.
Addresses unfetched(const MemoryImage& radio, const Read& read)
{
    Addresses missed = addresses(radio.marked());
    std::erase_if(missed,
                  [&](Address block) { return read.fetched.contains(block) || isLeftUnread(radio, block); });
    return missed;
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
constexpr TransferObjects Both{.contactList = true, .otherData = true};

/// A region that a pass fetches whatever the lists hold, named by its list where it belongs to one.
struct Part {
    std::optional<ListKind> list; // none: a setting's, or a decode table's
    const char* name;
    Region region;
};

QString partName(const Part& part)
{
    const QString region = runs(covering({part.region}));
    if (!part.list)
        return QString("%1 (%2)").arg(part.name, region);
    return QString("%1, %2 (%3)")
        .arg(withList(*part.list, [](const auto& list) { return test::listName(list); }), part.name, region);
}

/// Fails, naming the part, for each part of which the pass leaves a block out, and, naming the blocks, for
/// those that it fetches beyond the parts.
void expectParts(const BlockSet& pass, const std::vector<Part>& parts)
{
    const Addresses fetched = addresses(pass);
    Addresses named;
    for (const Part& part : parts) {
        Addresses left;
        for (const Address block : covering({part.region})) {
            named.insert(block);
            if (!fetched.contains(block))
                left.insert(block);
        }
        EXPECT_EQ(runs(left), QString()) << qPrintable(partName(part)) << ": the pass does not fetch these";
    }
    Addresses beyond;
    std::ranges::set_difference(fetched, named, std::inserter(beyond, beyond.end()));
    EXPECT_EQ(runs(beyond), QString()) << "the pass fetches these, which no part here names";
}

/// What the first pass fetches of each object, whatever the image holds.
const std::vector<Part> FirstPassParts{
    {std::nullopt, "password block", {0x2FA0020, 16}},
    {ListKind::Contacts, "free bitmap", {0x2640000, 1250}},
    {ListKind::ContactDatabase, "head", {0x4840000, 8}},
};

/// What the second pass fetches of the other data, for sparseImage(), whose contacts 0, 2, 3 and 1001 are in
/// use.
const std::vector<Part> SecondPassParts{
    {ListKind::Channels, "VFO rows", {0xFC0800, 128}},
    {ListKind::Channels, "VFO rows' second halves", {0xFC2800, 128}},
    {ListKind::Channels, "bitmap", {0x24C1500, 512}},
    {ListKind::RadioIDs, "bitmap", {0x24C1320, 32}},
    {ListKind::Zones, "bitmap", {0x24C1300, 32}},
    {ListKind::Zones, "hidden zones' bitmap", {0x24C1360, 32}},
    {ListKind::Zones, "side A's channel positions", {0x2500100, 512}},
    {ListKind::Zones, "side B's channel positions", {0x2500300, 512}},
    {ListKind::ScanLists, "bitmap", {0x24C1340, 32}},
    {ListKind::AddressBook, "slot of each position", {0x2900000, 128}},
    {ListKind::AddressBook, "flags", {0x2900100, 128}},
    {ListKind::Contacts, "index entries of contacts 0 to 3", {0x2600000, 16}},
    {ListKind::Contacts, "index entry of contact 1001", {0x2600FA4, 4}},
    {ListKind::RoamingZones, "bitmap", {0x1042080, 8}},
    {ListKind::AESKeys, "keys", {0x25C1000, 16384}},
    {ListKind::PositionZones, "zones", {0x2504000, 1024}},
    {ListKind::ARC4Keys, "keys", {0x25C5000, 4080}},
    {ListKind::Messages, "index", {0x1640000, 1600}},
    {ListKind::Messages, "flags", {0x1640800, 100}},
    {ListKind::Messages, "first message", {0x1640880, 1}},
    {ListKind::FMChannels, "VFO", {0x2480200, 4}},
    {ListKind::FMChannels, "bitmap", {0x2480210, 16}},
    {ListKind::FMChannels, "scan bitmap", {0x2480220, 16}},
    {ListKind::GroupLists, "bitmap", {0x25C0B10, 32}},
    {ListKind::EncryptionCodes, "basic codes", {0x24C1700, 64}},
    {ListKind::EncryptionCodes, "enhanced codes", {0x24C1800, 1280}},
    {ListKind::AutoRepeaterOffsets, "offsets", {0x24C2000, 1000}},
    {ListKind::RoamingChannels, "bitmap", {0x1042000, 32}},
    {std::nullopt, "5-tone codes' bitmap", {0x24C0C80, 16}},
    {std::nullopt, "5-tone information codes", {0x24C0D00, 512}},
    {std::nullopt, "5-tone user tones", {0x24C1000, 32}},
    {std::nullopt, "5-tone settings", {0x24C1020, 32}},
    {std::nullopt, "5-tone PTT IDs", {0x24C1040, 64}},
    {std::nullopt, "5-tone decodes' bitmap", {0x24C2630, 32}},
    {std::nullopt, "2-tone codes' bitmap", {0x24C1280, 16}},
    {std::nullopt, "2-tone settings", {0x24C1290, 16}},
    {std::nullopt, "2-tone decodes' bitmap", {0x24C2600, 16}},
    {std::nullopt, "DTMF settings", {0x24C1080, 16}},
    {std::nullopt, "DTMF PTT IDs, kill and stun codes", {0x24C1090, 64}},
    {std::nullopt, "DTMF codes", {0x2500500, 256}},
    {std::nullopt, "DTMF decodes' bitmap", {0x24C2610, 32}},
    {std::nullopt, "alarm settings", {0x24C1400, 32}},
    {std::nullopt, "alarm target", {0x24C1440, 48}},
    {std::nullopt, "one-touch calls, status texts and hot keys", {0x25C0000, 2144}},
    {std::nullopt, "status texts' bitmap", {0x25C0B00, 4}},
    {std::nullopt, "optional settings", {0x2500000, 224}},
    {std::nullopt, "power-on texts", {0x2500600, 32}},
    {std::nullopt, "power-on password", {0x2500620, 16}},
    {std::nullopt, "GPS template text", {0x2501280, 48}},
    {std::nullopt, "extended settings", {0x2501400, 48}},
    {std::nullopt, "APRS settings", {0x2501000, 256}},
    {std::nullopt, "APRS comment", {0x2501200, 64}},
    {std::nullopt, "APRS filters", {0x2501800, 256}},
};

// A read finds a list's records through its bitmap or index, and a VFO where no bitmap marks it, so each
// described list has a part in the first two passes.
TEST(BlockMap, FirstPassesHoldHeadersSettingsAndBitmaps)
{
    {
        SCOPED_TRACE("first pass, other data");
        expectParts(MarkCommBlocks(OtherData), {FirstPassParts[0], FirstPassParts[1]});
    }
    {
        SCOPED_TRACE("first pass, the digital contact database");
        expectParts(MarkCommBlocks(Database), {FirstPassParts[0], FirstPassParts[2]});
    }
    EXPECT_EQ(MarkFixedBlocks(sparseImage(), Database).count(), 0);
    {
        SCOPED_TRACE("second pass, other data");
        expectParts(MarkFixedBlocks(sparseImage(), OtherData), SecondPassParts);
    }
    forEachList([](const auto& list) {
        const auto isItsPart = [&](const Part& part) { return part.list == list.kind; };
        EXPECT_TRUE(std::ranges::any_of(FirstPassParts, isItsPart) ||
                    std::ranges::any_of(SecondPassParts, isItsPart))
            << qPrintable(test::listName(list)) << ": no part of the first two passes belongs to it";
    });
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

TEST(BlockMap, AReadFetchesAllThatAWriteSendsOfFullLists)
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
    test::ScriptedMessenger messenger;
    const MemoryImage radio = SetCommDataByAll(data, {.objects = Both, .messenger = messenger}).value();

    EXPECT_EQ(runs(unfetched(radio, readAsTheLinkDoes(radio, Both))), QString());
}

// A list or a setting that a write sends and a read does not fetch is lost on the way back from the radio,
// though its codec decodes it from the whole image. The read here sees only the blocks that its passes fetch,
// and what it gives is held to what the whole image gives, which the codec's own guards hold to what was
// filled.
class ReadGuard : public testing::Test {
protected:
    /// What a read gives of the blocks that it fetches, and of the whole image.
    struct Reads {
        DataSet fetched;
        DataSet whole;
    };

    /// Takes what a write of `data` sends as sent already: a later write that sends a block the same is not
    /// asked to have it fetched again.
    void sendFirst(DataSet data)
    {
        m_sentFirst = SetCommDataByAll(data, context).value();
        m_blocksSentFirst = addresses(m_sentFirst.marked());
    }

    /// Writes `data`, reads it into `before` and fails, naming `place`, for each block that the write sends
    /// and the read does not fetch; none when the write or a read fails, which says so.
    std::optional<Reads> writeAndRead(DataSet& data, const DataSet& before, const QString& place)
    {
        const std::optional<MemoryImage> radio = SetCommDataByAll(data, context);
        if (!radio) {
            ADD_FAILURE() << qPrintable(place)
                          << ": a write fails: " << qPrintable(messenger.told.join(u' '));
            return std::nullopt;
        }
        const Read read = readAsTheLinkDoes(*radio, Both);
        Addresses missed = unfetched(*radio, read);
        std::erase_if(missed, [&](Address block) {
            return m_blocksSentFirst.contains(block) && m_sentFirst.block(block) == radio->block(block);
        });
        EXPECT_EQ(runs(missed), QString())
            << qPrintable(place) << ": a read does not fetch these blocks of a write";
        std::optional<DataSet> fetched = GetAllFromCommData(read.image, 0, before, context);
        std::optional<DataSet> whole = GetAllFromCommData(*radio, 0, before, context);
        if (!fetched || !whole) {
            ADD_FAILURE() << qPrintable(place) << ": a read fails: " << qPrintable(messenger.told.join(u' '));
            return std::nullopt;
        }
        return Reads{std::move(*fetched), std::move(*whole)};
    }

    test::ScriptedMessenger messenger;
    const CodecContext context{.objects = Both, .messenger = messenger};

private:
    MemoryImage m_sentFirst;
    Addresses m_blocksSentFirst;
};

// Each list gets one row with every field set, and its first VFO row too. A list is asked only for the blocks
// that its row changes; the settings' guard asks for the rest.
TEST_F(ReadGuard, AReadFetchesTheRowOfEachListThatAWriteSends)
{
    const DataSet referenced = test::referencedRows();
    sendFirst(referenced);
    test::forEachFilledRow(referenced, [&](const auto& list, int row, const QString& place, DataSet& data) {
        const std::optional<Reads> read = writeAndRead(data, referenced, place);
        if (!read)
            return;
        for (const test::LeafDifference& leaf :
             test::differingLeaves((read->whole.*list.table)[row], (read->fetched.*list.table)[row]))
            ADD_FAILURE() << qPrintable(place) << ", " << qPrintable(leaf.field) << ": the whole image gives "
                          << qPrintable(leaf.filled) << ", the blocks that a read fetches "
                          << qPrintable(leaf.read);
    });
}

// One image holds every leaf of the settings set, and so every entry of their arrays in use.
TEST_F(ReadGuard, AReadFetchesEverySettingThatAWriteSends)
{
    DataSet data = newDataSet();
    for (const test::Leaf& leaf : test::SettingsLeaves(data).list.leaves)
        leaf.fill();
    const DataSet filled = data;
    std::optional<Reads> read = writeAndRead(data, filled, "Every setting set, in a new data set");
    ASSERT_TRUE(read);
    const test::SettingsLeaves fetched(read->fetched);
    const test::SettingsLeaves whole(read->whole);
    QStringList differing;
    for (std::size_t leaf = 0; leaf < whole.list.leaves.size(); ++leaf) {
        const QString& name = whole.names.at(whole.list.leaves[leaf].address);
        if (fetched.list.leaves[leaf].value() != whole.list.leaves[leaf].value() &&
            (differing.isEmpty() || !test::isSameArray(differing.back(), name)))
            differing << name;
    }
    EXPECT_EQ(differing, QStringList())
        << "these settings do not come back from the blocks that a read fetches";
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
