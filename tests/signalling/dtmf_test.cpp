/*
 * Works the DTMF dialog as a user would and checks the records it leaves in the data set. A test
 * usually puts values into the live record, opens the dialog, types or chooses, and ends with Ok
 * or Cancel; only Ok may change the record. Stored codes spell * as E and # as F, while the boxes
 * show the keys themselves.
 */
#include "signalling/dtmf_dialog.h"
#include "signalling/dtmf_special_dialog.h"
#include "signalling_fixture.h"
#include "support/data_builders.h"

#include <QSignalSpy>

namespace radio {
namespace {

using test::WindowDriver;
using testing::ElementsAre;

const QString IDList = "DTMF ID List";

struct DTMF : test::SignallingTest<FrmDTMF> {
    // Refers into the fixture's data, so it shows at once what Ok stored. A test that needs the
    // earlier state has to copy it before opening the dialog.
    DTMFData& live = data.Head.DTMFData;
};

// The length is given apart from the text so that a test can build records in which the two
// disagree.
DTMFEncInfoData code(QStringView keys, int length)
{
    DTMFEncInfoData made{.Length = static_cast<std::int16_t>(length)};
    made.Code = keys;
    return made;
}

TEST_F(DTMF, StoresWhatIsTypedAndChosen)
{
    // A copy taken before the dialog opens: a field not assigned below must come out of Ok with
    // its old value.
    DTMFData expected = live;
    WindowDriver& user = open();
    user.choose("DTMF Transmitting Time", "300 ms");
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.focused(), "DTMF Interval Character");
    user.choose("DTMF Interval Character", "B");
    user.choose("Group Code", "Off");
    user.choose("First Digit Time", "2500");
    user.choose("Pretime", "10");
    // Chosen ahead of the pause time, whose list ends at the last whole second within the reset
    // time: 12.5 allows the 12 picked below.
    user.choose("Auto Reset Time", "12.5");
    user.choose("Time lapse after encode", "30");
    user.choose("PTT ID Pause Time", "12");
    user.choose("D Code Pause", "16 s");
    user.click("Side Tone");
    // A typed letter e is dropped, since E is how * is stored: a, *, b and # remain and give AEBF.
    user.type("M1", "a*eb#");
    user.paste("M16", "12cd");
    // A paste with a blank and the letters E and F leaves M2 as it was, so no change is expected
    // for its code.
    user.paste("M2", "12 EF");
    // One digit more than fits: 17 typed, 16 kept. The kill code below takes 14 of its 15.
    user.type("PTT ID Starting", "12345678901234567");
    user.type("PTT ID Ending", "2");
    user.type("Remotely Kill", "123456789012345");
    user.type("Remotely Stun", "4");
    user.ok();

    expected.Speed = 3;
    expected.InterCode = 11;
    expected.GroupCode = 255;
    expected.EncodeDelay = 250;
    expected.TM = 1;
    expected.DECTM = 125;
    expected.ENDTM = 3;
    expected.LOCKOUTTM = 12;
    expected.D_Code = 16;
    expected.Beep = 1;
    expected.PTTID = 0;
    expected.EncInfo[0] = code(u"AEBF", 4);
    expected.EncInfo[15] = code(u"12CD", 4);
    expected.EncStart = code(u"1234567890123456", 16);
    expected.EncEnd = code(u"2", 1);
    expected.Kill = code(u"12345678901234", 14);
    expected.Stun = code(u"4", 1);
    EXPECT_EQ(live, expected);
}

TEST_F(DTMF, OnlyOkRepairsOddValues)
{
    // Repairs do not all lead to 0: an interval of 9 becomes 14, a group code of 16 becomes 255,
    // and TM and ENDTM fall back to 1.
    const struct {
        std::int16_t DTMFData::*field;
        int stored, afterOk;
    } cases[] = {
        {&DTMFData::Speed, 5, 0},         {&DTMFData::Speed, -1, 0},    {&DTMFData::InterCode, 9, 14},
        {&DTMFData::GroupCode, 16, 255},  {&DTMFData::UncodeAck, 3, 0}, {&DTMFData::UncodeAck, -1, 0},
        {&DTMFData::EncodeDelay, 251, 0}, {&DTMFData::TM, 0, 1},        {&DTMFData::ENDTM, 251, 1},
        {&DTMFData::DECTM, 300, 0},       {&DTMFData::LOCKOUTTM, 4, 0}, {&DTMFData::LOCKOUTTM, 10, 0},
        {&DTMFData::D_Code, 17, 0},       {&DTMFData::Beep, -1, 0},     {&DTMFData::PTTID, 10, 0},
        {&DTMFData::PTTID, -1, 0},
    };
    for (const auto& [field, stored, afterOk] : cases) {
        SCOPED_TRACE(stored);
        live.*field = static_cast<std::int16_t>(stored);
        // Cancel runs first, on the odd value; after Ok it would have nothing left to show. The
        // record is not reset between rows, so each row starts from what the Ok before it left.
        open().cancel();
        EXPECT_EQ(live.*field, stored);
        open().ok();
        EXPECT_EQ(live.*field, afterOk);
    }
    // A short ID is filled with zeros on the right, "7" to "700", and one character that is no
    // digit turns the whole ID into "000". The ID list fills on the left instead.
    for (const auto& [stored, repaired] : {std::pair{"7", "700"}, {"ab", "000"}, {"1.5", "000"}}) {
        live.ID = QString(stored);
        open().cancel();
        EXPECT_EQ(live.ID.text(), stored);
        open().ok();
        EXPECT_EQ(live.ID.text(), repaired);
    }
}

TEST_F(DTMF, ACodeIsWhatItsLengthAndItsTextShare)
{
    // Whichever is shorter wins: five keys with length 3 give "123", two keys with length 9 give
    // length 2, and a negative length gives an empty code.
    live.EncInfo[0] = code(u"12345", 3);
    live.EncInfo[1] = code(u"1E", 9);
    live.EncInfo[2] = code(u"12", -1);
    // Two keys more than can be typed into the kill box, yet Ok keeps them because the box was not
    // edited.
    live.Kill = code(u"1234567890123456", 16);
    EXPECT_EQ(open().text("M2"), "1*");
    driver->ok();
    EXPECT_EQ(live.EncInfo[0], code(u"123", 3));
    EXPECT_EQ(live.EncInfo[1], code(u"1E", 2));
    EXPECT_EQ(live.EncInfo[2], code(u"", 0));
    EXPECT_EQ(live.Kill, code(u"1234567890123456", 16));
}

TEST_F(DTMF, ThePauseNeverExceedsTheResetTime)
{
    // Stored in tenths of a second, so this is 12.5.
    live.DECTM = 125;
    WindowDriver& user = open();
    EXPECT_EQ(user.text("PTT ID Pause Time"), "10");
    user.choose("Auto Reset Time", "7.9");
    EXPECT_THAT(user.entries("PTT ID Pause Time"), ElementsAre("Off", "5", "6", "7"));
    // The chosen 10 no longer fits into 7.9 and falls back to Off, not to the nearest entry.
    EXPECT_EQ(user.text("PTT ID Pause Time"), "Off");
}

TEST_F(DTMF, AniCodesFollowTheIntervalCharacter)
{
    // A code follows when it is the own ID behind one interval key, with either nothing or three
    // digits in front. The interval key may be an old one, as the A in M3. A wrong ID, two leading
    // digits, a digit in the interval's place or a D among the leading three leaves the code
    // alone, and so does the kill box even with a fitting text.
    const struct {
        const char *box, *before, *after;
    } cases[] = {
        {"M1", "123*456", "123#456"},
        {"M2", "123*000", "123*000"},
        {"M3", "A456", "#456"},
        {"M4", "12*456", "12*456"},
        {"M5", "1234456", "1234456"},
        {"M6", "1D2*456", "1D2*456"},
        {"PTT ID Ending", "*456", "#456"},
        {"Remotely Kill", "123*456", "123*456"},
    };
    live.ID = u"456";
    WindowDriver& user = open();
    for (const auto& each : cases)
        user.type(each.box, each.before);
    // This choice triggers the rewriting, so the codes had to be typed before it.
    user.choose("DTMF Interval Character", "#");
    for (const auto& each : cases)
        EXPECT_EQ(user.text(each.box), each.after) << each.box;
}

TEST_F(DTMF, TheSpecialCallFillsTheBoxThatHadTheFocus)
{
    live.ID = u"456";
    WindowDriver& user = open();
    user.type("M5", "99999999");
    // The button's click must not make the dialog forget that M5 was the box in use. Cancel leaves
    // its text alone.
    user.onDialog("FrmDTMFSpecial", [](WindowDriver& special) { special.cancel(); });
    user.click("Special Call");
    EXPECT_EQ(user.text("M5"), "99999999");

    user.onDialog("FrmDTMFSpecial", [](WindowDriver& special) {
        special.type("Called Party", "1a2");
        special.ok();
    });
    user.click("Special Call");
    // The called party "1a2" loses its letter and is filled up to "120"; the interval key and the
    // own ID follow.
    EXPECT_EQ(user.text("M5"), "120*456");

    user.focus("Remotely Stun");
    EXPECT_FALSE(user.isEnabled("Special Call"));
    user.ok();
    EXPECT_EQ(live.EncInfo[4], code(u"120E456", 7));
}

TEST_F(DTMF, RefusesAKillCodeThatIsTheStunCode)
{
    WindowDriver& user = open();
    user.type("Remotely Kill", "12*");
    user.type("Remotely Stun", "12*");
    user.ok();
    // Equal codes stop Ok before anything is stored: the dialog stays open with the focus on the
    // kill code.
    EXPECT_THAT(user.takeMessages(),
                ElementsAre(GetLangText(T(3001, "The remote kill code and the remote stun code…"))));
    EXPECT_TRUE(user.isOpen());
    EXPECT_EQ(user.focused(), "Remotely Kill");
    EXPECT_FALSE(isUsed(live.Kill));
}

TEST_F(DTMF, EditsTheIDListAndMovesChannelsOffAnEmptiedID)
{
    // The name's limit counts bytes in this code page. One letter and seven Chinese characters
    // take 1 + 7 * 2 = 15; an eighth would make 17 and is cut.
    setAnsiCodePage(CodePage::SimplifiedChinese);
    test::putChannel(data, 0, "Analog").DtmfOwnId = 0;
    const QSignalSpy repaints(&workspace, &Workspace::dataChanged);
    WindowDriver& user = open();
    user.editCell(IDList, 0, 1, "");
    EXPECT_THAT(user.row(IDList, 0), ElementsAre("1", "", "", ""));
    // A code typed into an empty row also brings a default answer type and a name.
    user.editCell(IDList, 0, 1, "42");
    EXPECT_THAT(user.row(IDList, 0),
                ElementsAre("1", "042", GetLangText(T(1650, "Answer Type 1")), "DTMF 0"));
    user.editCell(IDList, 0, 1, "");

    // The text meant for the name goes to the code: x is dropped and 7 becomes "007".
    user.editCell(IDList, 249, 3, "x7"); // an empty row opens its code
    user.editCell(IDList, 249, 2, GetLangText(T(1653, "Answer Type 3")));
    user.doubleClickCell(IDList, 249, 3);
    user.typeKeys("a一二三四五六七八");
    // The list edits a copy, so the emptied first ID is still in use here until Ok.
    EXPECT_TRUE(data.DTMF_Decodes.used(0));
    // Counted just before Ok, so that signals sent earlier cannot satisfy the check at the end.
    const qsizetype repaintsBefore = repaints.size();
    user.ok();

    const DTMFDecodeData& entry = data.DTMF_Decodes[249];
    EXPECT_EQ(entry.ID.text(), "007");
    EXPECT_EQ(entry.UncodeAck, 2);
    EXPECT_EQ(entry.Name.text(), "a一二三四五六七");
    EXPECT_EQ(data.DTMF_Decodes.usedCount(), 1);
    // The channel pointed at the emptied ID 0 and is moved to 249, the only one left.
    EXPECT_EQ(data.ChannelDadas[0].DtmfOwnId, 249);
    EXPECT_GT(repaints.size(), repaintsBefore);
}

TEST_F(DTMF, FitsAndHasHelpInEveryLanguage)
{
    test::checkInEveryLanguage<FrmDTMF>(workspace);
    test::checkInEveryLanguage<FrmDTMFSpecial>();
}

} // namespace
} // namespace radio
