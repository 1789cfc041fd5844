#include "csv/list_columns.h"
#include "platform/numbers.h"

// APRS settings and position-triggered zones. Both carry stored values, also for channels and zones.

namespace radio::csv {
namespace {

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
    Cell cell = number(field);
    cell.write = [&field](LineWriter& line) { line.add(formatPadded(field, 2) + ".00"); };
    return cell;
}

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
    for (int index = 0; index < std::ssize(aprs.DigiUpChan); ++index) {
        const QString suffix = QString::number(index + 1);
        list.add("channel" + suffix, number(aprs.DigiUpChan[index], InWord));
        list.add("slot" + suffix, number(aprs.DigiAprsSlot[index]));
        list.add("Aprs Tg" + suffix, number(aprs.DigiUpChanId[index], Unsigned));
        list.add("Call Type" + suffix, number(aprs.DigiUpChanAttr[index]));
    }
    list.add(29916, number(aprs.DigiUpId, {.min = 0, .max = ThreeBytesMax}));
    list.add(29952, number(aprs.DigiUpAttr));
    list.add(29954, number(aprs.AprsBsEnWait));
}

void addAnalogReportColumns(ListLayout& list, APRSData& aprs)
{
    list.add(29937, number(aprs.AprsBeep));
    list.add(29906, text(aprs.DestAdd));
    list.add(29943, number(aprs.DestId));
    list.add(29907, text(aprs.SourceAdd));
    list.add(29944, number(aprs.SourceId));
    list.add(29909, text(aprs.GpsTable));
    list.add(29910, text(aprs.GpsIcon));
    list.add(29908, text(aprs.GateAdd));
    list.add(29911, text(aprs.AprsTxText));
    list.add(29905, number(aprs.AprsTxFreq));
    list.add(29931, number(aprs.AprsTxDelay));
    list.add(29932, number(aprs.AprsTxCdt));
    list.add(29933, number(aprs.AprsCtc));
    list.add(29934, number(aprs.AprsDcs, InWord));
    list.add(29946, number(aprs.AprsPrewave));
    list.add(29945, number(aprs.AprsTxPower));
    list.add(29955, number(aprs.AnaAprsBusy));
}

} // namespace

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
    constexpr TextId LatitudeMinutes = T(22003, "Latitude Minutes"),
                     LongitudeMinutes = T(22007, "Longitude Minutes"), Radius = T(22010, "Radius"),
                     Metres = T(39070, "Metres");
    ZoneBarsData& bar = list.rowOf(lists.data.ZoneBars);
    list.add(22000, whole(bar.OnOff, {.noNumber = 0}));
    list.add(22001, whole(bar.Zone, {.noNumber = NoZone}));
    list.add(22002, whole(bar.LatiDegree, {.noNumber = 0, .min = 0, .max = ByteMax}));
    list.add(22005, number(bar.LatiKind));
    list.add(22006, number(bar.LongtiDegree));
    list.add(22009, number(bar.LongtiKind));
    list.add(LatitudeMinutes, minutes(bar.LatiMinInt));
    list.add(GetLangText(LatitudeMinutes) + "1", minutes(bar.LatiMinMark));
    list.add(LongitudeMinutes, minutes(bar.LongtiMinInt));
    list.add(GetLangText(LongitudeMinutes) + "1", minutes(bar.LongtiMinMark));
    list.add(GetLangText(Radius) + u'(' + GetLangText(Metres) + u')', number(bar.Radius, InWord));
}

} // namespace radio::csv
