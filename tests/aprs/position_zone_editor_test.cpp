/*
 * Drives the zone dialog through its widgets and checks what reaches the ZoneBars table. A test
 * calls open() with a row, types or chooses values, and leaves by OK, Next or Cancel; position()
 * and the data reference then show what was stored. The two position tabs edit one value, so input
 * on one is expected on the other, rounded to hundredths of a minute. OK and Next store the row,
 * Cancel does not.
 */
#include "aprs/position_zone_editor.h"

#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/window_checks.h"
#include "support/window_driver.h"

namespace radio::test {
namespace {

struct PositionZoneEditor : testing::Test {
    WindowDriver& open(int row = 0)
    {
        // The driver was built on the old dialog, so it has to go before emplace() destroys that
        // dialog.
        driver.reset();
        workspace.setCurListRow(ListKind::PositionZones, row);
        dialog.emplace(workspace);
        return driver.emplace(*dialog);
    }

    auto position(int row) const
    {
        const ZoneBarsData& bar = data.ZoneBars[row];
        return std::array{bar.LatiDegree,   bar.LatiMinInt,   bar.LatiMinMark,   bar.LatiKind,
                          bar.LongtiDegree, bar.LongtiMinInt, bar.LongtiMinMark, bar.LongtiKind};
    }

    TempProgramFolder folder;
    Workspace workspace{folder};
    DataSet& data = workspace.data();
    std::optional<Frm_X_ZONE_BARS> dialog;
    std::optional<WindowDriver> driver;
};

using testing::ElementsAre;

TEST_F(PositionZoneEditor, FitsAndHasHelpInEveryLanguage)
{
    checkInEveryLanguage<Frm_X_ZONE_BARS>(workspace);
}

TEST_F(PositionZoneEditor, KeepsBothTabsOnOnePosition)
{
    WindowDriver& window = open();
    window.enter("LatiMinlnt", "75");
    EXPECT_EQ(window.text("LatiMinlnt"), "59.99");
    window.choose("LatiDegree", "22");
    window.choose("ddd.mm.mm/LatiKind", "South");
    window.turnTo("ddd.ddddd");
    EXPECT_EQ(window.text("LatiMinMark"), "22.99983");
    EXPECT_EQ(window.text("ddd.ddddd/LatiKind"), "South");

    window.enter("LatiMinMark", "89.99999");
    EXPECT_EQ(window.text("LatiMinMark"), "89.99999");
    // 0.99999° is 59.9994', which rounds to 60.00 and carries into the degrees, although the
    // decimal box keeps the typed text.
    EXPECT_EQ(window.text("LatiDegree") + ' ' + window.text("LatiMinlnt"), "90 00.00");
    window.type("LongtiMinMark", "22.123456");
    window.ok();
    // OK takes in the last typed box as well: 0.123456 x 60 = 7.407, stored as 7 and 41.
    EXPECT_THAT(position(0), ElementsAre(90, 0, 0, 1, 22, 7, 41, 0));
}

TEST_F(PositionZoneEditor, ChecksTheBoxesWhenStepping)
{
    WindowDriver& window = open(29);
    window.enter("LongtiMinlnt", "30");
    // At 180° no minutes are left, so the 30 entered before are stored as 0.
    window.choose("LongtiDegree", "180");
    window.choose("LatiDegree", "5");
    window.type("LatiMinlnt", "75");
    window.click("Command_Next");
    EXPECT_THAT(position(29), ElementsAre(5, 59, 99, 0, 180, 0, 0, 0));
    EXPECT_EQ(data.ZoneBars[29].Radius, 0);

    window.choose("OnOff", "On");
    window.type("Radius", "999999");
    window.click("Command_Next");
    EXPECT_EQ(std::tie(data.ZoneBars[30].OnOff, data.ZoneBars[30].Radius), std::tuple(1, 65535));
    EXPECT_TRUE(window.title().endsWith("---32"));
    EXPECT_FALSE(window.isEnabled("Command_Next"));

    window.enter("Radius", "50");
    window.cancel();
    EXPECT_EQ(data.ZoneBars[31].Radius, 0);
}

TEST_F(PositionZoneEditor, HoldsTheRadiusToItsRangeInEitherUnit)
{
    // The lower limit applies to the metres: 27 feet is 8.2 m, which rounds to 8 and becomes 10 m,
    // shown as 33 feet, while 28 feet rounds to 9 m and stays.
    const struct {
        bool feet;
        const char* typed;
        const char* shown;
        int metres;
    } cases[] = {{false, "8", "10", 10}, {false, "9", "9", 9},  {false, "", "10", 10},
                 {true, "27", "33", 10}, {true, "28", "28", 9}, {true, "999999", "215010", 65535}};
    for (const auto& [feet, typed, shown, metres] : cases) {
        data.Head.OptionData.DisUnitSet = feet;
        open().enter("Radius", typed);
        EXPECT_EQ(driver->text("Radius"), shown);
        driver->ok();
        EXPECT_EQ(data.ZoneBars[0].Radius, metres) << typed;
    }
    EXPECT_EQ(open().text("Radius"), "215010");
}

TEST_F(PositionZoneEditor, StoresTheZoneByItsIndex)
{
    putZone(data, 0, "Twin", {0});
    putZone(data, 3, "Twin", {0});
    putZone(data, 4, "", {0});
    for (const int zone : {3, 4, 252}) {
        data.ZoneBars.edit(0).Zone = zone;
        EXPECT_EQ(open().text("Zone"), zone == 3 ? "Twin" : "");
        driver->ok();
        EXPECT_EQ(data.ZoneBars[0].Zone, zone);
    }
    WindowDriver& window = open();
    // The nameless zone is left out of the list, so an entry's position is not the zone's index:
    // position 1 is zone 3. Off is stored as 255.
    EXPECT_THAT(window.entries("Zone"), ElementsAre("Twin", "Twin", "Off"));
    window.chooseAt("Zone", 1);
    window.click("Command_Next");
    window.choose("Zone", "Off");
    window.ok();
    EXPECT_EQ(std::tie(data.ZoneBars[0].Zone, data.ZoneBars[1].Zone), std::tuple(3, 255));
}

} // namespace
} // namespace radio::test
