/*
 * Picks the language for a run and applies a language to the program. The language is loaded
 * first, because the font's name and size are themselves texts of that language.
 */
#include "shell/language_choice.h"

#include "forms/qt_texts.h"
#include "platform/numbers.h"

#include <QApplication>
#include <QFont>

namespace radio {
namespace {

void useLanguageFont()
{
    constexpr TextId FontName = T(20, "Sans Serif");
    constexpr TextId FontSize = T(21, "9");
    QFont font = QApplication::font();
    // An empty name, or a size that is no number, zero or beyond 255, keeps that part of the
    // current application font.
    if (const QString name = GetLangText(FontName); !name.isEmpty())
        font.setFamilies({name});
    if (const int points = toWhole<std::uint8_t>(GetLangText(FontSize)).value_or(0); points > 0)
        font.setPointSize(points);
    QApplication::setFont(font);
}

} // namespace

Language startLanguage(const QString& sysLCID, Edition edition)
{
    // Identifier 804 gives English unless the edition is one of the two tested here.
    if (sysLCID == "404" || (sysLCID == "804" && edition == Edition::ExportTraditionalChinese))
        return Language::TraditionalChinese;
    return sysLCID == "804" && edition == Edition::Domestic ? Language::SimplifiedChinese : Language::English;
}

void useLanguage(const ProgramFolder& folder, Language language)
{
    loadLanguage(folder, language);
    useLanguageFont();
    translateQtTexts();
}

} // namespace radio
