#pragma once

#include <QString>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

// Numbers as text. Nothing here depends on the locale: the decimal separator is always ".".

namespace radio {

/// The number that a text reads as: an optional sign, digits with an optional "." and an optional exponent,
/// with blanks around it allowed.
std::optional<double> toNumber(QStringView text);

inline bool isNumeric(QStringView text)
{
    return toNumber(text).has_value();
}

/// True for one or more of the digits 0 to 9 and nothing else.
bool isDigits(QStringView text);

/// The nearest whole number, a half going to the even neighbour; nothing when it does not fit T.
template <std::integral T>
std::optional<T> roundTo(double value)
{
    const double rounded = std::nearbyint(value);
    // The maximum of a 64-bit type has no exact double; the power of two above it has.
    constexpr T halfAboveMax = std::numeric_limits<T>::max() / 2 + 1;
    constexpr double aboveMax = 2.0 * static_cast<double>(halfAboveMax);
    if (rounded >= static_cast<double>(std::numeric_limits<T>::min()) && rounded < aboveMax)
        return static_cast<T>(rounded);
    return std::nullopt;
}

/// The whole number that a text reads as. One that does not fit T counts as not a number.
template <std::integral T>
std::optional<T> toWhole(QStringView text)
{
    const std::optional<double> number = toNumber(text);
    return number ? roundTo<T>(*number) : std::nullopt;
}

inline std::int32_t StrToLongDef(QStringView text, std::int32_t fallback)
{
    return toWhole<std::int32_t>(text).value_or(fallback);
}

/// At least one integer digit and exactly `decimals` decimals, a half going away from zero.
QString formatFixed(double value, int decimals);

/// Decimal digits, with zeros in front up to `width`.
QString formatPadded(std::int64_t value, int width);

/// The decimal digits; empty for a negative value.
QString NumToStr(std::int32_t value);

/// The last `width` digits in capitals, with zeros in front; a negative value as its two's complement.
QString LongToHexStr(std::int32_t value, int width);
QString LongToOctStr(std::int32_t value, int width);
QString ByteToHexStr(std::uint8_t value);

} // namespace radio
