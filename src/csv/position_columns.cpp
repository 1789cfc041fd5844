/*
 * Lays out the columns of the APRS settings, which are a single record, and of the position zones,
 * which have a row each. Most cells come from number(), which takes the stored value and restricts
 * the cell to numbers, with a rule added for wider fields. The APRS columns are added by three
 * helpers that work on the same record. The order of their calls is the order of the columns, so
 * moving a call or a line changes the layout of the file.
 */
#include "csv/list_columns.h"
#include "platform/numbers.h"

// APRS settings and position-triggered zones. Both carry stored values, also for channels and zones.

namespace radio::csv {
namespace {

// Takes the fields that need no rule of their own. A field passed together with a rule such as
// InWord or Unsigned goes to the overload below.
Cell number(auto& field)
{
    return stored(field).onlyNumbers();
}

/// A whole number that a data file keeps in more than a byte.
Cell number(WholeField field, const WholeRule& rule)
{
    return stored(field, rule).onlyNumbers();
}

/// Whole minutes or their hundredths, written as "07.00".
Cell minutes(std::int16_t& field)
{
    // Reading stays that of number(); only the text that is written changes. The lambda keeps a
    // reference to the field, so the field has to outlive the cell.
    Cell cell = number(field);
    // The ".00" is a fixed ending and not the hundredths, which have a column of their own: 7
    // minutes and 25 hundredths are written as "07.00" and "25.00".
    cell.write = [&field](LineWriter& line) { line.add(formatPadded(field, 2) + ".00"); };
    cell.writesFraction = true;
    return cell;
}

// A position is split over four columns: degrees, whole minutes, the part after the minutes'
// point, and the hemisphere. Some titles are fixed keys and others are looked up by their text ID,
// so only the latter can follow the language.
void addBeaconColumns(ListLayout& list, APRSData& aprs)
{
    list.add(T(29935, "Manual TX Interval"), number(aprs.AprsTxSpace));
    list.add(T(29936, "Automatic TX Interval"), number(aprs.AprsFixTime));
    list.add(T(29953, "Roaming Support"), number(aprs.AprsRoamSet));
    list.add(T(29938, "Fixed Location Beacon"), number(aprs.FixPoinsion));
    list.add("LatiDegree", number(aprs.LatiDegree));
    list.add("LatiMinInt", number(aprs.LatiMinInt));
    list.add("LatiMinMark", number(aprs.LatiMinMark));
    list.add(T(29947, "North/South"), number(aprs.LatiKind));
    list.add("LongtiDegree", number(aprs.LongtiDegree));
    list.add("LongtiMinInt", number(aprs.LongtiMinInt));
    list.add("LongtiMinMark", number(aprs.LongtiMinMark));
    list.add(T(29948, "East/West"), number(aprs.LongtiKind));
}

void addDigitalReportColumns(ListLayout& list, APRSData& aprs)
{
    // DigiUpChan sets the number of rounds, and the same index is used in the slot, ID and call
    // type arrays, so these must be at least as long. Each round adds four neighbouring columns.
    for (int index = 0; index < std::ssize(aprs.DigiUpChan); ++index) {
        // Titles count from 1 while the arrays count from 0: index 0 gives "channel1", "slot1",
        // "Aprs Tg1" and "Call Type1".
        const QString suffix = QString::number(index + 1);
        list.add("channel" + suffix, number(aprs.DigiUpChan[index], InWord));
        list.add("slot" + suffix, number(aprs.DigiAprsSlot[index]));
        list.add("Aprs Tg" + suffix, number(aprs.DigiUpChanId[index], Unsigned));
        list.add("Call Type" + suffix, number(aprs.DigiUpChanAttr[index]));
    }
    // This ID stands apart from the numbered ones above and has its own limits, from 0 to the
    // largest value of three bytes.
    list.add(T(29916, "APRS Talk Group"), number(aprs.DigiUpId, {.min = 0, .max = ThreeBytesMax}));
    list.add(T(29952, "Call Type"), number(aprs.DigiUpAttr));
    list.add(T(29954, "Repeater Activation"), number(aprs.AprsBsEnWait));
}

void addAnalogReportColumns(ListLayout& list, APRSData& aprs)
{
    list.add(T(29937, "APRS TX Tone"), number(aprs.AprsBeep));
    list.add(T(29906, "Destination Call Sign"), text(aprs.DestAdd));
    list.add(T(29943, "Destination SSID"), number(aprs.DestId));
    list.add(T(29907, "Your Call Sign"), text(aprs.SourceAdd));
    list.add(T(29944, "Your SSID"), number(aprs.SourceId));
    list.add(T(29909, "Symbol Table"), text(aprs.GpsTable));
    list.add(T(29910, "Map Icon"), text(aprs.GpsIcon));
    list.add(T(29908, "Signal Path"), text(aprs.GateAdd));
    list.add(T(29911, "Comment Text"), text(aprs.AprsTxText));
    list.add(T(29905, "Transmit Frequency (MHz)"), number(aprs.AprsTxFreq));
    list.add(T(29931, "Transmit Delay"), number(aprs.AprsTxDelay));
    list.add(T(29932, "Send Sub-Tone"), number(aprs.AprsTxCdt));
    list.add(T(29933, "CTCSS"), number(aprs.AprsCtc));
    list.add(T(29934, "DCS"), number(aprs.AprsDcs, InWord));
    list.add(T(29946, "Prewave Time"), number(aprs.AprsPrewave));
    list.add(T(29945, "Transmit Power"), number(aprs.AprsTxPower));
    list.add(T(29955, "Analog APRS Busy"), number(aprs.AnaAprsBusy));
}

} // namespace

// Uses no row, since there is one set of APRS settings. Beacon columns come first, then the
// digital report, then the analog one.
void describeAprs(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    list.commaClosesHeader = true;
    list.commaClosesLines = true;
    addBeaconColumns(list, lists.data.APRSData);
    addDigitalReportColumns(list, lists.data.APRSData);
    addAnalogReportColumns(list, lists.data.APRSData);
}

void describePositionZones(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    // These texts are named because their titles are put together from them: the minutes titles
    // are used twice, and the radius title has its unit added.
    constexpr TextId LatitudeMinutes = T(22003, "Latitude Minutes"),
                     LongitudeMinutes = T(22007, "Longitude Minutes"), Radius = T(22010, "Radius"),
                     Metres = T(39070, "Metres");
    ZoneBarsData& bar = list.rowOf(lists.data.ZoneBars);
    // The first three columns use whole() with a value for an empty cell: 0 for the switch and the
    // degrees, NoZone for the zone. The columns after them use number() or minutes().
    list.add(T(22000, "On/Off"), whole(bar.OnOff, {.ifEmpty = 0}));
    list.add(T(22001, "Zone"), whole(bar.Zone, {.ifEmpty = NoZone}));
    list.add(T(22002, "Latitude Degrees"), whole(bar.LatiDegree, {.ifEmpty = 0, .min = 0, .max = ByteMax}));
    list.add(T(22005, "North/South"), number(bar.LatiKind));
    list.add(T(22006, "Longitude Degrees"), number(bar.LongtiDegree));
    list.add(T(22009, "East/West"), number(bar.LongtiKind));
    list.add(LatitudeMinutes, minutes(bar.LatiMinInt));
    // The hundredths take the title of the whole minutes with "1" after it, which keeps the two
    // titles different.
    list.add(GetLangText(LatitudeMinutes) + "1", minutes(bar.LatiMinMark));
    list.add(LongitudeMinutes, minutes(bar.LongtiMinInt));
    list.add(GetLangText(LongitudeMinutes) + "1", minutes(bar.LongtiMinMark));
    list.add(GetLangText(Radius) + u'(' + GetLangText(Metres) + u')', number(bar.Radius, InWord));
}

} // namespace radio::csv
