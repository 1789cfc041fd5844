/*
 * Checks the conversion between Unicode and the ANSI code pages, and the choice of code page for a
 * locale. Characters that a page lacks become "?", and a text that must fit a byte limit is cut
 * between characters, never inside one.
 */
#include "platform/code_page.h"
#include "platform/system_locale.h"

#include <gtest/gtest.h>

namespace radio {
namespace {

TEST(CodePage, ConvertsBothWaysAndMarksWhatItLacks)
{
    const CodePage& western = CodePage::numbered(1252);
    // The last two characters aren't in this page and give one "?" each.
    EXPECT_EQ(western.encode(u"aé€中Ж"), QByteArray("a\xE9\x80??"));
    EXPECT_EQ(western.decode("a\xE9\x80"), u"aé€");

    const CodePage& chinese = CodePage::numbered(936);
    EXPECT_EQ(chinese.encode(u"1中文한"), QByteArray("1\xD6\xD0\xCE\xC4?"));
    EXPECT_EQ(chinese.decode("1\xD6\xD0\xCE\xC4"), u"1中文");
}

TEST(CodePage, ALoneLeadByteDoesNotSpoilTheNextText)
{
    const CodePage& chinese = CodePage::numbered(936);
    // What the lone byte turns into is left open; only the text before it must survive.
    EXPECT_TRUE(chinese.decode("A\xD6").startsWith(u'A'));
    // If the decoder still held the D6, it would pair it with CE and garble this text.
    EXPECT_EQ(chinese.decode("\xCE\xC4"), u"文");
}

TEST(CodePage, NeverCutsACharacterInHalf)
{
    const CodePage& chinese = CodePage::numbered(936);
    EXPECT_EQ(chinese.byteCount(u"a中文"), 5);
    // 1 + 2 bytes are used, and the next character needs two more, which would make 5.
    EXPECT_EQ(chinese.fitting(u"a中文", 4), u"a中");
    EXPECT_EQ(chinese.fitting(u"a中文", 5), u"a中文");
    // An emoji, which neither code page has, is two code units of one "?" each; they go or stay together.
    for (const int number : {CodePage::Western, CodePage::SimplifiedChinese}) {
        const CodePage& page = CodePage::numbered(number);
        EXPECT_EQ(page.fitting(u"ab\U0001F600", 3), u"ab");
        EXPECT_EQ(page.fitting(u"ab\U0001F600", 4), u"ab\U0001F600");
    }
}

TEST(SystemLocale, GivesIdentifierAndCodePage)
{
    // The two answers are independent: Polish gets the identifier of the fallback, 409, but its
    // own code page 1250.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"zh_CN", "804", 936},  {"zh_TW", "404", 950},  {"zh_HK", "404", 950}, {"ru_RU", "419", 1251},
        {"pl_PL", "409", 1250}, {"de_DE", "407", 1252}, {"C", "409", 1252},
    };
    for (const auto& [name, identifier, codePage] : cases) {
        EXPECT_EQ(SysLCID(QLocale(name)), identifier) << name;
        EXPECT_EQ(ansiCodePageOf(QLocale(name)), codePage) << name;
    }
}

} // namespace
} // namespace radio
