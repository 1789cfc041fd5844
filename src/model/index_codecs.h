#pragma once

#include <cstdint>

// Records hold many references as 1-based numbers with 0 for none; the radio holds them 0-based, with a value
// above the highest index for none.

namespace radio {

/// The index of a number from 1 to `max`; `none` for any other.
constexpr std::int64_t indexOfNumber(std::int64_t number, std::int64_t max, std::int64_t none)
{
    return number >= 1 && number <= max ? number - 1 : none;
}

constexpr std::uint8_t GetByteFromIndex(int number, int max)
{
    return static_cast<std::uint8_t>(indexOfNumber(number, max, 0xFF));
}

/// The limit itself stands for none.
constexpr std::int32_t LimitIndex(int number, std::int32_t limit)
{
    return static_cast<std::int32_t>(indexOfNumber(number, limit, limit));
}

/// The number of a stored index from 0 to `max`; 0 for any other.
constexpr std::int32_t GetIndexFromLong(std::int64_t stored, std::int32_t max)
{
    return stored >= 0 && stored <= max ? static_cast<std::int32_t>(stored + 1) : 0;
}

constexpr std::int32_t GetIndexFromByte(std::uint8_t stored, int max)
{
    return GetIndexFromLong(stored, max);
}

} // namespace radio
