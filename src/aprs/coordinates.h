#pragma once

#include <QString>

#include <cstdint>

// Coordinates and lengths, between the forms in which they are stored and typed.

namespace radio {

inline constexpr int MaxLatitude = 90;
inline constexpr int MaxLongitude = 180;

/// A latitude or longitude as it is stored, without its hemisphere.
struct Coordinate {
    std::int16_t degrees = 0;
    std::int16_t minutes = 0;
    std::int16_t hundredths = 0; // of a minute

    bool operator==(const Coordinate&) const = default;
};

/// The members of a record that hold one coordinate.
struct CoordinateFields {
    std::int16_t& degrees;
    std::int16_t& minutes;
    std::int16_t& hundredths;
    std::int16_t& hemisphere;

    Coordinate get() const { return {degrees, minutes, hundredths}; }
    void set(const Coordinate& coordinate) const;
};

/// Decimal degrees with five decimals.
QString degreesText(const Coordinate& coordinate);

/// The minutes alone, such as "07.05".
QString minutesText(const Coordinate& coordinate);

/// Typed decimal degrees, held to 0..limit; 0 for a text that is no number.
QString correctedDegrees(QStringView text, int limit);

/// A result of correctedDegrees() to the nearest hundredth of a minute, carrying into minutes and degrees.
Coordinate ConvertFixPosition(QStringView degrees);

/// Typed minutes, held to 0..59.99, added to whole degrees. At `limit` degrees there are no minutes.
Coordinate withMinutes(std::int16_t degrees, QStringView minutes, int limit);

/// A typed length times a factor, to the nearest whole number. A text that is no number counts as 0.
double wholeLength(QStringView text, double factor = 1);

/// The same as a text.
QString convertedLength(QStringView text, double factor);

} // namespace radio
