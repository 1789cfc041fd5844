#include "csv/list_columns.h"
#include "csv/reference_cells.h"
#include "model/choice_texts.h"
#include "model/formatters.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

namespace radio::csv {
namespace {

Cell colourCode(std::uint8_t& field)
{
    const Cell number = whole(field);
    Cell cell{[&field](LineWriter& line) { line.add(GetColorCodeStr(field)); },
              [&field, notUsed = GetLangText(Text::NotUsed), number](QStringView text) {
                  return text == notUsed ? WholeField(field).assign(UnusedColourCode) : number.read(text);
              }};
    cell.bounds = number.bounds;
    return cell;
}

/// Unlike other enumerations, it leaves the field alone for an unknown text.
Cell timeSlot(std::uint8_t& field)
{
    const QStringList names = consecutiveTexts(Text::FirstRoamingSlot, 3);
    Cell cell = choice(field, names, names.size() - 1);
    cell.read = [names, read = cell.read](QStringView text) {
        return !names.contains(presentWording(text)) || read(text);
    };
    return cell;
}

} // namespace

void describeRoamingChannels(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    WanderCHData& channel = list.usedRowOf(lists.data.Wander_CHs);
    const auto useIfNumber = [&channel](QStringView text) { channel.Valid |= isNumeric(text); };
    Cell name = text(channel.WCName);
    name.keepsBlanks = true;
    list.addRowNumber(11900);
    list.add(11901, frequency(channel.RX_Freq).then(useIfNumber)).is(Column::Role::Key);
    list.add(11902, frequency(channel.TX_Freq));
    list.add(11903, colourCode(channel.CC));
    list.add(11904, timeSlot(channel.Slot));
    list.add(11905, name);
}

void describeRoamingZones(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    RomaZoneData& zone = list.usedRowOf(lists.data.RomaZones);
    QStringList& members = list.rowOf(lists.refs.roamingZones);
    list.commaClosesHeader = true;
    list.addRowNumber(10600);
    list.add(10601, text(zone.Name));
    list.add(10602, memberNames(members, zone.RomaCH_Index.size()).usedUnlessEmpty(zone.Valid))
        .is(Column::Role::Members);
}

} // namespace radio::csv
