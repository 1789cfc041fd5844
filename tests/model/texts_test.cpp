/*
 * Checks the conversions between stored values and what the user reads or types: tones,
 * frequencies, list indexes, signalling codes, names and descriptions of fields. Most are plain
 * calls with edge values, where an empty text or a zero index is the answer for "nothing to show".
 * The unique names depend on the names already in the data set, and the field descriptions on the
 * language loaded last, so there the order of the steps matters.
 */
#include "model/code_texts.h"
#include "model/defaults.h"
#include "model/field_place.h"
#include "model/formatters.h"
#include "model/frequencies.h"
#include "model/index_codecs.h"
#include "model/list_rows.h"
#include "model/unique_names.h"
#include "support/data_builders.h"
#include "support/program_folders.h"

#include <gtest/gtest.h>

namespace radio {
namespace {

TEST(Formatters, ShowTonesOffsetsAndKeys)
{
    EXPECT_EQ(GetToneStr(CtcssTone, 50, 0, 0), "254.1");
    // Index 51 lies past the fixed tones and shows the last argument instead, given in tenths:
    // 2511 becomes 251.1.
    EXPECT_EQ(GetToneStr(CtcssTone, 51, 0, 2511), "251.1");
    EXPECT_EQ(GetToneStr(CtcssTone, -3, 0, 0), "");
    EXPECT_EQ(GetToneStr(DcsCode, 0, 531, 0), "D023I");
    // Codes are stored from 0 and shown from 1.
    EXPECT_EQ(GetOptSignalStr({.RPGA = DtmfSignalling, .DTMFCode = 15}), "DTMF 16");
    EXPECT_EQ(GetTxFreStr({.RX_Fre = 438.5, .Dup = MinusOffset, .Offset_Fre = 5}), "433.50000");
    // Below 1 the offset is shown in KHz, from 1 on in MHz. An offset as small as 0.0005 gives no
    // text, so the joined result starts with the second one.
    EXPECT_EQ(OffsetFreToStr(0.0005) + OffsetFreToStr(0.6) + OffsetFreToStr(1), "600.00 KHz1.00000 MHz");
    EXPECT_EQ(GetAutoRepFreqStr(newDataSet(), 251), "");
    EXPECT_EQ(GetKeyName(7) + GetKeyName(18) + GetKeyName(19), "Keypad 0Keypad #");
}

TEST(IndexCodecs, MapTheEdgesToNone)
{
    // Index 0 is "none" and is stored as 255; the items after it are stored one lower, so 250
    // becomes 249. An index above the limit is stored as none too.
    EXPECT_EQ((std::array{GetByteFromIndex(0, 250), GetByteFromIndex(250, 250), GetByteFromIndex(251, 250)}),
              (Bytes<3>{255, 249, 255}));
    EXPECT_EQ((std::array{GetIndexFromByte(249, 249), GetIndexFromByte(255, 249), LimitIndex(0, 4002)}),
              (std::array{250, 0, 4002}));
}

TEST(CodeTexts, RepeatTones)
{
    // E stands for "same digit as before". A digit after an E is written out again, which is why
    // four equal digits alternate.
    EXPECT_EQ(InsertRepeatTone(u"1111"), "1E1E");
    EXPECT_EQ(InsertRepeatTone(u"E122334455"), "E12E3E4E55");
    // Expanded first to 12234, then cut to the last three digits.
    EXPECT_EQ(ExpandRepeatTone(u"12E34", 3), "234");
    // The second argument decides about the double 1: it stays when 11234 is passed and becomes 1E
    // with 1234. The leading AA becomes AE both times.
    EXPECT_EQ(EncodeRepeatTone(u"AAB7C11234", u"11234"), "AEB7C11234");
    EXPECT_EQ(EncodeRepeatTone(u"AAB7C11234", u"1234"), "AEB7C1E234");
    EXPECT_TRUE(IsSelfIDCode(u"678901SelfID", u"12345"));
    EXPECT_EQ(DTMFTextToCode(DTMFCodeToText(u"12E4F") + "#"), "12E4FF");
}

TEST(UniqueNames, TheCounterReplacesTheLastCharacters)
{
    DataSet data = newDataSet();
    // Together with the names of the default channels this takes "Channel 1" to "Channel 9", so
    // the counter needs two digits and also replaces the space.
    for (int row = 2; row < 9; ++row)
        test::putChannel(data, row, "Channel " + QString::number(row + 1));
    test::putChannel(data, 20, "Home");
    test::putChannel(data, 21, "ABCDEFGHIJKLMNOP");
    test::putChannel(data, 22, "Net 7");
    const std::pair<const char*, const char*> cases[] = {
        {"Channel 1", "Channel10"},
        {"Home", "Home1"},
        {"home", "home"},
        {"Net 7", "Net 1"},
        {"ABCDEFGHIJKLMNOP", "BCDEFGHIJKLMNOP1"},
    };
    for (const auto& [name, unique] : cases)
        EXPECT_EQ(MakeNameUnique(data, ListKind::Channels, QString(name), 30), unique);
    // Row 20 holds this very name; a record doesn't collide with itself.
    EXPECT_EQ(MakeNameUnique(data, ListKind::Channels, u"Home", 20), "Home");
    EXPECT_EQ(MakeNameUnique(data, ListKind::RoamingZones, u"Roam Zone 1", 1), "Roam Zone 2");

    NameSet names(data, ListKind::Channels);
    // Each claimed name joins the set, so the counter has to move on every time. After 99 the
    // third digit costs another letter: "Channe100".
    for (int counter = 10; counter < 100; ++counter)
        ASSERT_EQ(names.claimUnique(u"Channel 1"), "Channel" + QString::number(counter));
    EXPECT_EQ(names.claimUnique(u"Channel 1"), "Channe100");
}

TEST(FieldPlaces, JoinTheirPartsWithTheSeparatorOfTheLanguage)
{
    const FieldPlace place{.list = node::ChannelList, .row = 0, .field = field::RxFrequency};
    // The row just after the ordinary channels has a name of its own, which replaces the row
    // number.
    const FieldPlace vfo{.list = node::ChannelList, .row = ChannelCount, .field = field::RxFrequency};
    const FieldPlace grouped{.list = node::AlarmSettings, .field = field::RxFrequency, .group = node::Dtmf};
    const auto expect = [&](const QString& comma, const QString& row, const QString& colon) {
        // Fetched at each call, because the texts change with the language that was loaded just
        // before.
        const QString list = GetLangText(node::ChannelList), power = GetLangText(field::RxFrequency);
        EXPECT_EQ(describe(place), list + comma + row + comma + power);
        EXPECT_EQ(withValue(describe(place), "430"), list + comma + row + comma + power + colon + "430");
        EXPECT_EQ(describe(vfo), list + comma + GetRowName(ListKind::Channels, ChannelCount) + comma + power);
        EXPECT_EQ(describe(grouped),
                  GetLangText(node::AlarmSettings) + comma + GetLangText(node::Dtmf) + comma + power);
    };
    loadLanguage(test::builtProgramFolder(), Language::SimplifiedChinese);
    expect(QString("，"), QString("第 1 行"), QString("："));
    loadLanguage(test::builtProgramFolder(), Language::TraditionalChinese);
    expect(QString("，"), QString("第 1 列"), QString("："));
    // Loaded last, which leaves English in place for tests that run later in the same process.
    loadLanguage(test::builtProgramFolder(), Language::English);
    expect(", ", "row 1", ": ");
}

} // namespace
} // namespace radio
