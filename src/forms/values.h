#pragma once

#include "model/fixed_text.h"

#include <QString>

#include <concepts>
#include <functional>
#include <type_traits>

// What a field is bound to: a member of the working copy, or a pair of functions for a value that is coded.
// A bound member must stay where it is for as long as the form lives.

namespace radio {

struct IntValue {
    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> IntValue(T& member)
        : get([&member] { return static_cast<int>(member); }),
          set([&member](int value) { member = static_cast<T>(value); })
    {
    }

    IntValue(std::function<int()> getter, std::function<void(int)> setter)
        : get(std::move(getter)), set(std::move(setter))
    {
    }

    std::function<int()> get;
    std::function<void(int)> set;
};

/// One bit of a member, as 0 or 1.
template <std::integral T>
IntValue bitOf(T& member, int bit)
{
    return {
        [&member, bit] { return (member >> bit) & 1; },
        [&member, bit](int on) { member = static_cast<T>((member & ~(1 << bit)) | (on ? 1 << bit : 0)); }};
}

struct TextValue {
    /// Blanks at the end are not stored.
    TextValue(QString& member)
        : get([&member] { return member; }),
          set([&member](const QString& text) { member = RTrimToNull(text).toString(); })
    {
    }

    template <int N>
    TextValue(FixedText<N>& member)
        : get([&member] { return member.text(); }), set([&member](const QString& text) { member = text; })
    {
    }

    TextValue(std::function<QString()> getter, std::function<void(const QString&)> setter)
        : get(std::move(getter)), set(std::move(setter))
    {
    }

    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

} // namespace radio
