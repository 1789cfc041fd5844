#include "csv/csv_list_kind.h"

#include "platform/language.h"

#include <array>

namespace radio {
namespace {

/// The most rows of each kind, by its number.
constexpr std::array<int, CsvListKindCount> Rows{4002, 250, 250, 250, 128, 10000, 100,    100, 250,
                                                 100,  24,  16,  4,   32,  18,    500000, 250, 16,
                                                 250,  1,   64,  250, 32,  255,   255,    1};

/// Is instantiated for each kind, so that the compiler's message names a kind without its rows.
template <CsvListKind Kind>
constexpr bool hasItsRows()
{
    static_assert(Rows[static_cast<int>(Kind)] > 0, "a CSV list kind has its row limit in Rows");
    return true;
}

static_assert(holdsForEveryKind([]<CsvListKind Kind> { return hasItsRows<Kind>(); }));

} // namespace

int Get_ListMaxCount(CsvListKind kind)
{
    const int number = static_cast<int>(kind);
    return number >= 0 && number < CsvListKindCount ? Rows[number] : -1;
}

QString listCaption(CsvListKind kind)
{
    constexpr TextId ChannelsCaption = T(29110, "Channels");
    constexpr TextId RoamingZonesCaption = T(29133, "Roaming Zones");
    const int number = static_cast<int>(kind);
    const int afterRoamingZones = number - static_cast<int>(CsvListKind::RoamingZones);
    return GetLangText(afterRoamingZones < 0 ? ChannelsCaption + number
                                             : RoamingZonesCaption + afterRoamingZones);
}

QString failureMessage(const QString& what, const ListFile& file)
{
    return what + "---" + QString::number(static_cast<int>(file.kind)) + "--" + file.path;
}

} // namespace radio
