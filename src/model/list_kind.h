#pragma once

namespace radio {

/// A list of the main window. The numbers are part of text ids and help keys.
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

/// The contact database is shown in pages of this many rows.
inline constexpr int ContactPageRows = 20000;

} // namespace radio
