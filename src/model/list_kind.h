#pragma once

namespace radio {

/// A list of the main window. The numbers are fixed: the grids' texts follow them (10000 + 100 times the
/// kind).
enum class ListKind {
    Channels = 0,
    RadioIDs = 1,
    Zones = 2,
    ScanLists = 3,
    AddressBook = 4,
    Contacts = 5,
    RoamingZones = 6,
    AESKeys = 7,
    PositionZones = 8,
    ARC4Keys = 10,
    Messages = 12,
    FMChannels = 13,
    GroupLists = 15,
    EncryptionCodes = 16,
    ContactDatabase = 17,
    AutoRepeaterOffsets = 18,
    RoamingChannels = 19,
};

/// One more than the highest number of a list kind.
inline constexpr int ListKindCount = 20;

/// What a CSV list file holds. List-set files and messages carry these numbers.
enum class CsvListKind {
    Channels = 0,
    RadioIDs = 1,
    Zones = 2,
    ScanLists = 3,
    AddressBook = 4,
    Contacts = 5,
    Messages = 6,
    FMChannels = 7,
    GroupLists = 8,
    FiveToneCodes = 9,
    TwoToneCodes = 10,
    DtmfCodes = 11,
    QuickCalls = 12,
    StatusTexts = 13,
    HotKeys = 14,
    ContactDatabase = 15,
    FiveToneDecodes = 16,
    TwoToneDecodes = 17,
    DtmfDecodes = 18,
    Aprs = 19,
    RoamingZones = 20,
    RoamingChannels = 21,
    PositionZones = 22,
    AESKeys = 23,
    ARC4Keys = 24,
    OptionalSettings = 25,
};

inline constexpr int CsvListKindCount = 26;

/// The contact database is shown in pages of this many rows.
inline constexpr int ContactPageRows = 20000;

} // namespace radio
