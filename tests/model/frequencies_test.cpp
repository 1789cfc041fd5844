/*
 * Checks how a band code or band text becomes receive and transmit limits, and how typed
 * frequencies are rounded and held to those limits. The typed cases use band code 10, whose
 * transmit ranges are narrower than its receive ranges.
 */
#include "model/frequencies.h"

#include <gtest/gtest.h>

namespace radio {
namespace {

TEST(Bands, GiveLimitsAndDisplayTexts)
{
    EXPECT_EQ(bandLimits(0).tx, (FreRanges{{{400, 480}, {136, 174}, {}}}));
    EXPECT_EQ(bandLimits(10).rx, (FreRanges{{{400, 480}, {136, 174}, {}}}));
    EXPECT_EQ(bandLimits(10).tx, (FreRanges{{{430, 450}, {144, 148}, {}}}));
    EXPECT_EQ(bandLimits(13).rx, (FreRanges{{{400, 520}, {136, 174}, {220, 225}}}));
    // The UHF range fills the first slot although VHF comes first in the text, and with Tx(Off)
    // the transmit limits equal the receive limits.
    EXPECT_EQ(ParseBandInfo(u"VHF{1-2MHz} UHF{Rx(3 - 4.5 MHz) Tx(Off)}").tx,
              (FreRanges{{{3, 4.5}, {1, 2}, {}}}));

    EXPECT_EQ(GetBandText(2), "UHF{430 - 440 MHz}\r\nVHF{136 - 174 MHz}");
    EXPECT_EQ(GetBandText(11), "UHF Rx(400 - 480 MHz)\r\nUHF Tx(430 - 440 MHz)\r\n"
                               "VHF Rx(136 - 174 MHz)\r\nVHF Tx(144 - 146 MHz)");
    EXPECT_EQ(GetBandText(14), "");
}

TEST(Frequencies, TypedOnesAreHeldToGridAndBand)
{
    using enum Direction;
    // Text goes to the nearest 0.00005. The limit is tested before rounding: 480.00001 is shown as
    // 480.00000 yet counts as out of range. A fallback of 433.00001 is used as it stands, off the
    // grid.
    const std::tuple<const char*, double, Direction, const char*, bool> cases[] = {
        {"440.00002", 0, Receive, "440.00000", false}, {"440.00003", 0, Receive, "440.00005", false},
        {"480", 0, Receive, "480.00000", false},       {"480.00001", 0, Receive, "480.00000", true},
        {"420", 0, Transmit, "430.00000", true},       {"420", 433.00001, Transmit, "433.00001", true},
        {"-299", 0, Receive, "136.00000", true},       {"5000", 0, Receive, "400.00000", true},
        {"abc", 145, Receive, "145.00000", false},     {"abc", 145, Transmit, "430.00000", false},
    };
    for (const auto& [typed, fallback, direction, text, outOfRange] : cases) {
        const auto checked = FormatBandFre(QString(typed), fallback, direction, bandLimits(10));
        EXPECT_EQ(checked.value, text) << typed;
        EXPECT_EQ(checked.outOfRange, outOfRange) << typed;
    }
    EXPECT_EQ(FormatFMFre(u"120").value, "108.00");
    EXPECT_TRUE(FormatFMFre(u"75.99").outOfRange);
    EXPECT_EQ(FormatFMFre(u"x").value, "");
}

} // namespace
} // namespace radio
