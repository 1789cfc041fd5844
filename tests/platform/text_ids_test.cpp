#include "platform/files.h"
#include "platform/language.h"
#include "support/language_files.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace radio {
namespace {

/// The English texts by section and id, as the program reads them.
std::map<std::pair<QString, int>, QString> englishTexts()
{
    std::map<std::pair<QString, int>, QString> texts;
    for (const test::LanguageLine& line : test::languageLines(Language::English)) {
        QString text = line.text.trimmed();
        if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
            text = text.sliced(1, text.size() - 2);
        texts[{line.section.toUpper(), line.key.toInt()}] = text;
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

/// The line of a place in the code, counted from 1.
int lineAt(const QString& code, qsizetype offset)
{
    return int(QStringView(code).first(offset).count(u'\n')) + 1;
}

TEST(TextIds, TheEnglishBesideEveryIdIsItsText)
{
    const auto english = englishTexts();
    ASSERT_FALSE(english.empty());
    const std::map<QString, QString> sections{{"TextId::Other", "OTHER"},
                                              {"TextId::Msg", "MSG"},
                                              {"TextId::Option", "OPTION"},
                                              {"TextId::Dtmf", "DTMF"}};
    // Every call of T, which this test must read whole: a decimal id, literal English, perhaps a section by
    // the name above. Whatever else compiles is refused, since this test could not hold it to english.ini.
    static const QRegularExpression call(R"((?<!TextId )\bT\s*\()");
    static const QRegularExpression use(
        R"re(\bT\(\s*(\d+),\s*((?:"(?:[^"\\]|\\.)*"\s*)+)(?:,\s*(TextId::(?:Other|Msg|Option|Dtmf))\s*)?\))re");
    int uses = 0;
    for (const char* folder : {"src", "tests"}) {
        QDirIterator files(QStringLiteral(RADIO_SOURCE_FOLDER "/") + folder, {"*.h", "*.cpp"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString code = QString::fromUtf8(readFile(path).value());
            for (const QRegularExpressionMatch& found : call.globalMatch(code)) {
                const QRegularExpressionMatch match =
                    use.match(code, found.capturedStart(), QRegularExpression::NormalMatch,
                              QRegularExpression::AnchorAtOffsetMatchOption);
                if (!match.hasMatch()) {
                    ADD_FAILURE()
                        << qPrintable(path) << ":" << lineAt(code, found.capturedStart())
                        << ": a call of T needs a decimal id, literal English and perhaps TextId::Msg, "
                           "TextId::Option or TextId::Dtmf";
                    continue;
                }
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
