#pragma once

#include <QLocale>
#include <QString>

namespace radio {

inline constexpr QStringView GermanLCID = u"407";
inline constexpr QStringView RussianLCID = u"419";

/// The locale identifier as hexadecimal text: "804" for Simplified Chinese, "404" for Traditional Chinese,
/// the two above, and "409" for every other locale, which the program does not tell apart.
QString SysLCID(const QLocale& locale = QLocale::system());

/// The number of the ANSI code page that Windows uses for a locale.
int ansiCodePageOf(const QLocale& locale);

} // namespace radio
