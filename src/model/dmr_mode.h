#pragma once

#include "model/list_records.h"

#include <algorithm>

// The radio holds a channel's DMR mode as two settings, simplex and TDMA; CHData::DmrMode is not sent to it.

namespace radio {

inline constexpr std::array<std::pair<int, int>, 4> SimplexAndTdmaOfMode{{{1, 0}, {0, 0}, {1, 1}, {1, 2}}};

/// The mode that the two settings give; DmrMode for a pair that is no mode.
inline int effectiveDmrMode(const CHData& channel)
{
    const auto mode =
        std::ranges::find(SimplexAndTdmaOfMode, std::pair<int, int>(channel.simplex, channel.TDMA));
    return mode == SimplexAndTdmaOfMode.end() ? channel.DmrMode
                                              : static_cast<int>(mode - SimplexAndTdmaOfMode.begin());
}

inline void setDmrMode(CHData& channel, int mode)
{
    channel.DmrMode = static_cast<std::uint8_t>(mode);
    channel.simplex = static_cast<std::uint8_t>(SimplexAndTdmaOfMode[mode].first);
    channel.TDMA = static_cast<std::int16_t>(SimplexAndTdmaOfMode[mode].second);
}

} // namespace radio
