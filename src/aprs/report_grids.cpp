/*
 * Turns the reports into rows of text, in one grid each for messages, other stations and weather.
 * reportGrids makes the titled grids, passes each report through stationCells or weatherCells, and
 * lets addRow number the row and fit it to the titles. Titles and cells are matched by position
 * alone, so the order of the cells has to follow the order of the title texts. The units affect
 * distance, speed and altitude.
 */
#include "aprs/report_grids.h"

#include "aprs/symbol_names.h"
#include "model/distance_units.h"
#include "platform/language.h"
#include "platform/numbers.h"

namespace radio {
namespace {

constexpr TextId FirstStationTitle = T(31010, "No.");
constexpr int StationColumns = 19;
constexpr TextId FirstWeatherTitle = T(31030, "No.");
constexpr int WeatherColumns = 13;

constexpr double PreciseFeetPerMetre = 3.28083989501;
constexpr double KilometresPerNauticalMile = 1.852;
constexpr double KilometresPerMile = 1.609344;

QString withUnit(double value, const char* unit)
{
    // At most 15 significant digits, without trailing zeros: 1500 / 1000.0 with "Km" gives
    // "1.5Km". An infinite value or NaN gives an empty text.
    return std::isfinite(value) ? QString::number(value, 'g', 15) + QString::fromUtf8(unit) : QString();
}

QString withUnit(const QString& text, const char* unit)
{
    return text.isEmpty() ? text : text + QString::fromUtf8(unit);
}

/// With its trailing blanks.
template <int N>
QString whole(const FixedText<N>& field)
{
    // The text ends at the first NUL. Without one, indexOf() gives -1, for which left() returns
    // the whole field.
    return field.raw().left(field.raw().indexOf(QChar())).toString();
}

QString sender(const auto& report)
{
    return report.CallSign.text() + u'-' + QString::number(report.SSID);
}

QString packetKindText(int kind)
{
    switch (kind) {
    case DigitalPacket:
        return "Digi Aprs";
    case PositionPacket:
        return "POSITION";
    case TelemetryPacket:
        return "TELEMTRY";
    case MessagePacket:
        return "MESSAGE";
    case ThirdPartyPacket:
        return "THIRD PARTY";
    case StatusPacket:
        return "STATUS";
    case NmeaPacket:
        return "NMEA DATA";
    case UndefinedPacket:
        return "NO DEFINE";
    default:
        return {};
    }
}

QString distanceText(std::int32_t metres, Units units)
{
    if (units == Units::Imperial)
        return withUnit(metres * PreciseFeetPerMetre, "feet");
    // 999 gives "999m" and 1500 gives "1.5Km"; feet have no such larger unit.
    return metres < 1000 ? withUnit(metres, "m") : withUnit(metres / 1000.0, "Km");
}

QString courseText(const AprsStationData& station)
{
    // A course of 0 is shown as "0°", unlike a speed of 0, which leaves its cell empty.
    const auto degrees = toWhole<std::int16_t>(station.CourseText.view());
    return degrees ? withUnit(*degrees, "°") : QString();
}

QString speedText(const AprsStationData& station, Units units)
{
    // The text counts as knots: 10 gives 18.52 Km/h, or about 11.5 Mph. Text that is no number
    // counts as 0 and so leaves the cell empty.
    const double perHour = toNumber(station.SpeedText.view()).value_or(0) * KilometresPerNauticalMile;
    if (perHour == 0)
        return {};
    return units == Units::Metric ? withUnit(perHour, "Km/h") : withUnit(perHour / KilometresPerMile, "Mph");
}

QString altitudeText(const AprsStationData& station, Units units)
{
    // The radio marks an unknown altitude with 0 or with 65535, which does not fit.
    const double value = toNumber(station.AltitudeText.view()).value_or(0);
    const auto metres = roundTo<std::int16_t>(value);
    if (value == 0 || !metres)
        return {};
    if (units == Units::Metric)
        return withUnit(*metres, " m");
    // Feet are worked out from the rounded metres, and the factor depends on the kind of packet.
    return withUnit(*metres * (station.PacketKind == MessagePacket ? PreciseFeetPerMetre : FeetPerMetre),
                    " feet");
}

QStringList stationCells(const AprsStationData& station, Units units)
{
    const bool isDigital = station.PacketKind == DigitalPacket;
    // These 18 cells and the number that addRow puts in front make up the 19 of StationColumns. A
    // digital packet shows its call sign without an SSID and leaves the information cell empty.
    return {
        isDigital ? whole(station.CallSign) : sender(station),
        packetKindText(station.PacketKind),
        whole(station.TimeText),
        withUnit(station.Direction, "°"),
        distanceText(station.Distance, units),
        withUnit(station.PercentText.text(), "%"),
        aprsSymbolName(station.SymbolTable, station.SymbolCode),
        withUnit(station.TemperatureText.text(), "℃"),
        station.PathItem[0].text(),
        station.PathItem[1].text(),
        station.PathItem[2].text(),
        station.PathItem[3].text(),
        isDigital ? QString() : station.InfoText.text(),
        courseText(station),
        speedText(station, units),
        altitudeText(station, units),
        station.LatitudeText.text(),
        station.LongitudeText.text(),
    };
}

QStringList weatherCells(const AprsWeatherData& weather)
{
    // Twelve cells, which with the row number make up the 13 of WeatherColumns.
    return {
        sender(weather),
        whole(weather.TimeText),
        whole(weather.HeadText),
        whole(weather.WindDir),
        whole(weather.WindSpeed),
        whole(weather.WindGust),
        whole(weather.Temperature),
        whole(weather.Rain1h),
        whole(weather.Rain24h),
        whole(weather.RainMidnight),
        whole(weather.Humidity),
        whole(weather.Pressure),
    };
}

ReportGrid titledGrid(TextId firstTitle, int columns)
{
    ReportGrid grid;
    // The titles have consecutive text ids: 31010 to 31028 for the stations and 31030 to 31042 for
    // the weather.
    for (int column = 0; column < columns; ++column)
        grid.titles << GetLangText(firstTitle + column);
    return grid;
}

void addRow(ReportGrid& grid, QStringList cells)
{
    cells.prepend(QString::number(grid.rows.size() + 1));
    // Rows get exactly one cell per title. An empty list grows to full width here, which gives a
    // grid without reports its numbered but otherwise empty row.
    cells.resize(grid.titles.size());
    grid.rows << cells;
}

} // namespace

ReportGrids reportGrids(const AprsReports& reports, Units units)
{
    const ReportGrid stations = titledGrid(FirstStationTitle, StationColumns);
    // Messages and stations share their titles. The order here has to be that of ReportGridIndex,
    // which indexes the array.
    ReportGrids grids{stations, stations, titledGrid(FirstWeatherTitle, WeatherColumns)};
    for (const AprsStationData& station : reports.AprsStations)
        addRow(grids[station.PacketKind == MessagePacket ? MessageGrid : StationGrid],
               stationCells(station, units));
    for (const AprsWeatherData& weather : reports.AprsWeathers)
        addRow(grids[WeatherGrid], weatherCells(weather));
    for (ReportGrid& grid : grids) {
        if (grid.rows.isEmpty())
            addRow(grid, {});
    }
    return grids;
}

} // namespace radio
