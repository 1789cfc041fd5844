#include "platform/language.h"
#include "platform/profile_file.h"
#include "support/program_folders.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace radio {
namespace {

/// The English texts by section and id, as the program reads them.
std::map<std::pair<QString, int>, QString> englishTexts()
{
    const QString path = test::builtProgramFolder().file("language/" + LangFile(Language::English));
    std::map<std::pair<QString, int>, QString> texts;
    QString section;
    for (const QString& line : decodeTextFile(readFile(path).value()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'['))
            section = line.sliced(1).section(u']', 0, 0).toUpper();
        if (line.startsWith(u'[') || line.startsWith(u';') || !line.contains(u'='))
            continue;
        QString text = line.section(u'=', 1).trimmed();
        if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
            text = text.sliced(1, text.size() - 2);
        texts[{section, line.section(u'=', 0, 0).toInt()}] = text;
    }
    return texts;
}

/// What the code shows beside an id: the text without its access-key marks, or its first words and "…".
bool agrees(const QString& beside, QString text)
{
    text.replace("&&", QString(QChar::Null)).remove(u'&').replace(QChar::Null, u'&');
    return beside == text || (beside.endsWith(u'…') && text.startsWith(beside.chopped(1)));
}

QString unescaped(QString literal)
{
    static const QRegularExpression split(R"("\s*")");
    return literal.remove(split).replace(R"(\")", "\"").replace(R"(\\)", R"(\)");
}

TEST(TextIds, TheEnglishBesideEveryIdIsItsText)
{
    const auto english = englishTexts();
    ASSERT_FALSE(english.empty());
    static const QRegularExpression use(
        R"re(\bT\(\s*(\d+),\s*((?:"(?:[^"\\]|\\.)*"\s*)+)(?:,\s*(TextId::\w+)\s*)?\))re");
    const std::map<QString, QString> sections{{"TextId::Other", "OTHER"},
                                              {"TextId::Msg", "MSG"},
                                              {"TextId::Option", "OPTION"},
                                              {"TextId::Dtmf", "DTMF"}};
    int uses = 0;
    for (const char* folder : {"src", "tests"}) {
        QDirIterator files(QStringLiteral(RADIO_SOURCE_FOLDER "/") + folder, {"*.h", "*.cpp"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString code = QString::fromUtf8(readFile(path).value());
            for (const QRegularExpressionMatch& match : use.globalMatch(code)) {
                ++uses;
                const int id = match.captured(1).toInt();
                const QString name = match.captured(3).isEmpty() ? "TextId::Other" : match.captured(3);
                const QString beside = unescaped(match.captured(2).trimmed().chopped(1).sliced(1));
                const auto text = english.find({sections.at(name), id});
                if (text == english.end())
                    ADD_FAILURE() << qPrintable(path) << ": no English text " << id << " in "
                                  << qPrintable(name);
                else
                    EXPECT_TRUE(agrees(beside, text->second))
                        << qPrintable(path) << ": " << id << " is \"" << qPrintable(text->second)
                        << "\", not \"" << qPrintable(beside) << "\"";
            }
        }
    }
    EXPECT_GT(uses, 0);
}

} // namespace
} // namespace radio
