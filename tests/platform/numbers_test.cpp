/*
 * Pins down which texts count as decimal numbers, how they are rounded into whole types, and how
 * numbers are written at a fixed width.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

namespace radio {
namespace {

TEST(Numbers, ReadsDecimalTextsOnly)
{
    const std::pair<const char*, double> numbers[] = {
        {" 12 ", 12}, {"+1.5", 1.5}, {"-.5", -0.5}, {"7.", 7}, {"1E3", 1000}};
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(toNumber(QString(text)), value) << text;
    for (const char* text :
         {"", " ", ".", "-", "--1", "1,5", "1 2", "1e", "0x10", "inf", "nan", "1e999", "１"})
        EXPECT_FALSE(isNumeric(QString(text))) << text;
}

TEST(Numbers, RoundsHalvesToEvenAndRefusesWhatDoesNotFit)
{
    EXPECT_EQ(StrToLongDef(u"12.5", 0), 12);
    EXPECT_EQ(StrToLongDef(u"13.5", 0), 14);
    EXPECT_EQ(StrToLongDef(u"9e9", 5), 5);
    // Rounding comes before the range check: 255.4 becomes 255 and fits, 255.5 becomes 256 and
    // does not, while -32768.5 goes to the even -32768.
    EXPECT_EQ(toWhole<std::uint8_t>(u"255.4"), 255);
    EXPECT_EQ(toWhole<std::uint8_t>(u"255.5"), std::nullopt);
    EXPECT_EQ(toWhole<std::int16_t>(u"-32768.5"), -32768);
    EXPECT_EQ(toWhole<std::int64_t>(u"9223372036854775808"), std::nullopt);
    EXPECT_EQ(roundTo<int>(std::nan("")), std::nullopt);
}

TEST(Numbers, FormatsFixedWidths)
{
    EXPECT_EQ(formatFixed(145.5, 5), "145.50000");
    EXPECT_EQ(formatFixed(-0.05, 2), "-0.05");
    // A value that rounds to zero loses its sign. Below, the exact half 88.125 goes up to 88.13,
    // not to the even 88.12.
    EXPECT_EQ(formatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(formatFixed(88.125, 2), "88.13");
    // 74565 is 12345 in hexadecimal, of which the low four digits stay; a wider field is filled
    // with zeros.
    EXPECT_EQ(LongToHexStr(74565, 4), "2345");
    EXPECT_EQ(LongToHexStr(-1, 10), "00FFFFFFFF");
    EXPECT_EQ(LongToOctStr(19, 3), "023");
}

} // namespace
} // namespace radio
