#pragma once

#include <QString>

#include <array>
#include <bitset>

namespace radio {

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

inline constexpr std::array<CsvListKind, CsvListKindCount> AllCsvListKinds = [] {
    std::array<CsvListKind, CsvListKindCount> kinds{};
    for (int number = 0; number < CsvListKindCount; ++number)
        kinds[number] = static_cast<CsvListKind>(number);
    return kinds;
}();

class CsvListKinds {
public:
    void set(CsvListKind kind, bool included) { m_kinds[static_cast<int>(kind)] = included; }
    bool hasAny(auto... kinds) const { return (m_kinds[static_cast<int>(kinds)] || ...); }
    bool isEmpty() const { return m_kinds.none(); }

private:
    std::bitset<CsvListKindCount> m_kinds;
};

/// A file and the list that it holds.
struct ListFile {
    CsvListKind kind;
    QString path;
};

/// How many rows a file of the kind can have; -1 for a number that is no kind.
int Get_ListMaxCount(CsvListKind kind);

/// What the user calls the list.
QString listCaption(CsvListKind kind);

/// The message for a file that failed: `what`, the kind's number and the path.
QString failureMessage(const QString& what, const ListFile& file);

} // namespace radio
