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

/// What is left of the text in `maxBytes` of the ANSI code page: whole characters, with "?" for those that
/// the code page lacks.
inline QString CutStrByBytes(QStringView text, qsizetype maxBytes)
{
    const CodePage& page = ansiCodePage();
    return page.decode(page.encode(page.fitting(text, maxBytes)));
}

} // namespace radio
