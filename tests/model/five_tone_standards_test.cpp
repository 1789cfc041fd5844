/*
 * Pins the five-tone standards to the codes they are stored under, with their names and tone
 * lengths; codes 16 and -1 have no name and give an empty text.
 */
#include "model/five_tone_standards.h"

#include <gtest/gtest.h>

namespace radio {
namespace {

TEST(FiveToneStandards, HaveTheirStoredCodes)
{
    EXPECT_EQ(Get_5ToneStdName(0), "ZVEI1");
    EXPECT_EQ(Get_5ToneStdName(9), "EEA");
    EXPECT_EQ(Get_5ToneStdName(14), "EIA");
    EXPECT_TRUE(Get_5ToneStdName(16).isEmpty());
    EXPECT_TRUE(Get_5ToneStdName(-1).isEmpty());
}

TEST(FiveToneStandards, EachHasItsToneLength)
{
    EXPECT_EQ(Get_5ToneStdTime(14), 33);
    EXPECT_EQ(Get_5ToneStdTime(6), 100);
    EXPECT_EQ(Get_5ToneStdTime(UserToneSet), 70);
}

} // namespace
} // namespace radio
