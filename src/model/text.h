#pragma once

#include "platform/code_page.h"

#include <QString>

namespace radio {

/// Removes the blanks at the end, then cuts before the first NUL; blanks just before a NUL stay.
constexpr QStringView RTrimToNull(QStringView text)
{
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isNull())
            return text.first(i);
    }
    return text;
}

/// As RTrimToNull, without the blanks at the start.
constexpr QStringView TrimToNull(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    return RTrimToNull(text);
}

/// Whether the text takes more than `maxBytes` in the ANSI code page.
inline bool IsStrTooLong(QStringView text, qsizetype maxBytes)
{
    return ansiCodePage().byteCount(text) > maxBytes;
}

} // namespace radio
