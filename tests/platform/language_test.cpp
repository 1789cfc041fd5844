#include "platform/language.h"
#include "platform/profile_file.h"
#include "support/program_folders.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace radio {
namespace {

/// The placeholders of every text, such as "%1%2", by section and id.
std::map<QString, QString> placeholdersById(Language language)
{
    const QString path = test::builtProgramFolder().file("language/" + LangFile(language));
    std::map<QString, QString> texts;
    QString section;
    for (const QString& line : decodeTextFile(readFile(path).value()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'['))
            section = line;
        if (line.startsWith(u'[') || line.startsWith(u';'))
            continue;
        QStringList placeholders;
        for (const QRegularExpressionMatch& match : QRegularExpression("%\\d").globalMatch(line))
            placeholders << match.captured();
        placeholders.sort();
        EXPECT_TRUE(texts.emplace(section + line.section(u'=', 0, 0), placeholders.join("")).second)
            << "twice: " << qPrintable(line);
        EXPECT_FALSE(line.section(u'=', 1).isEmpty()) << "empty: " << qPrintable(line);
    }
    return texts;
}

TEST(Language, TheThreeFilesHoldTheSameIdsAndPlaceholders)
{
    const auto english = placeholdersById(Language::English);
    ASSERT_FALSE(english.empty());
    for (const Language language : {Language::SimplifiedChinese, Language::TraditionalChinese}) {
        std::vector<std::pair<QString, QString>> differences;
        std::ranges::set_symmetric_difference(english, placeholdersById(language),
                                              std::back_inserter(differences));
        for (const auto& [id, placeholders] : differences)
            ADD_FAILURE() << qPrintable(id) << " differs in " << qPrintable(LangFile(language));
    }
}

TEST(Language, LooksUpBySectionAndReportsWhatIsMissing)
{
    const test::TempProgramFolder folder;
    folder.write("language/chinese.ini", "\uFEFF[OTHER]\n7= 中文 \n[MSG]\n7=message");
    loadLanguage(folder, Language::SimplifiedChinese);
    std::vector<int> missing;
    setMissingTextHandler([&](TextId text) { missing.push_back(text.id); });

    EXPECT_EQ(GetLangText(TextId(7)), "中文");
    EXPECT_EQ(GetLangText(TextId(7, TextId::Msg)), "message");
    EXPECT_EQ(GetLangText(TextId(8)), "");
    EXPECT_EQ(findLangText(TextId(9)), std::nullopt);
    EXPECT_EQ(missing, std::vector{8});
}

} // namespace
} // namespace radio
