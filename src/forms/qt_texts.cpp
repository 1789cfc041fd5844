/*
 * Swaps one QTranslator for the whole process when the language has changed since the last call;
 * other calls return at once.
 */
#include "forms/qt_texts.h"

#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace radio {

void translateQtTexts()
{
    static Language translated = Language::English;
    static QTranslator* const translator = new QTranslator(QCoreApplication::instance());
    if (std::exchange(translated, LangIndex()) == LangIndex())
        return;
    QCoreApplication::removeTranslator(translator);
    if (translated == Language::English)
        return;
    const QString file = translated == Language::SimplifiedChinese ? "qtbase_zh_CN" : "qtbase_zh_TW";
    // If loading fails, Qt's texts stay English until the language changes again, as `translated`
    // is already updated.
    if (translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace radio
