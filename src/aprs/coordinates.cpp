/*
 * Converts coordinates between stored degrees, minutes and hundredths and the texts of the boxes,
 * and scales typed lengths. Typed text is parsed and limited first, then rounded once to whole
 * hundredths of a minute, from which all parts are derived. Text that is no number counts as 0.
 */
#include "aprs/coordinates.h"

#include "platform/numbers.h"

#include <algorithm>

namespace radio {
namespace {

constexpr int DegreeDecimals = 5;
constexpr int HundredthsPerDegree = 6000;
constexpr double MaxMinutes = 59.99;

double minutesOf(const Coordinate& coordinate)
{
    return coordinate.minutes + coordinate.hundredths * 0.01;
}

Coordinate fromMinutes(int degrees, double minutes)
{
    // Rounding before splitting lets a carry reach the degrees: 12 degrees and 59.996 minutes give
    // 6000 hundredths, hence 13 degrees and 0 minutes, never 60 minutes.
    const auto hundredths = std::lround(minutes * 100);
    return {static_cast<std::int16_t>(degrees + hundredths / HundredthsPerDegree),
            static_cast<std::int16_t>(hundredths % HundredthsPerDegree / 100),
            static_cast<std::int16_t>(hundredths % 100)};
}

double numberUpTo(QStringView text, double limit)
{
    return std::clamp(toNumber(text).value_or(0), 0.0, limit);
}

} // namespace

void CoordinateFields::set(const Coordinate& coordinate) const
{
    degrees = coordinate.degrees;
    minutes = coordinate.minutes;
    hundredths = coordinate.hundredths;
}

QString degreesText(const Coordinate& coordinate)
{
    return formatFixed(coordinate.degrees + minutesOf(coordinate) / 60, DegreeDecimals);
}

QString minutesText(const Coordinate& coordinate)
{
    return formatFixed(minutesOf(coordinate), 2).rightJustified(5, u'0');
}

QString correctedDegrees(QStringView text, int limit)
{
    return formatFixed(numberUpTo(text, limit), DegreeDecimals);
}

Coordinate ConvertFixPosition(QStringView degrees)
{
    // The limit is 180 for both axes; a latitude is held to 90 by correctedDegrees() beforehand.
    const double value = numberUpTo(degrees, MaxLongitude);
    const int whole = static_cast<int>(value);
    return fromMinutes(whole, (value - whole) * 60);
}

Coordinate withMinutes(std::int16_t degrees, QStringView minutes, int limit)
{
    return fromMinutes(degrees, degrees == limit ? 0 : numberUpTo(minutes, MaxMinutes));
}

double wholeLength(QStringView text, double factor)
{
    return std::nearbyint(toNumber(text).value_or(0) * factor);
}

QString convertedLength(QStringView text, double factor)
{
    return formatFixed(wholeLength(text, factor), 0);
}

} // namespace radio
