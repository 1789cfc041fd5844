#include "platform/system_locale.h"

#include "platform/code_page.h"

namespace radio {

QString SysLCID(const QLocale& locale)
{
    if (locale.language() == QLocale::German && locale.territory() == QLocale::Germany)
        return GermanLCID.toString();
    if (locale.language() == QLocale::Russian && locale.territory() == QLocale::Russia)
        return RussianLCID.toString();
    if (locale.language() != QLocale::Chinese)
        return "409";
    return locale.script() == QLocale::TraditionalHanScript ? "404" : "804";
}

int ansiCodePageOf(const QLocale& locale)
{
    switch (locale.script()) {
    case QLocale::SimplifiedHanScript:
        return CodePage::SimplifiedChinese;
    case QLocale::TraditionalHanScript:
        return CodePage::TraditionalChinese;
    case QLocale::CyrillicScript:
        return 1251;
    case QLocale::GreekScript:
        return 1253;
    case QLocale::HebrewScript:
        return 1255;
    case QLocale::ArabicScript:
        return 1256;
    default:
        break;
    }
    switch (locale.language()) {
    case QLocale::Thai:
        return 874;
    case QLocale::Japanese:
        return 932;
    case QLocale::Korean:
        return 949;
    case QLocale::Albanian:
    case QLocale::Bosnian:
    case QLocale::Croatian:
    case QLocale::Czech:
    case QLocale::Hungarian:
    case QLocale::Polish:
    case QLocale::Romanian:
    case QLocale::Serbian:
    case QLocale::Slovak:
    case QLocale::Slovenian:
        return 1250;
    case QLocale::Azerbaijani:
    case QLocale::Turkish:
        return 1254;
    case QLocale::Estonian:
    case QLocale::Latvian:
    case QLocale::Lithuanian:
        return 1257;
    case QLocale::Vietnamese:
        return 1258;
    default:
        return CodePage::Western;
    }
}

} // namespace radio
