/*
 * Works out which memory blocks a read has to fetch, one function for each pass. The later
 * functions decide by bits, flags and numbers in the image, so the blocks marked by the earlier
 * passes must have been read into it first. Most lists are driven by the two tables below;
 * contacts, the address book, prepared messages and the contact database have code of their own
 * because a bitmap alone does not describe them.
 */
#include "link/block_map.h"

#include "model/data_set.h"

namespace radio {
namespace {

using namespace memory;

// Fetched whether in use or not. Each bitmap named in BitmapLists must also stand here, as must
// the flags and indexes that markIndexedLists() reads, or the last pass would judge by data that
// was never fetched. The VFO rows are here so that they do not depend on the channel bitmap.
constexpr std::array FixedRegions{
    Channels[VfoARow],
    Channels[VfoBRow],
    ChannelExtras[VfoARow],
    ChannelExtras[VfoBRow],
    ChannelBitmap,
    RadioIDBitmap,
    ZoneBitmap,
    ZoneHideBitmap,
    ZonePositionsA,
    ZonePositionsB,
    ScanListBitmap,
    GroupListBitmap,
    RoamingChannelBitmap,
    RoamingZoneBitmap,
    CBIndex,
    CBFlags,
    PreSMSIndex.all(),
    PreSMSFlags,
    PreSMSFirst,
    FMVfo,
    FMBitmap,
    FMScanBitmap,
    Tone5CodeBitmap,
    Tone5InfoCodes.all(),
    Tone5UserTones,
    Tone5Settings,
    Tone5PttIDs.all(),
    Tone5DecodeBitmap,
    Tone2CodeBitmap,
    Tone2Settings,
    Tone2DecodeBitmap,
    DtmfSettings,
    DtmfSingleCodes.all(),
    DtmfCodes.all(),
    DtmfDecodeBitmap,
    AlarmSettings,
    AlarmTarget,
    OneKeyArea,
    StateTextBitmap,
    OptionSettings,
    PowerOnTexts,
    PowerOnPassword,
    GpsTemplateText,
    ExtendedSettings,
    AprsSettings,
    AprsComment,
    AprsFilters.all(),
    ZoneBars.all(),
    AutoRepeaterOffsets.all(),
    BasicPrivacyCodes.all(),
    EnhancedPrivacyCodes.all(),
    AESKeys.all(),
    ARC4Keys.all(),
};

// Bit n of the bitmap tells whether slot n of the records is in use.
struct BitmapList {
    Region bitmap;
    Slots records;
    // The default reads `records`, so it must be declared after it.
    int count = records.count;
};

// One bitmap may govern two tables, as for channels and zones. The channel tables give their count
// explicitly, so that only the first ChannelCount rows are tested.
constexpr BitmapList BitmapLists[] = {
    {ChannelBitmap, Channels, ChannelCount},
    {ChannelBitmap, ChannelExtras, ChannelCount},
    {RadioIDBitmap, RadioIDs},
    {ZoneBitmap, ZoneMembers},
    {ZoneBitmap, ZoneNames},
    {ScanListBitmap, ScanLists},
    {GroupListBitmap, GroupLists},
    {RoamingChannelBitmap, RoamingChannels},
    {RoamingZoneBitmap, RoamingZones},
    {FMBitmap, FMChannels},
    {Tone5CodeBitmap, Tone5Codes},
    {Tone5DecodeBitmap, Tone5Decodes},
    {Tone2CodeBitmap, Tone2Codes},
    {Tone2DecodeBitmap, Tone2Decodes},
    {DtmfDecodeBitmap, DtmfDecodes},
};

/// The top bit of a four-byte number says that there is no such thing, as in erased flash.
constexpr bool isAbsent(std::uint32_t number)
{
    return (number & 0x80000000) != 0;
}

void markDatabase(BlockSet& blocks, const MemoryImage& image)
{
    const Address last = image.number({DigitalContactDBHead.start + 4, 4});
    if (isAbsent(last))
        return;
    // `last` is the address of the last used byte, and the banks must be in ascending order. With
    // 100-byte banks at 1000 and 2000 and `last` at 2049, the first is fetched whole and the
    // second for 2049 - 2000 + 1 = 50 bytes.
    for (int bank = 0; bank < DigitalContactDB.count && DigitalContactDB[bank].start <= last; ++bank) {
        const Region used = DigitalContactDB[bank];
        blocks.add({used.start, std::min(used.size, last - used.start + 1)});
    }
}

void markIndexedLists(BlockSet& blocks, const MemoryImage& image)
{
    // The flag belongs to the position in the list, but the record lies in the slot that the index
    // names for that position.
    for (int position = 0; position < AddressBook.count; ++position) {
        if (image.byte(CBFlags.start + position) == UsedFlag)
            blocks.add(AddressBook[image.byte(CBIndex.start + position)]);
    }
    for (int slot = 0; slot < PreSMSIndex.count; ++slot) {
        if (image.byte(PreSMSFlags.start + slot) == UsedFlag)
            blocks.add(PreSMSTexts[image.byte(PreSMSIndex[slot].start + PreSMSTextSlotOffset)]);
    }
    // A contact is decoded from its own slot, whatever its index entry names.
    for (int row = 0; row < Contacts.count; ++row) {
        // The bitmap is inverted: a set bit means free. It is tested first because the index entry
        // of a free row was not fetched.
        if (!image.bit(ContactFreeBitmap, row) && !isAbsent(image.number(ContactIndex[row])))
            blocks.add(Contacts[row]);
    }
}

} // namespace

BlockSet MarkCommBlocks(TransferObjects objects)
{
    BlockSet blocks;
    blocks.add(PasswordBlock);
    // Needed by the second pass, which uses it to choose the entries of the contact index.
    if (objects.otherData)
        blocks.add(ContactFreeBitmap);
    if (objects.contactList)
        blocks.add(DigitalContactDBHead);
    return blocks;
}

BlockSet MarkFixedBlocks(const MemoryImage& image, TransferObjects objects)
{
    BlockSet blocks;
    if (!objects.otherData)
        return blocks;
    for (const Region region : FixedRegions)
        blocks.add(region);
    for (int row = 0; row < ContactIndex.count; ++row) {
        if (!image.bit(ContactFreeBitmap, row))
            blocks.add(ContactIndex[row]);
    }
    return blocks;
}

BlockSet MarkRecordBlocks(const MemoryImage& image, TransferObjects objects)
{
    BlockSet blocks;
    // Comes before the early return, since the contact list can be chosen without the other data.
    if (objects.contactList)
        markDatabase(blocks, image);
    if (!objects.otherData)
        return blocks;

    markIndexedLists(blocks, image);
    // The first radio ID is fetched even if its bit is clear.
    blocks.add(RadioIDs[0]);
    for (const BitmapList& list : BitmapLists) {
        for (int row = 0; row < list.count; ++row) {
            if (image.bit(list.bitmap, row))
                blocks.add(list.records[row]);
        }
    }
    return blocks;
}

} // namespace radio
