/*
 * Unit names shared by the APRS dialog and the zone editor.
 */
#pragma once

#include "platform/language.h"

namespace radio::Text {

inline constexpr TextId Feet = T(2999734, "Feet");
inline constexpr TextId Metres = T(2999735, "Metres");

} // namespace radio::Text
