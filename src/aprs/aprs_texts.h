#pragma once

#include "platform/language.h"

namespace radio::Text {

inline constexpr TextId Feet = 2999734;
inline constexpr TextId Metres = 2999735;

} // namespace radio::Text
