#include "csv/list_columns.h"
#include "model/packed_fields.h"

#include <algorithm>
#include <array>
#include <string_view>

// The optional settings are one line of stored values under fixed keys, so they read back in any language.
// The columns are the fields of OptionData and then of OptionExData, in the order and under the keys of
// optionFields(), with the departures that follow.

namespace radio::csv {
namespace {

/// Fields without a column: OptionData's DigiMoniSlot and reserved bytes, OptionExData's last three bytes and
/// its reserved bytes.
constexpr std::array<std::string_view, 7> Unwritten{
    "DigiMoniSlot", "Reserved_Bytes1", "Reserved_Bytes2", "FixPosSel", "PowerSel", "LevelSel", "Reserved"};

/// Fields whose columns come after all the others, in this order.
constexpr std::array<std::string_view, 2> WrittenLast{"PF", "WxAlarm"};

/// An array has a column for each element: its key followed by the element's number, which counts from 1 for
/// the key functions ("PF1" to "PF10") and from 0 for the others ("VfoScanFreq0" to "VfoScanFreq3").
int firstElementNumber(std::string_view key)
{
    return key == "PF" ? 1 : 0;
}

void addColumns(ListLayout& list, std::string_view key, auto& member)
{
    list.add(QString::fromLatin1(key), stored(member));
}

template <typename Element, std::size_t Count>
void addColumns(ListLayout& list, std::string_view key, std::array<Element, Count>& elements)
{
    for (int number = firstElementNumber(key); Element & element : elements)
        list.add(QString::fromLatin1(key) + QString::number(number++), stored(element));
}

} // namespace

void describeOptionalSettings(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    list.sparePositions = 1;
    std::array<std::function<void()>, WrittenLast.size()> last;
    const auto column = [&](std::string_view key, auto& member) {
        if (std::ranges::find(Unwritten, key) != Unwritten.end())
            return;
        if (const auto later = std::ranges::find(WrittenLast, key); later != WrittenLast.end())
            last[later - WrittenLast.begin()] = [&list, key, &member] { addColumns(list, key, member); };
        else
            addColumns(list, key, member);
    };
    optionFields(column, lists.data.Head.OptionData);
    optionFields(column, lists.data.OptionExData);
    for (const auto& add : last)
        add();
}

} // namespace radio::csv
