/*
 * Works the five-tone dialog through its boxes and two lists, and tests the information code rules
 * and the tone table on their own. Dialog tests put codes into the live data, open the dialog,
 * edit, and compare what Ok stored; several start from values the dialog itself would not produce.
 * In encode and PTT ID codes a tone equal to the one before it is written E, so 11 becomes 1E,
 * while decode and information codes keep their repeats.
 */
#include "signalling/five_tone_dialog.h"
#include "signalling/five_tone_rules.h"
#include "signalling/info_code_rules.h"
#include "signalling_fixture.h"
#include "support/data_builders.h"

#include <QComboBox>

namespace radio {
namespace {

using test::messageText;
using test::WindowDriver;
using testing::ElementsAre;
using testing::IsSupersetOf;

const QString Encode = "Encode List";
const QString Decode = "Decode List";
const QString StartCode = "PTTID BEGIN/PTT ID Starting - Encode ID";
const QString EndCode = "PTTID END/PTT ID Starting - Encode ID";

struct FiveTone : test::SignallingTest<Frm5Tone> {
    // The first line of the tone table names the standard on show. It needs an open dialog.
    QString panelTitle() const { return driver->text("Tone Table").section(u'\n', 0, 0); }

    Tone5Data& live = data.Head.Tone5Data;
};

// The count does not come from the text, so a test can make the two disagree.
void put(Tone5InfoData& code, QStringView tones, int count, int standard = 0, int length = 70)
{
    code.Valid = 1;
    code.Tones = tones;
    code.ToneCount = static_cast<std::uint8_t>(count);
    code.ToneSet = static_cast<std::uint8_t>(standard);
    code.ToneLong = static_cast<std::uint8_t>(length);
}

/// Tones, count, standard and tone length.
QString summary(const Tone5InfoData& code)
{
    // One string for four fields lets a failed check show them together. An emptied code starts
    // with a blank, as in " 0 0 70".
    return QString("%1 %2 %3 %4")
        .arg(code.Tones.text())
        .arg(code.ToneCount)
        .arg(code.ToneSet)
        .arg(code.ToneLong);
}

// The count follows the text here; a test that wants a mismatch changes ToneCount afterwards.
Tone5InfoCodeData infoCode(int function, QStringView tones, int response = 0, QStringView name = {})
{
    Tone5InfoCodeData slot{.CodeType = static_cast<std::uint8_t>(function),
                           .UncodeAck = static_cast<std::uint8_t>(response),
                           .ToneCount = static_cast<std::uint8_t>(tones.size())};
    slot.Tones = tones;
    slot.ToneShow = name;
    return slot;
}

TEST_F(FiveTone, StoresTheTimingsAndThePttIDCodes)
{
    WindowDriver& user = open();
    // Disabled at first, which is why the stop code is chosen below before the stop time.
    EXPECT_FALSE(user.isEnabled("Stop Time"));
    user.choose("Pretime", "2550");
    user.choose("Auto Reset Time", "25.0");
    user.choose("Time-lapse After Encode", "30");
    user.choose("PTT ID Pause Time", "75");
    user.choose("First Delay", "10");
    user.choose("Stop Code", "F");
    user.choose("Stop Time", "0");
    user.choose("Decode Time(ms)", "2000");
    user.choose("First Delay Time After Stop (ms)", "40");
    user.click("Side Tone");
    // The g is dropped, leaving 11223; each second tone of a pair turns into E, which gives 1E2E3.
    user.enter(StartCode, "11g223");
    EXPECT_EQ(user.text(StartCode), "1E2E3");
    user.choose("Standard", "EIA");
    EXPECT_EQ(panelTitle(), "EIA");
    user.choose("Standard1", "CCIR1");
    // Comes after the standard, because picking one sets its own tone length: EIA above brings the
    // 33 checked below.
    user.choose("Time of Tone (MS)1", "55");
    user.paste(EndCode, "aab");
    user.ok();

    // Most times are stored in tens of milliseconds or in tenths of a second: 2550 gives 255 and
    // 25.0 gives 250. The pause time keeps its 75, and stop code F is 15.
    EXPECT_THAT((std::array<int, 10>{live.EncodeDelay, live.UncodeResetTime, live.EndTM, live.LockOutTM,
                                     live.FirstDelay, live.StopTimeCode, live.StopTime, live.DecodeTime,
                                     live.FirstDelayAfterStop, live.Beep}),
                ElementsAre(255, 250, 3, 75, 1, 15, 0, 200, 4, 1));
    EXPECT_EQ(summary(live.InfoStart), "1E2E3 5 14 33");
    EXPECT_EQ(summary(live.InfoEnd), "AEB 3 6 55");
}

TEST_F(FiveTone, OnlyOkRepairsOddValuesAndTheHiddenOnesStay)
{
    // These two have no box in the dialog, so their odd 99 must survive Ok. UncodeToneLong below
    // is repaired nevertheless.
    live.UncodeToneSet = live.UncodeAck = 99;
    live.UncodeToneLong = live.EncodeDelay = 0;
    live.LockOutTM = 76;
    live.StopTimeCode = 10;
    live.Beep = 2;
    put(live.InfoStart, u"12", 4, 16, 20);
    // One more than the 40 tones a code can hold: Ok empties such a code instead of cutting it.
    put(live.InfoEnd, u"123", 41);
    put(live.Info[0], u"12345", 3, 2, 120);
    put(live.Info[1], u"1", 3);
    put(live.Info[2], u"1123", 4);
    put(live.Info[3], u"123", 3, 5, 40);
    live.Info[3].Valid = 0;
    const DataSet before = data;
    // The edit makes sure that Cancel drops changes as well as repairs, with the whole data set
    // compared.
    open().editCell(Decode, 0, 1, "1");
    driver->cancel();
    EXPECT_TRUE(data == before);

    open().ok();
    EXPECT_THAT((std::array<int, 7>{live.UncodeToneSet, live.UncodeAck, live.UncodeToneLong, live.EncodeDelay,
                                    live.LockOutTM, live.StopTimeCode, live.Beep}),
                ElementsAre(99, 99, 70, 1, 0, 0, 0));
    // A count above the text is filled up with E: "12" with count 4 gives 12EE. Standard 16 and
    // length 20 are out of range and become 0 and 70.
    EXPECT_EQ(summary(live.InfoStart), "12EE 4 0 70");
    EXPECT_EQ(summary(live.InfoEnd), " 0 0 70");
    // A count below the text cuts it: five tones with count 3 leave 123. The standard 2 is valid
    // and stays, while the length 120 becomes 70.
    EXPECT_EQ(summary(live.Info[0]), "123 3 2 70");
    EXPECT_EQ(summary(live.Info[1]), "1EE 3 0 70");
    EXPECT_EQ(summary(live.Info[2]), "1E23 4 0 70");
    // An unused code keeps its tones but goes back to standard 0 and length 70, and it stays
    // unused.
    EXPECT_EQ(summary(live.Info[3]), "123 3 0 70");
    EXPECT_FALSE(isUsed(live.Info[3]));
}

TEST_F(FiveTone, OnlyPickingAStandardChangesItOrTheToneLength)
{
    // The list has no entry for standard 15, so its box and cell stay blank. Length 45 differs
    // from the one a pick of EEA or ZVEI1 would set, so an unwanted pick would show.
    put(live.InfoEnd, u"12", 2, 15, 45);
    put(live.Info[0], u"12", 2, 15, 45);
    put(live.Info[1], u"12", 2, 9, 45);
    put(live.Info[2], u"12", 2, 15, 45);
    WindowDriver& user = open();
    EXPECT_EQ(user.text("Standard1"), "");
    EXPECT_EQ(panelTitle(), GetLangText(T(3102, "User Defined")));
    user.clickCell(Encode, 1, 2);
    EXPECT_EQ(panelTitle(), "EEA");
    user.clickCell(Encode, 0, 2);
    EXPECT_EQ(user.cellEditor(Encode)->property("currentText"), "");
    // Closing the editor on its blank entry must not count as picking one; the stored 15 and 45
    // remain.
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.cell(Encode, 0, 2), "");
    // A real pick, in contrast: the standard becomes 0 and the length changes from 45 to that
    // standard's 70.
    user.editCell(Encode, 2, 2, "ZVEI1");
    user.ok();
    EXPECT_EQ(summary(live.InfoEnd), "12 2 15 45");
    EXPECT_EQ(summary(live.Info[0]), "12 2 15 45");
    EXPECT_EQ(summary(live.Info[1]), "12 2 9 45");
    EXPECT_EQ(summary(live.Info[2]), "12 2 0 70");
}

TEST_F(FiveTone, EditsTheEncodeListAndMovesChannelsOffAnEmptiedCode)
{
    put(live.Info[0], u"123", 3, 6, 100);
    test::putChannel(data, 0, "Analog").RPGRCODE_5T = 0;
    WindowDriver& user = open();
    // Without a code in the row, the standard cell opens no editor.
    user.clickCell(Encode, 99, 2);
    EXPECT_FALSE(user.cellEditor(Encode));
    // The x is dropped, and 111ab is stored as 1E1AB.
    user.editCell(Encode, 99, 1, "111xab");
    // Return has moved on from the code to the standard. End picks the last one, 14 with length
    // 33; the next Return opens the length, and Down makes it 34.
    user.press(Qt::Key_End);
    user.press(Qt::Key_Return);
    user.press(Qt::Key_Down);
    user.press(Qt::Key_Return); // on to the code of the first row
    user.press(Qt::Key_Delete);
    user.press(Qt::Key_Return);
    // An emptied row still shows its standard and length until Ok.
    EXPECT_THAT(user.row(Encode, 0), ElementsAre("1", "", "CCIR1", "100", ""));
    user.clickCell(Encode, 99, 4);
    // The name loses its ~ and is cut after seven characters, giving Base123.
    user.typeKeys("Base~1234");
    user.ok();

    EXPECT_EQ(summary(live.Info[99]), "1E1AB 5 14 34");
    EXPECT_EQ(live.Info[99].ToneShow.text(), "Base123");
    EXPECT_EQ(live.Info[0].Valid, 0);
    // The channel pointed at code 0, now emptied, and is moved to the only code left.
    EXPECT_EQ(data.ChannelDadas[0].RPGRCODE_5T, 99);
}

TEST_F(FiveTone, TheArrowKeysOpenTheCellTheyEnterButEnterLeavesTheNextRowClosed)
{
    put(live.Info[0], u"123", 3, 6, 100);
    WindowDriver& user = open();
    user.clickCell(Encode, 0, 4);
    user.typeKeys("Base");
    // Return in the last column goes to the code of the next row without opening it. Up then
    // enters the code above, and that one opens.
    user.press(Qt::Key_Return);
    EXPECT_FALSE(user.cellEditor(Encode));
    user.press(Qt::Key_Up);
    ASSERT_TRUE(user.cellEditor(Encode));
    EXPECT_EQ(user.cellEditor(Encode)->property("text"), "123");
    user.press(Qt::Key_Down);
    user.typeKeys("45");
    user.press(Qt::Key_Down);
    // Right moves the text cursor while the editor is open. Only after Escape does the same key
    // move to the next cell.
    user.press(Qt::Key_Right); // in the code's box
    user.press(Qt::Key_Escape);
    user.press(Qt::Key_Right); // the standard of an unused code opens nothing
    EXPECT_FALSE(user.cellEditor(Encode));
    // The row above got its code 45 a few keys earlier, so its standard can be opened and shows
    // the default.
    user.press(Qt::Key_Up);
    EXPECT_EQ(user.cellEditor(Encode)->property("currentText"), "ZVEI1");
    user.ok();
    EXPECT_EQ(live.Info[0].ToneShow.text(), "Base");
    EXPECT_EQ(live.Info[1].ToneCount, 2);
    EXPECT_EQ(live.Info[2].Valid, 0);
}

TEST_F(FiveTone, EditsTheDecodeList)
{
    // Standard 15 and length 20 are values the list cannot show: it displays ZVEI1 and 30 in their
    // place.
    Tone5DecodeData fromRadio{.Valid = 1, .UncodeToneSet = 15, .UncodeToneLong = 20, .UncodeAck = 1};
    fromRadio.UncodeTones = u"01234";
    fromRadio.ToneShow = u"Mine";
    data.Tone5_Decodes.edit(0) = data.Tone5_Decodes.edit(1) = fromRadio;
    WindowDriver& user = open();
    // Opening and leaving each cell without a change must not write the displayed substitutes
    // back; the record is compared unchanged after Ok.
    for (int column = 1; column <= 5; ++column) {
        user.doubleClickCell(Decode, 0, column);
        user.press(Qt::Key_Return);
    }
    EXPECT_THAT(user.row(Decode, 0), ElementsAre("1", "01234", "ZVEI1", messageText(60058), "30", "Mine"));

    user.editCell(Decode, 1, 1, "");
    // A typed code is treated as a number of at least three digits: 01234 becomes 1234, and the 7
    // typed further down becomes 007. Entering it anew also resets standard and length to ZVEI1
    // and 70, while the response and the name stay.
    user.editCell(Decode, 1, 5, "01234"); // an empty row opens its code
    EXPECT_THAT(user.row(Decode, 1), ElementsAre("2", "1234", "ZVEI1", messageText(60058), "70", "Mine"));
    user.editCell(Decode, 1, 2, "EEA");
    EXPECT_EQ(panelTitle(), "EEA");
    // Eight digits are cut to seven. Unlike in the encode list, repeated digits stay as typed.
    user.editCell(Decode, 2, 1, "11223344");
    user.doubleClickCell(Decode, 249, 1);
    user.typeKeys("7");
    user.ok();

    EXPECT_EQ(data.Tone5_Decodes[0], fromRadio);
    EXPECT_EQ(data.Tone5_Decodes[1].UncodeToneSet, 9);
    EXPECT_EQ(data.Tone5_Decodes[1].UncodeToneLong, 40);
    EXPECT_EQ(data.Tone5_Decodes[2].UncodeTones.text(), "1122334");
    EXPECT_EQ(data.Tone5_Decodes[249].UncodeTones.text(), "007");
    // Rows 0, 1, 2 and 249.
    EXPECT_EQ(data.Tone5_Decodes.usedCount(), 4);
}

TEST_F(FiveTone, TheFunctionDecidesTheResponseAndTheName)
{
    // Columns: the response selected after the change of function, the number of responses
    // offered, whether the user may change it, and whether a name is possible. Functions 0 and 6
    // each follow one that had a name typed in, so the check for an empty box proves that the old
    // name was cleared.
    const struct {
        int function, response, responses;
        bool responseIsFree, hasName;
    } steps[] = {
        {3, 2, 3, false, true}, {0, 2, 3, true, false}, {1, 0, 2, true, true},   {4, 2, 3, false, true},
        {2, 0, 3, false, true}, {5, 2, 3, false, true}, {6, 0, 3, false, false},
    };
    WindowDriver& user = open();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.function);
        user.chooseAt("Function Option", step.function);
        EXPECT_EQ(user.find<QComboBox>("Decoding Response").currentIndex(), step.response);
        EXPECT_EQ(user.entries("Decoding Response").size(), step.responses);
        EXPECT_EQ(user.isEnabled("Decoding Response"), step.responseIsFree);
        // Stops the test on a mismatch, since typing a name makes sense only in an enabled box.
        ASSERT_EQ(user.isEnabled("Function Name"), step.hasName);
        if (step.hasName)
            user.type("Function Name", "Name");
        else
            EXPECT_EQ(user.text("Function Name"), "");
    }
}

TEST_F(FiveTone, AnInformationCodeIsStoredAsItWasShown)
{
    // Slot 1 is the one on show when the dialog opens. Its unknown function 7 becomes 0, a
    // function without a name, so Ok stores neither the name nor the response 3.
    live.InfoCode[0] = infoCode(7, u"11", 3, u"Name");
    // Function 1 offers two responses, so the stored 2 is out of range and becomes 0. The 13
    // digits and the 16-character name survive.
    live.InfoCode[1] = infoCode(1, u"1234567890123", 2, u"A name of 16 ch.");
    live.InfoCode[2] = infoCode(2, u"12", 1);
    // Two tones more than the text has: showing the slot fills it up to 12EE.
    live.InfoCode[2].ToneCount = 4;
    live.InfoCode[3] = infoCode(7, u"", 3);
    WindowDriver& user = open();
    // Visiting a slot is enough to have its values repaired at Ok.
    user.choose("Information Slot", "2");
    user.choose("Information Slot", "3");
    user.ok();
    EXPECT_EQ(live.InfoCode[0], infoCode(0, u"11"));
    EXPECT_EQ(live.InfoCode[1], infoCode(1, u"1234567890123", 0, u"A name of 16 ch."));
    EXPECT_EQ(live.InfoCode[2], infoCode(2, u"12EE", 1));
    EXPECT_EQ(live.InfoCode[3], infoCode(7, u"", 3)); // never shown
}

TEST_F(FiveTone, OkIsRefusedUntilTheInformationCodesAreSound)
{
    // The code typed below as "aa1" repeats this one.
    live.InfoCode[0] = infoCode(1, u"AA1");
    const Tone5Data before = live;
    WindowDriver& user = open();
    user.editCell(Encode, 0, 1, "12");
    user.choose("Information Slot", "16");
    user.chooseAt("Function Option", 3);
    // The first Ok meets a function 3 without a code and gives a single message.
    user.ok();
    EXPECT_THAT(user.takeMessages(), ElementsAre(messageText(60350)));
    user.type("Information ID", "aa1");
    user.ok();
    // With a code filled in, two faults are reported for one Ok, and still nothing is stored, not
    // even the sound edit in the encode list.
    EXPECT_THAT(user.takeMessages(), ElementsAre(messageText(60300), messageText(60301)));
    EXPECT_EQ(live, before);

    // Slot 16 is still on show after the refusals and now gets a code of its own; function 5 with
    // a different code in slot 2 completes the set.
    user.type("Information ID", "112");
    user.choose("Information Slot", "2");
    user.chooseAt("Function Option", 5);
    user.type("Information ID", "113");
    user.ok();
    EXPECT_FALSE(user.isOpen());
    // The response 2 was not chosen here: it came with function 3.
    EXPECT_EQ(live.InfoCode[15], infoCode(3, u"112", 2));
    EXPECT_TRUE(isUsed(live.Info[0]));
}

TEST(InfoCodes, KillStunAndWakeUpCodesMustBeTheirOwn)
{
    using enum InfoCodeFault;
    // The own ID is 123 in each case. Codes of function 3 may repeat among themselves, and
    // functions 1 and 2 may share a code, even the own ID. Function 4 without a 5 lacks its
    // wake-up code. A 5 clashes with an equal 3 or 6, and also when its code is empty. In the last
    // case only the own ID is reported, although there is no 5 either.
    const struct {
        std::vector<Tone5InfoCodeData> codes;
        std::vector<InfoCodeFault> faults;
    } cases[] = {
        {{infoCode(3, u"1"), infoCode(3, u"1"), infoCode(5, u"2")}, {}},
        {{infoCode(1, u"123"), infoCode(2, u"123")}, {}},
        {{infoCode(4, u"1")}, {NoWakeUp}},
        {{infoCode(3, u"1"), infoCode(5, u"1")}, {Clash}},
        {{infoCode(5, u"1"), infoCode(6, u"1")}, {Clash}},
        {{infoCode(5, u"")}, {Clash}},
        {{infoCode(3, u""), infoCode(4, u"123")}, {EqualsOwnID}},
    };
    for (const auto& [codes, faults] : cases) {
        // Fresh settings per case: slots beyond the copied codes keep their defaults, so nothing
        // carries over from the case before.
        Tone5Data settings;
        settings.UncodeTones = u"123";
        std::ranges::copy(codes, settings.InfoCode.begin());
        EXPECT_EQ(infoCodeFaults(settings), faults);
    }
}

TEST(TonePanel, ListsAStandardOrTheUserTones)
{
    // User tones are kept in tenths of a hertz. 2885 is shown as 288.5, and values below one hertz
    // have no leading zero: 5 gives .5, -5 gives -.5 and 0 gives .0.
    const Tone5Data settings{.DefineTS = {24000, 0, 5, -5, 2885}};
    const auto lines = [&](int standard) { return Show_5ToneStdTable(standard, settings).split(u'\n'); };
    // The whole table in its order: tones this standard does not have keep their line, with
    // nothing after the letter.
    EXPECT_THAT(lines(12),
                ElementsAre("MODAT", "Frequency(Hz)", "0 637.5", "1 787.5", "2 937.5", "3 1087.5", "4 1237.5",
                            "5 1387.5", "6 1537.5", "7 1687.5", "8 1837.5", "9 1987.5", "A ", "B ", "C ",
                            "D ", "E 487.5", "F ", "Tone Length(ms) 40", "Group Tone A", "Repeat Tone E"));
    // Standard 15 takes its tones from the settings. Only these lines are checked, wherever they
    // stand.
    EXPECT_THAT(lines(15),
                IsSupersetOf({"0 2400.0", "1 .0", "2 .5", "3 -.5", "4 288.5", "Tone Length(ms) 70"}));
}

TEST_F(FiveTone, FitsAndHasHelpInEveryLanguage)
{
    // The longest codes the lists hold, 40 tones here and seven digits below, so that the layout
    // is checked with full cells.
    put(live.Info[0], u"1234567890ABCDEF1234567890ABCDEF12345678", 40, 10, 100);
    commitDecodeCode(data.Tone5_Decodes.edit(0), u"1234567");
    test::checkInEveryLanguage<Frm5Tone>(workspace);
}

} // namespace
} // namespace radio
