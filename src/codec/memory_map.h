#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

// Where everything lies in the radio's memory. docs/memory-map.md shows the same as one table.

namespace radio {

using Address = std::uint32_t;

inline constexpr Address ImageSize = 0x8000000;

/// The radio is read and written in blocks of this many bytes, each at a multiple of it.
inline constexpr Address BlockSize = 16;

/// Large lists use only the start of each bank of the radio's flash.
inline constexpr Address BankSize = 0x40000;

struct Region {
    Address start = 0;
    Address size = 0;

    constexpr Address end() const { return start + size; }
    constexpr bool contains(Address address) const { return address >= start && address < end(); }
    constexpr bool operator==(const Region&) const = default;
};

/// Numbered records of one size.
struct Slots {
    Address base = 0;
    int count = 0;
    Address size = 0; // the bytes of a slot that travel
    Address stride = size;
    int perBank = 0; // 0 = all in one run

    /// Also for a number beyond `count`, which an index byte of the radio can name.
    constexpr Region operator[](int slot) const
    {
        if (perBank == 0)
            return {base + slot * stride, size};
        return {base + slot / perBank * BankSize + slot % perBank * stride, size};
    }

    /// All slots of a list that lies in one run.
    constexpr Region all() const { return {base, count * stride}; }
};

namespace memory {

// In a bitmap, record n owns bit n mod 8 of byte n div 8. A set bit means "used" unless the name says
// otherwise.

inline constexpr Slots Channels{0x800000, 4002, 64, 64, 128}; // the last two are the VFOs
inline constexpr Slots ChannelExtras{0x802000, 4002, 64, 64, 128};
inline constexpr Region ChannelBitmap{0x24C1500, 512};

inline constexpr Slots RadioIDs{0x2580000, 250, 32};
inline constexpr Region RadioIDBitmap{0x24C1320, 32};

inline constexpr Slots ZoneMembers{0x1000000, 250, 512};
inline constexpr Slots ZoneNames{0x2540000, 250, 32};
inline constexpr Region ZoneBitmap{0x24C1300, 32};
inline constexpr Region ZoneHideBitmap{0x24C1360, 32};
inline constexpr Region ZonePositionsA{0x2500100, 512};
inline constexpr Region ZonePositionsB{0x2500300, 512};

inline constexpr Slots ScanLists{0x1080000, 250, 182, 512, 16};
inline constexpr Region ScanListBitmap{0x24C1340, 32};

inline constexpr Slots GroupLists{0x2980000, 250, 292, 512};
inline constexpr Region GroupListBitmap{0x25C0B10, 32};

inline constexpr Slots RoamingChannels{0x1040000, 250, 32};
inline constexpr Region RoamingChannelBitmap{0x1042000, 32};
inline constexpr Slots RoamingZones{0x1043000, 64, 128};
inline constexpr Region RoamingZoneBitmap{0x1042080, 8};

/// The flag byte of a used address-book position or message slot; a free one holds FFh.
inline constexpr std::uint8_t UsedFlag = 0x00;

inline constexpr Region CBIndex{0x2900000, 128}; // the slot of each position
inline constexpr Region CBFlags{0x2900100, 128};
inline constexpr Slots AddressBook{0x2940000, 128, 24};

inline constexpr Slots PreSMSIndex{0x1640000, 100, 16};
inline constexpr Address PreSMSTextSlotOffset = 3; // in an index entry: which of PreSMSTexts holds its text
inline constexpr Region PreSMSFlags{0x1640800, 100};
inline constexpr Region PreSMSFirst{0x1640880, 1};
inline constexpr Slots PreSMSTexts{0x2140000, 100, 256, 256, 8};

inline constexpr Slots FMChannels{0x2480000, 100, 4};
inline constexpr Region FMVfo{0x2480200, 4};
inline constexpr Region FMBitmap{0x2480210, 16};
inline constexpr Region FMScanBitmap{0x2480220, 16};

inline constexpr Slots Tone5Codes{0x24C0000, 100, 32};
inline constexpr Region Tone5CodeBitmap{0x24C0C80, 16};
inline constexpr Slots Tone5InfoCodes{0x24C0D00, 16, 32};
inline constexpr Region Tone5UserTones{0x24C1000, 32};
inline constexpr Region Tone5Settings{0x24C1020, 32};
inline constexpr Slots Tone5PttIDs{0x24C1040, 2, 32}; // begin, end
inline constexpr Slots Tone5Decodes{0x24C5000, 250, 32};
inline constexpr Region Tone5DecodeBitmap{0x24C2630, 32};

inline constexpr Slots Tone2Codes{0x24C1100, 24, 16};
inline constexpr Region Tone2CodeBitmap{0x24C1280, 16};
inline constexpr Region Tone2Settings{0x24C1290, 16};
inline constexpr Slots Tone2Decodes{0x24C2400, 16, 32};
inline constexpr Region Tone2DecodeBitmap{0x24C2600, 16};

inline constexpr Region DtmfSettings{0x24C1080, 16};
inline constexpr Slots DtmfSingleCodes{0x24C1090, 4, 16}; // PTT ID begin and end, kill, stun
inline constexpr Slots DtmfCodes{0x2500500, 16, 16};
inline constexpr Slots DtmfDecodes{0x24C3000, 250, 32};
inline constexpr Region DtmfDecodeBitmap{0x24C2610, 32};

inline constexpr Region AlarmSettings{0x24C1400, 32};
inline constexpr Region AlarmTarget{0x24C1440, 48};

inline constexpr Region OneKeyArea{0x25C0000, 2144}; // holds the next three
inline constexpr Slots QuickCalls{0x25C0000, 4, 2};
inline constexpr Slots StateTexts{0x25C0100, 32, 32};
inline constexpr Slots HotKeys{0x25C0500, 18, 48};
inline constexpr Region StateTextBitmap{0x25C0B00, 4};

inline constexpr Region OptionSettings{0x2500000, 224};
inline constexpr Region PowerOnTexts{0x2500600, 32};
inline constexpr Region PowerOnPassword{0x2500620, 16};
inline constexpr Region GpsTemplateText{0x2501280, 48};
inline constexpr Region ExtendedSettings{0x2501400, 48};
inline constexpr Region AprsSettings{0x2501000, 256};
inline constexpr Region AprsComment{0x2501200, 64};
inline constexpr Slots AprsFilters{0x2501800, 32, 8};
inline constexpr Slots ZoneBars{0x2504000, 32, 32};
inline constexpr Slots AutoRepeaterOffsets{0x24C2000, 250, 4};

inline constexpr Slots BasicPrivacyCodes{0x24C1700, 32, 2};
inline constexpr Slots EnhancedPrivacyCodes{0x24C1800, 32, 40};
inline constexpr Slots AESKeys{0x25C1000, 256, 64}; // the last slot travels but holds no key
inline constexpr Slots ARC4Keys{0x25C5000, 255, 16};

inline constexpr Slots Contacts{0x2680000, 10000, 100, 100, 1000};
inline constexpr Slots ContactIndex{0x2600000, 10000, 4};
inline constexpr Region ContactFreeBitmap{0x2640000, 1250};
inline constexpr Slots ContactSortIndex{0x4800000, 10000, 8};

/// The number of records, then the address after the last one; four bytes each.
inline constexpr Region DigitalContactDBHead{0x4840000, 8};
inline constexpr Slots DigitalContactSortIndex{0x4000000, 500000, 8, 8, 16000};

/// The database's records follow one another through the used parts of these banks, to the end of the image.
inline constexpr Slots DigitalContactDB{0x5500000, 172, 100000, 100000, 1};
inline constexpr Address DigitalContactDBCapacity = DigitalContactDB.count * DigitalContactDB.size;

/// The address of a byte of the database, from its packed offset.
constexpr Address databaseAddress(Address offset)
{
    return DigitalContactDB[static_cast<int>(offset / DigitalContactDB.size)].start +
           offset % DigitalContactDB.size;
}

static_assert(databaseAddress(DigitalContactDBCapacity) == ImageSize);

inline constexpr Region BootPicture{0x2AC0000, 40960};
inline constexpr Region StandbyPicture{0x2B40000, 40960};

/// The factory information, which is only ever read.
inline constexpr Region InfoBlock{0x2FA0000, 256};
inline constexpr Region PasswordBlock{0x2FA0020, 16};
inline constexpr Region ProgrammingPassword{0x2FA0028, 4};

/// Passwords and keys, which no log and no message may show.
inline constexpr std::array Secrets{
    PasswordBlock, PowerOnPassword, BasicPrivacyCodes.all(), EnhancedPrivacyCodes.all(),
    AESKeys.all(), ARC4Keys.all(),
};

constexpr bool isSecret(Address address)
{
    return std::ranges::any_of(Secrets, [address](Region region) { return region.contains(address); });
}

} // namespace memory
} // namespace radio
