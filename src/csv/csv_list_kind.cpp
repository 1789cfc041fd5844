/*
 * Holds the row limit of each list kind and builds captions and failure messages from the kind's
 * number. The enum's order ties it together: the same number indexes the table, which is checked
 * at compile time, and is added to a base text number for the caption.
 */
#include "csv/csv_list_kind.h"

#include "platform/language.h"

#include <array>

namespace radio {
namespace {

struct KindRows {
    CsvListKind kind;
    int rows;
};

/// The most rows of each kind, in the order of the kinds' numbers, by which they are looked up.
constexpr std::array<KindRows, CsvListKindCount> Rows{{
    KindRows{CsvListKind::Channels, 4002},       KindRows{CsvListKind::RadioIDs, 250},
    KindRows{CsvListKind::Zones, 250},           KindRows{CsvListKind::ScanLists, 250},
    KindRows{CsvListKind::AddressBook, 128},     KindRows{CsvListKind::Contacts, 10000},
    KindRows{CsvListKind::Messages, 100},        KindRows{CsvListKind::FMChannels, 100},
    KindRows{CsvListKind::GroupLists, 250},      KindRows{CsvListKind::FiveToneCodes, 100},
    KindRows{CsvListKind::TwoToneCodes, 24},     KindRows{CsvListKind::DtmfCodes, 16},
    KindRows{CsvListKind::QuickCalls, 4},        KindRows{CsvListKind::StatusTexts, 32},
    KindRows{CsvListKind::HotKeys, 18},          KindRows{CsvListKind::ContactDatabase, 500000},
    KindRows{CsvListKind::FiveToneDecodes, 250}, KindRows{CsvListKind::TwoToneDecodes, 16},
    KindRows{CsvListKind::DtmfDecodes, 250},     KindRows{CsvListKind::Aprs, 1},
    KindRows{CsvListKind::RoamingZones, 64},     KindRows{CsvListKind::RoamingChannels, 250},
    KindRows{CsvListKind::PositionZones, 32},    KindRows{CsvListKind::AESKeys, 255},
    KindRows{CsvListKind::ARC4Keys, 255},        KindRows{CsvListKind::OptionalSettings, 1},
}};

/// Is instantiated for each kind, so that the compiler's message names a kind whose row limit is missing or
/// stands at another kind's number.
template <CsvListKind Kind>
constexpr bool hasItsRows()
{
    constexpr KindRows entry = Rows[static_cast<int>(Kind)];
    // An entry left out at the end of the table is zero-initialised, so its row count of 0 fails
    // here even where its kind would compare equal.
    static_assert(entry.kind == Kind && entry.rows > 0,
                  "a CSV list kind has its row limit in Rows, at the place of its number");
    return true;
}

// Nothing else instantiates the check; without this line a misplaced limit would compile.
static_assert(holdsForEveryKind([]<CsvListKind Kind> { return hasItsRows<Kind>(); }));

} // namespace

// Gives -1 for a number outside the enum, so a caller must not take the result as a size
// unchecked.
int Get_ListMaxCount(CsvListKind kind)
{
    const int number = static_cast<int>(kind);
    return number >= 0 && number < CsvListKindCount ? Rows[number].rows : -1;
}

QString listCaption(CsvListKind kind)
{
    constexpr TextId ChannelsCaption = T(29110, "Channels");
    constexpr TextId RoamingZonesCaption = T(29133, "Roaming Zones");
    const int number = static_cast<int>(kind);
    // The captions lie in two runs of consecutive text numbers. Zones, number 2, takes 29110 + 2 =
    // 29112; RoamingChannels, one after RoamingZones, takes 29133 + 1 = 29134. A kind inserted or
    // moved in the enum therefore shifts the captions of those behind it, and the number is not
    // range-checked here.
    const int afterRoamingZones = number - static_cast<int>(CsvListKind::RoamingZones);
    return GetLangText(afterRoamingZones < 0 ? ChannelsCaption + number
                                             : RoamingZonesCaption + afterRoamingZones);
}

QString plainCaption(CsvListKind kind)
{
    // In Qt labels an ampersand marks the shortcut key; every one is removed, including one meant
    // as text.
    return listCaption(kind).remove(u'&');
}

QString failureMessage(const QString& what, const ListFile& file)
{
    // The kind appears as its number, not its caption: Zones gives what + "---2--" + path.
    return what + "---" + QString::number(static_cast<int>(file.kind)) + "--" + file.path;
}

} // namespace radio
