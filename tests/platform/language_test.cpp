/*
 * Holds the three language files to one another and checks the lookup that the program uses. Two
 * helpers turn a file's lines into maps by section and key: one keeps the placeholders, to compare
 * languages, the other the whole texts, to check their wording. The last test writes a small file
 * of its own, loads it and watches which lookups report a missing text.
 */
#include "platform/language.h"
#include "support/language_files.h"
#include "support/program_folders.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace radio {
namespace {

/// A text's section and key, such as "[OTHER]1002".
QString idOf(const test::LanguageLine& line)
{
    return u'[' + line.section + u']' + line.key;
}

/// The placeholders of every text, such as "%1%2", by section and id.
std::map<QString, QString> placeholdersById(Language language)
{
    std::map<QString, QString> texts;
    for (const test::LanguageLine& line : test::languageLines(language)) {
        QStringList placeholders;
        for (const QRegularExpressionMatch& match : QRegularExpression("%\\d").globalMatch(line.text))
            placeholders << match.captured();
        // Sorted, because a translation may need another word order: "%2 of %1" and "%1: %2" both
        // give "%1%2". A placeholder used twice still counts twice.
        placeholders.sort();
        EXPECT_TRUE(texts.emplace(idOf(line), placeholders.join("")).second)
            << "twice: " << qPrintable(idOf(line));
        EXPECT_FALSE(line.text.isEmpty()) << "empty: " << qPrintable(idOf(line));
    }
    return texts;
}

/// The texts of a language file by their ids, such as "[OTHER]1002".
std::map<QString, QString> textsOf(Language language)
{
    std::map<QString, QString> texts;
    // A repeated id keeps its first text here; placeholdersById is what fails on it.
    for (const test::LanguageLine& line : test::languageLines(language))
        texts.emplace(idOf(line), line.text);
    return texts;
}

TEST(Language, TheThreeFilesHoldTheSameIdsAndPlaceholders)
{
    const auto english = placeholdersById(Language::English);
    ASSERT_FALSE(english.empty());
    for (const Language language : {Language::SimplifiedChinese, Language::TraditionalChinese}) {
        std::vector<std::pair<QString, QString>> differences;
        // Both maps are in key order, as the algorithm requires. An id that one file lacks comes
        // out once, one whose placeholders differ twice, once from each side.
        std::ranges::set_symmetric_difference(english, placeholdersById(language),
                                              std::back_inserter(differences));
        for (const auto& [id, placeholders] : differences)
            ADD_FAILURE() << qPrintable(id) << " differs in " << qPrintable(LangFile(language));
    }
}

TEST(Language, TraditionalChineseUsesTaiwansTerms)
{
    // Each of these is the mainland's word for something that Taiwan words differently.
    const std::array mainlandTerms{u"信道", u"列表", u"當前", u"自定義", u"軟件", u"文件", u"默認",
                                   u"數據", u"設置", u"信息", u"網絡",   u"短信", u"屏幕", u"菜單",
                                   u"模擬", u"接口", u"串口", u"端口",   u"存儲", u"視頻", u"音頻",
                                   u"用戶", u"激活", u"快捷", u"響應",   u"延時", u"復位", u"條目",
                                   u"常規", u"幫助", u"模板", u"地址簿", u"時隙"};
    for (const auto& [id, text] : textsOf(Language::TraditionalChinese)) {
        for (const char16_t* term : mainlandTerms)
            EXPECT_FALSE(text.contains(QStringView(term))) << qPrintable(id + u'=' + text);
    }
}

TEST(Language, UnitsAndEllipsesAreWrittenOneWay)
{
    // A number and its unit stand apart, and a unit that follows a number begins with the blank.
    const QRegularExpression unitAfterDigit(R"(\d(ms|s|min|h|k?Hz|MHz|m|秒|毫秒|分鐘|分钟)(?![A-Za-z]))");
    // Finds a text that is nothing but a unit, quoted or not, since it would touch the number
    // before it; " s" in quotes has its blank and passes.
    const QRegularExpression bareUnit(R"re(^"?(ms|s|min|秒|毫秒|分鐘|分钟)"?$)re");
    for (const Language language :
         {Language::English, Language::SimplifiedChinese, Language::TraditionalChinese}) {
        for (const auto& [id, text] : textsOf(language)) {
            const QString line = LangFile(language) + u' ' + id + u'=' + text;
            EXPECT_FALSE(text.contains(u"...")) << qPrintable(line);
            EXPECT_FALSE(text.contains(unitAfterDigit)) << qPrintable(line);
            EXPECT_FALSE(text.contains(bareUnit)) << qPrintable(line);
        }
    }
}

TEST(Language, LooksUpBySectionAndReportsWhatIsMissing)
{
    const test::TempProgramFolder folder;
    // The mark before the first section must not hide [OTHER], the blanks around the text are
    // dropped, and key 7 stands in two sections to show that they are kept apart.
    folder.write("language/chinese.ini", "\uFEFF[OTHER]\n7= 中文 \n[MSG]\n7=message");
    loadLanguage(folder, Language::SimplifiedChinese);
    std::vector<int> missing;
    setMissingTextHandler([&](TextId text) { missing.push_back(text.id); });

    EXPECT_EQ(GetLangText(TextId(7)), "中文");
    EXPECT_EQ(GetLangText(TextId(7, TextId::Msg)), "message");
    EXPECT_EQ(GetLangText(TextId(8)), "");
    EXPECT_EQ(findLangText(TextId(9)), std::nullopt);
    // Only GetLangText reports a missing text; findLangText leaves 9 unreported, as its caller
    // sees the nullopt.
    EXPECT_EQ(missing, std::vector{8});
}

} // namespace
} // namespace radio
