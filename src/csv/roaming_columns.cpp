/*
 * Binds the columns of the roaming channel and roaming zone lists to the fields of a working row.
 * Each describe function takes that row from the layout first and gives the cells references into
 * it, so reading a cell changes the row directly. Zone members go through the names in
 * `lists.refs`, not through the zone's own indices.
 */
#include "csv/list_columns.h"
#include "csv/reference_cells.h"
#include "model/choice_texts.h"
#include "model/formatters.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

namespace radio::csv {
namespace {

/// The word for no colour code stands for 16. A data file may hold a code above it, which is written as its
/// number so that it reads back.
Cell colourCode(std::uint8_t& field)
{
    const Cell number = whole(field);
    Cell cell{[&field, number](LineWriter& line) {
                  // A field of 16 gives the word, one of 17 gives "17".
                  field == UnusedColourCode ? line.add(GetColorCodeStr(field)) : number.write(line);
              },
              [&field, notUsed = QStringList(GetLangText(Text::NotUsed)), number](QStringView text) {
                  return wordIndex(notUsed, text) ? WholeField(field).assign(UnusedColourCode)
                                                  : number.read(text);
              }};
    // Built from its two functions alone, the cell lacks these; without the bounds, the importer
    // could not say that a number is above or below the limit.
    cell.bounds = number.bounds;
    cell.decimals = number.decimals;
    cell.change = number.change;
    return cell;
}

Cell timeSlot(std::uint8_t& field)
{
    const QStringList names = consecutiveTexts(Text::FirstRoamingSlot, 3);
    return choice(field, names, names.size() - 1);
}

} // namespace

// A numeric RX frequency marks the row valid; any other text leaves the mark as it was, since `|=`
// never clears it.
void describeRoamingChannels(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    WanderCHData& channel = list.usedRowOf(lists.data.Wander_CHs);
    const auto useIfNumber = [&channel](QStringView text) { channel.Valid |= isNumeric(text); };
    Cell name = text(channel.WCName);
    name.keepsBlanks = true;
    list.addRowNumber(T(11900, "No."));
    list.add(T(11901, "RX Frequency"), frequency(channel.RX_Freq).then(useIfNumber)).is(Column::Role::Key);
    list.add(T(11902, "TX Frequency"), frequency(channel.TX_Freq));
    list.add(T(11903, "Colour Code"), colourCode(channel.CC));
    list.add(T(11904, "Time Slot"), timeSlot(channel.Slot));
    list.add(T(11905, "Name"), name);
}

// The size of the zone's index array is passed as the limit for the member names.
void describeRoamingZones(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    RomaZoneData& zone = list.usedRowOf(lists.data.RomaZones);
    QStringList& members = list.rowOf(lists.refs.roamingZones);
    list.commaClosesHeader = true;
    list.addRowNumber(T(10600, "No."));
    list.add(T(10601, "Name"), text(zone.Name));
    list.add(title::RoamingMembers,
             memberNames(members, zone.RomaCH_Index.size()).usedUnlessEmpty(zone.Valid))
        .is(Column::Role::Members);
}

} // namespace radio::csv
