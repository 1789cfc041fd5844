#pragma once

#include "forms/values.h"

namespace radio {

/// A text field that ends in a NUL unless the text fills it.
template <int N>
TextValue terminatedText(FixedText<N>& member)
{
    return {[&member] { return member.text(); },
            [&member](const QString& text) { member = QString(RTrimToNull(text).toString() + QChar::Null); }};
}

} // namespace radio
