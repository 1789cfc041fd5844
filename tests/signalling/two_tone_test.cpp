/*
 * Drives the two-tone dialog through its window as a user would and checks what lands in the data
 * set. The dialog is built anew on the same workspace by open(), so a test prepares its data
 * first, opens, acts, and closes with ok() or cancel(). Results are read from `live`, a reference
 * into that data set, and from the decode table beside it.
 */
#include "signalling/two_tone_dialog.h"
#include "signalling_fixture.h"
#include "support/data_builders.h"

#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace radio {
namespace {

using test::WindowDriver;
using testing::ElementsAre;

const QString Encode = "Encode List";
const QString Decode = "Decode List";

struct TwoTone : test::SignallingTest<Frm2Tone> {
    Tone2Data& live = data.Head.Tone2Data;
};

// Serves encode and decode entries alike, since both have these four fields. The ID is left as the
// row holds it.
void fill(auto& entry)
{
    entry.Valid = 1;
    entry.FirstTone = 500;
    entry.SecondTone = 600;
    entry.ToneShow = u"Old name";
}

TEST_F(TwoTone, StoresTheTimings)
{
    // Copied before the dialog opens, so that the final comparison also catches a change to a
    // field the test did not touch.
    Tone2Data expected = live;
    WindowDriver& user = open();
    // Durations are stored in tenths, so "0.7" becomes 7 and "25.0" becomes 250. The gap is stored
    // in hundreds: "2000" becomes 20.
    user.choose("1st Tone Duration", "0.7");
    user.choose("2st Tone Duration", "10.0");
    user.choose("Long Tone Duration", "2.3");
    user.choose("Gap Time", "2000");
    user.choose("Auto Reset Time", "25.0");
    user.click("Side Tone");
    user.ok();
    expected.Tone1 = 7;
    expected.Tone2 = 100;
    expected.LongTone = 23;
    expected.Interval = 20;
    expected.ResetTime = 250;
    expected.Beep = 1;
    EXPECT_EQ(live, expected);
}

TEST_F(TwoTone, OnlyOkRepairsOddValues)
{
    // Taken before the odd values go in: apart from the three fields set below, OK has to bring
    // back what the new data set held.
    Tone2Data expected = live;
    live = {.Decode_FirstTone = 0,
            .Decode_SecondTone = 321.74,
            .Decode_ACK = 7,
            .Tone1 = 3,
            .Tone2 = 101,
            .LongTone = 0,
            .Interval = 25,
            .ResetTime = 251,
            .Beep = 2,
            .Inf = live.Inf};
    // Covers the whole data set, so the cancelled edit of the decode list is checked along with
    // the odd values, which opening alone must not repair.
    const DataSet before = data;
    open().editCell(Decode, 0, 1, "500");
    driver->cancel();
    EXPECT_TRUE(data == before);

    open().ok();
    expected.Decode_FirstTone = 280;
    expected.Decode_SecondTone = 321.7;
    expected.Interval = 10;
    EXPECT_EQ(live, expected);
}

// The texts go in one cell at a time. In row 23, 9999 is lowered to 3106.0, 0 is raised to 288.0,
// and the name loses the characters it cannot hold and is cut to seven. The walk then goes on at
// row 0, where "1.2.3" is no tone and leaves the row empty, so the next Return leads to row 1.
// That row takes 321.74, no second tone, and the name.
TEST_F(TwoTone, EnterWalksTheEncodeList)
{
    WindowDriver& user = open();
    user.clickCell(Encode, 23, 3); // an empty row opens its first tone
    for (const char* text : {"9999", "0", "a\\~é2345678", "1.2.3", "321.74", ""}) {
        user.typeKeys(text);
        user.press(Qt::Key_Return);
    }
    // No Return follows, so it is ok() that has to store this last cell.
    user.typeKeys("open");
    EXPECT_THAT(user.row(Encode, 23), ElementsAre("24", "3106.0", "288.0", "a234567"));
    user.ok();
    EXPECT_FALSE(isUsed(live.Inf[0]));
    EXPECT_TRUE(isUsed(live.Inf[1]));
    EXPECT_EQ(live.Inf[1].FirstTone, 321.74);
    EXPECT_EQ(live.Inf[1].SecondTone, 0);
    EXPECT_EQ(live.Inf[1].ToneShow.text(), "open");
}

TEST_F(TwoTone, TheArrowKeysStoreTheCellTheyLeaveAndOpenTheOneTheyEnter)
{
    // Down stores 500 and opens row 1, Up stores 700 and opens row 0 again, now showing 500.0.
    // After Escape, Right moves to the second tone of row 0 for 900. Going down from there passes
    // the second tone of row 1, which stays 0, and ends in row 2.
    WindowDriver& user = open();
    user.clickCell(Encode, 0, 1);
    user.typeKeys("500");
    user.press(Qt::Key_Down);
    user.typeKeys("700");
    user.press(Qt::Key_Up);
    // An assertion rather than an expectation, because the next line dereferences the editor.
    ASSERT_TRUE(user.cellEditor(Encode));
    EXPECT_EQ(user.cellEditor(Encode)->property("text"), "500.0");
    user.press(Qt::Key_Escape);
    EXPECT_FALSE(user.cellEditor(Encode));
    user.press(Qt::Key_Right);
    user.typeKeys("900");
    user.press(Qt::Key_Down);
    user.press(Qt::Key_Down); // the second tone of an empty row opens its first tone
    user.typeKeys("800");
    user.ok();
    EXPECT_THAT(std::vector({live.Inf[0].FirstTone, live.Inf[0].SecondTone, live.Inf[1].FirstTone,
                             live.Inf[1].SecondTone, live.Inf[2].FirstTone}),
                ElementsAre(500, 900, 700, 0, 800));
}

TEST_F(TwoTone, AltOStoresTheOpenCellInEveryLanguage)
{
    for (const Language language :
         {Language::SimplifiedChinese, Language::TraditionalChinese, Language::English}) {
        SCOPED_TRACE(static_cast<int>(language));
        loadLanguage(test::builtProgramFolder(), language);
        WindowDriver& user = open();
        user.clickCell(Encode, 0, 1);
        // Differs from language to language, so a value left by the previous pass cannot satisfy
        // the check.
        const int typed = 400 + static_cast<int>(language);
        user.typeKeys(QString::number(typed));
        ASSERT_TRUE(user.cellEditor(Encode));
        user.press(Qt::Key_O, Qt::AltModifier);
        // The window need not be closed yet when the key press returns, so events are processed
        // until it is.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !user.isOpen(); }));
        EXPECT_EQ(live.Inf[0].FirstTone, typed);
    }
}

TEST_F(TwoTone, ScrollingStoresTheOpenCell)
{
    WindowDriver& user = open();
    user.clickCell(Encode, 0, 1);
    user.typeKeys("100");
    user.find<QTableView>(Encode).verticalScrollBar()->triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_FALSE(user.cellEditor(Encode));
    // 100 lies below the lowest tone and is raised to 288.0, which shows that the text was stored
    // and not merely dropped with the editor.
    EXPECT_EQ(user.cell(Encode, 0, 1), "288.0");
}

// Emptying the first tone gives up the entry, so the new 700 must not bring back the old second
// tone and name. The decode entry keeps its response of 2. Row 1 of the encode list is changed
// without being emptied and keeps both its second tone and its name.
TEST_F(TwoTone, AnEntryThatIsUsedAgainHoldsOnlyWhatItShows)
{
    fill(live.Inf[0]);
    fill(live.Inf[1]);
    fill(data.Tone2_Decodes.edit(0));
    data.Tone2_Decodes.edit(0).Decode_ACK = 2;
    WindowDriver& user = open();
    for (const QString& list : {Encode, Decode}) {
        user.editCell(list, 0, 1, "");
        user.editCell(list, 0, 1, "700");
    }
    user.editCell(Encode, 1, 1, "700");
    user.ok();
    EXPECT_EQ(live.Inf[0], (Tone2InfData{.ID = 1, .Valid = 1, .FirstTone = 700}));
    EXPECT_EQ(data.Tone2_Decodes[0], (Tone2DecodeData{.Valid = 1, .FirstTone = 700, .Decode_ACK = 2}));
    EXPECT_EQ(live.Inf[1].SecondTone, 600);
    EXPECT_EQ(live.Inf[1].ToneShow.text(), "Old name");
}

TEST_F(TwoTone, EditsTheDecodeListAndMovesChannelsOffAnEmptiedEntry)
{
    fill(data.Tone2_Decodes.edit(2));
    // The channel names its entry by a 1-based number: 3 is row 2, which is emptied below, and 16
    // at the end is row 15.
    test::putChannel(data, 0, "Analog").R2ToneDecGroup = 3;
    WindowDriver& user = open();
    user.editCell(Decode, 2, 1, ".");
    // Column 4 of an empty row leads to its first tone, so 5000 is stored there, lowered to 3106.
    // The name follows once the row is in use.
    user.editCell(Decode, 15, 4, "5000");
    // In this list a second tone of 0 or 0.5 means none and shows as empty, while 100 is raised to
    // the lowest tone.
    for (const auto& [typed, shown] : {std::pair{"100", "288.0"}, {"0", ""}, {"0.5", ""}}) {
        user.editCell(Decode, 15, 2, typed);
        EXPECT_EQ(user.cell(Decode, 15, 2), shown);
    }
    user.editCell(Decode, 15, 3, test::messageText(60058));
    user.editCell(Decode, 15, 4, "Fire");
    user.ok();

    Tone2DecodeData expected{.ID = 15, .Valid = 1, .FirstTone = 3106, .Decode_ACK = 1};
    expected.ToneShow = u"Fire";
    EXPECT_EQ(data.Tone2_Decodes[15], expected);
    EXPECT_EQ(data.ChannelDadas[0].R2ToneDecGroup, 16);
}

TEST_F(TwoTone, FitsAndHasHelpInEveryLanguage)
{
    // One entry in each list, so that the tables are checked with contents and not just as blank
    // rows.
    fill(live.Inf[0]);
    fill(data.Tone2_Decodes.edit(0));
    test::checkInEveryLanguage<Frm2Tone>(workspace);
}

} // namespace
} // namespace radio
