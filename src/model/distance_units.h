#pragma once

#include <cmath>
#include <cstdint>

namespace radio {

inline constexpr double FeetPerMetre = 3.2808399;
inline constexpr double MetresPerFoot = 0.3048;

/// How `APRSData::AprsAltUnit` reads: any value but 0 (feet) means metres.
inline bool altitudeInMetres(std::uint8_t AprsAltUnit)
{
    return AprsAltUnit != 0;
}

/// Whole feet, a half going to the even neighbour.
inline std::int64_t metresToFeet(std::int32_t metres)
{
    return std::llrint(metres * FeetPerMetre);
}

} // namespace radio
