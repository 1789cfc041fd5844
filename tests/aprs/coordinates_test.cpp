/*
 * Converts coordinates to text and back, both as decimal degrees and as whole degrees with decimal
 * minutes. One test proves the round trip exact to a hundredth of a minute; the other gives
 * boundary, unreadable and negative input and expects clamped values.
 */
#include "aprs/coordinates.h"

namespace radio::test {
namespace {

TEST(Coordinates, SurviveBeingShownInEitherForm)
{
    for (const std::int16_t degrees : {0, 10, 89, 179}) {
        for (std::int16_t minutes = 0; minutes < 60; ++minutes) {
            for (std::int16_t hundredths = 0; hundredths < 100; ++hundredths) {
                const Coordinate stored{degrees, minutes, hundredths};
                ASSERT_EQ(ConvertFixPosition(degreesText(stored)), stored);
                ASSERT_EQ(withMinutes(degrees, minutesText(stored), MaxLongitude), stored);
            }
        }
    }
}

TEST(Coordinates, AreHeldToTheirRanges)
{
    EXPECT_EQ(degreesText({10, 59, 100}), "11.00000");
    EXPECT_EQ(minutesText({22, 7, 5}), "07.05");
    for (const QString text : {"", "abc", "-1", "-0"}) {
        EXPECT_EQ(correctedDegrees(text, MaxLatitude), "0.00000");
        EXPECT_EQ(withMinutes(5, text, MaxLatitude), (Coordinate{5, 0, 0}));
    }
    EXPECT_EQ(correctedDegrees(u"1e99", MaxLatitude), "90.00000");
    // Minutes round to the nearest hundredth: .99992° is 59.9952', which carries over to 180°,
    // while .99991° is 59.9946' and stays at 59.99'.
    EXPECT_EQ(ConvertFixPosition(u"179.99992"), (Coordinate{180, 0, 0}));
    EXPECT_EQ(ConvertFixPosition(u"179.99991"), (Coordinate{179, 59, 99}));
    EXPECT_EQ(withMinutes(89, u"60", MaxLatitude), (Coordinate{89, 59, 99}));
    EXPECT_EQ(withMinutes(90, u"12.35", MaxLatitude), (Coordinate{90, 0, 0}));
}

} // namespace
} // namespace radio::test
