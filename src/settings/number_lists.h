#pragma once

#include "forms/choices.h"
#include "model/text_ids.h"

// Lists of numbers in the codings that many settings share.

namespace radio {

namespace Text {

inline constexpr TextId Seconds = T(39005, " s");

} // namespace Text

/// "1" to `count`, stored from 0.
inline Choices fromOne(int count, const Caption& unit = {})
{
    return numbers(0, count - 1, {.plus = 1, .unit = unit});
}

/// A text for 0, then the numbers 1 to `last`.
inline Choices zeroAs(const Caption& text, int last, const NumberStyle& style = {})
{
    return listOf({text}) + numbers(1, last, style);
}

} // namespace radio
