#include "model/five_tone_standards.h"

#include <gtest/gtest.h>

namespace radio {
namespace {

TEST(FiveToneStandards, NamesAndCodesMatchBothWays)
{
    for (int standard = 0; standard <= UserToneSet; ++standard)
        EXPECT_EQ(Get_5ToneStdIndex(Get_5ToneStdName(standard)), standard);
    EXPECT_EQ(Get_5ToneStdIndex(u"EEA  "), 9);
    EXPECT_EQ(Get_5ToneStdIndex(u"eea"), 0);
    EXPECT_TRUE(Get_5ToneStdName(16).isEmpty());
    EXPECT_TRUE(Get_5ToneStdName(-1).isEmpty());
}

TEST(FiveToneStandards, EachHasItsToneLength)
{
    EXPECT_EQ(Get_5ToneStdTime(Get_5ToneStdIndex(u"EIA")), 33);
    EXPECT_EQ(Get_5ToneStdTime(Get_5ToneStdIndex(u"CCIR1")), 100);
    EXPECT_EQ(Get_5ToneStdTime(UserToneSet), 70);
}

} // namespace
} // namespace radio
