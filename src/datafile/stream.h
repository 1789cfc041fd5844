#pragma once

#include "model/data_set.h"

#include <cstdint>
#include <ranges>

// The stream of a data file is a bare sequence of fields. Its sections are written once, for a StreamReader
// and a StreamWriter alike; this is what the two have in common.

namespace radio::datafile {

/// How a list is stored: the number of entries, then each entry's index and fields.
struct ListForm {
    int width = 1; // of the number and of each index
    int firstIndex = 0;
};

inline constexpr ListForm ByteList{};
inline constexpr ListForm OneBasedList{.firstIndex = 1};
inline constexpr ListForm WordList{.width = 2};

/// A number with decimals, stored as a whole number of units.
struct Scale {
    double unitsPerOne;
    int width;
};

inline constexpr Scale Megahertz{1e5, 4};
inline constexpr Scale OffsetMegahertz{1e5, 3};
inline constexpr Scale BroadcastMegahertz{100, 2};
inline constexpr Scale ToneHertz{10, 2};

/// The bytes of a contact block's length and of a friend's row.
inline constexpr int BlockLengthWidth = 3;
inline constexpr int FriendCountWidth = 2;
inline constexpr int FriendRowWidth = 3;

/// Calls `visit` for a field, or for every element of one that is an array.
void forEachValue(auto&& field, auto visit)
{
    if constexpr (std::ranges::range<decltype(field)>) {
        for (auto& element : field)
            visit(element);
    } else {
        visit(field);
    }
}

/// The whole-number fields. Each operation takes any number of fields and arrays.
template <typename Stream>
class StreamFields {
public:
    void byte(auto&&... fields) { wholes(1, fields...); }
    void u16(auto&&... fields) { wholes(2, fields...); }
    void u24(auto&&... fields) { wholes(3, fields...); }
    void u32(auto&&... fields) { wholes(4, fields...); }

    void decimal(Scale scale, auto&... fields)
    {
        (forEachValue(fields, [&](auto& value) { self().scaled(value, scale); }), ...);
    }

    /// Whether the stream is of that version or a later one, where the code beside says what an earlier one
    /// gives.
    bool has(int version) { return self().version() >= version; }

    /// The gate of fields that came with a version and that an earlier stream leaves as the data set holds
    /// them: whether the stream is of that version or a later one.
    bool hasElseKeeps(int version) { return has(version); }

    /// The gate of one-byte fields that came with a version and that an earlier stream reads as 0.
    void bytesSince(int version, auto&... fields)
    {
        if (has(version))
            byte(fields...);
        else
            (forEachValue(fields, [&](auto& value) { self().assume(value, 0); }), ...);
    }

    /// Bytes that only one version has, and that mean nothing.
    void unusedIn(int version, int count)
    {
        std::uint8_t unused = 0;
        for (int i = 0; self().version() == version && i < count; ++i)
            byte(unused);
    }

private:
    Stream& self() { return static_cast<Stream&>(*this); }

    void wholes(int width, auto&... fields)
    {
        (forEachValue(fields, [&](auto& value) { self().whole(value, width); }), ...);
    }
};

} // namespace radio::datafile
