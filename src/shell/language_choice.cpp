#include "shell/language_choice.h"

#include "platform/numbers.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace radio {
namespace {

void useLanguageFont()
{
    constexpr TextId FontName = 20;
    constexpr TextId FontSize = 21;
    QFont font = QApplication::font();
    if (const QString name = GetLangText(FontName); !name.isEmpty())
        font.setFamilies({name});
    if (const int points = toWhole<std::uint8_t>(GetLangText(FontSize)).value_or(0); points > 0)
        font.setPointSize(points);
    QApplication::setFont(font);
}

void translateQt(Language language)
{
    constexpr auto Name = "qtTexts";
    delete qApp->findChild<QTranslator*>(Name); // which uninstalls it
    if (language == Language::English)
        return;
    auto* translator = new QTranslator(qApp);
    translator->setObjectName(Name);
    const QString file = language == Language::SimplifiedChinese ? "qtbase_zh_CN" : "qtbase_zh_TW";
    if (translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

Language startLanguage(const QString& sysLCID, Edition edition)
{
    if (sysLCID == "404" || (sysLCID == "804" && edition == Edition::ExportTraditionalChinese))
        return Language::TraditionalChinese;
    return sysLCID == "804" && edition == Edition::Domestic ? Language::SimplifiedChinese : Language::English;
}

void useLanguage(const ProgramFolder& folder, Language language)
{
    loadLanguage(folder, language);
    useLanguageFont();
    translateQt(language);
}

} // namespace radio
