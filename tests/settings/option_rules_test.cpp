/*
 * Checks how the controls of the options dialog act on one another and on typed input. A test
 * usually writes to option, extra or data, lets edit() open the dialog and run its steps, and
 * reads the stored values after OK; checks inside the steps see what the window shows before that.
 * Many expectations rest on the contents of a new data set, so a changed default shifts them.
 */
#include "forms/quick_help.h"
#include "settings/option_dialog.h"
#include "settings/settings_fixture.h"
#include "support/window_checks.h"

#include <QComboBox>

namespace radio {
namespace {

using test::WindowDriver;
using testing::ElementsAre;

class OptionRules : public test::SettingsFixture<Frm_Opt> {};

TEST_F(OptionRules, OpensOnThePromptTonesAndFitsInEveryLanguage)
{
    edit([](WindowDriver& window) {
        EXPECT_TRUE(window.find("TalkPermit").isVisible());
        EXPECT_EQ(window.column("TabNames", 0).size(), 16);
    });
    test::checkInEveryLanguage<Frm_Opt>(workspace);
}

TEST_F(OptionRules, NoTwoLabelsOrEntriesOfAListReadAlike)
{
    for (const Language language :
         {Language::English, Language::SimplifiedChinese, Language::TraditionalChinese}) {
        // Loaded before the dialog is built, so that its labels and entries are made in this
        // language.
        loadLanguage(folder, language);
        Frm_Opt dialog(workspace);
        const WindowDriver window(dialog);
        QStringList labels;
        for (const QComboBox* list : dialog.findChildren<QComboBox*>()) {
            labels << list->accessibleName();
            // removeDuplicates() returns how many strings it took out, so 0 means that no two were
            // alike.
            EXPECT_EQ(window.entries(list->objectName()).removeDuplicates(), 0) << qPrintable(labels.last());
        }
        EXPECT_EQ(labels.removeDuplicates(), 0);
    }
}

TEST_F(OptionRules, ChannelDisplayHoldsBothSidesToMemory)
{
    option.RMV1 = option.RMV2 = 1;
    edit([](WindowDriver& window) {
        EXPECT_FALSE(window.isEnabled("VFO/MEMA"));
        window.chooseAt("DisplayMode", 1);
        window.choose("VFO/MEMB", "VFO");
    });
    // RMV1 is 0 although it began at 1: the first display mode held it to memory, and leaving that
    // mode does not bring the old value back. RMV2 is 1 because "VFO" was chosen anew.
    EXPECT_EQ(std::tuple(option.DSP, option.RMV1, option.RMV2), std::tuple(1, 0, 1));

    edit([](WindowDriver& window) {
        window.chooseAt("DisplayMode", 0);
        EXPECT_FALSE(window.isEnabled("VFO/MEMB"));
    });
    EXPECT_EQ(std::tuple(option.DSP, option.RMV1, option.RMV2), std::tuple(0, 0, 0));
}

TEST_F(OptionRules, PowerSaveAndAnEndlessBacklightExcludeEachOtherOnlyWhenChosen)
{
    const auto both = [this] { return std::pair<int, int>(option.PowerSave, option.AutoBKLightTime); };
    option.PowerSave = 1;
    // The stored pair 1 and 0 survives a plain OK, since the rule acts on a choice and not on
    // loading or storing.
    edit();
    EXPECT_EQ(both(), std::pair(1, 0));
    edit([](WindowDriver& window) { window.chooseAt("PowerSave", 2); });
    EXPECT_EQ(both(), std::pair(2, 1));
    // The later choice wins: 0, the endless backlight, switches power save off, just as choosing
    // power save raised the backlight from 0 to 1.
    edit([](WindowDriver& window) { window.chooseAt("AutoBacklightDuration", 0); });
    EXPECT_EQ(both(), std::pair(0, 0));
}

TEST_F(OptionRules, SwitchesEnableTheirListsAndLeaveTheValues)
{
    // Startup channel 1 needs a zone with a channel in it; otherwise the number has no entry and
    // OK resets it to 0.
    test::putChannel(data, 0, "Local");
    test::putZone(data, 0, "Town", {0});
    extra.ZoneBarsEn = extra.StartCurChan2 = 1;
    edit([](WindowDriver& window) {
        // Off comes first, so the lists are disabled once while they hold values, and the loop
        // ends with both switches on, as the check below expects. The bool doubles as the entry
        // position.
        for (const bool on : {false, true}) {
            window.chooseAt("GPS", on);
            window.chooseAt("Default Startup Channel", on);
            for (const char* key : {"GPS Roaming", "Startup Zone A", "Startup Channel A", "Startup Zone B",
                                    "Startup Channel B"})
                EXPECT_EQ(window.isEnabled(key), on) << key;
        }
    });
    EXPECT_EQ(std::tuple(option.Gps, extra.StartChUse, extra.ZoneBarsEn, extra.StartCurChan2),
              std::tuple(1, 1, 1, 1));
}

TEST_F(OptionRules, TheStartUpChannelKeepsItsMemberPlaceInAnotherZone)
{
    for (const int row : {10, 12, 20, 21, 22})
        test::putChannel(data, row, QString("Ch%1").arg(row));
    test::putZone(data, 0, "Gap", {10, 11, 12});
    test::putZone(data, 1, "Whole", {20, 21, 22});
    test::putZone(data, 2, "Short", {20});
    extra.StartChUse = 1;
    // The number counts list entries after "VFO", and channel 11 does not exist, so 2 means Ch12,
    // the third member of "Gap". The third member of "Whole" is Ch22, which is entry 3 there.
    extra.StartCurChan1 = extra.StartCurChan2 = 2;
    edit([](WindowDriver& window) {
        EXPECT_EQ(window.entries("Startup Channel A"), (QStringList{"VFO", "Ch10", "Ch12"}));
        window.choose("Startup Zone A", "Whole");
        EXPECT_EQ(window.text("Startup Channel A"), "Ch22");
        window.choose("Startup Zone B", "Whole");
        window.choose("Startup Zone B", "Gap");
        EXPECT_EQ(window.text("Startup Channel B"), "Ch12");
        // "Short" has no third member, so side B falls back to "VFO", stored as 0.
        window.choose("Startup Zone B", "Short");
    });
    EXPECT_EQ(extra.StartCurChan1, 3);
    EXPECT_EQ(extra.StartCurChan2, 0);
}

TEST_F(OptionRules, ChoosingAKeyFunctionExplainsIt)
{
    ASSERT_TRUE(quickHelp().LoadQuickHelp(folder));
    edit([](WindowDriver& window) {
        window.choose("PF1_S", "Gps");
        EXPECT_EQ(quickHelp().text(), "Enable / disable the GPS function ");
        window.choose("PF2_S", "Off");
        EXPECT_EQ(quickHelp().text(), "No Function");
    });
    // quickHelp() hands out a shared object, so the texts loaded above would otherwise remain for
    // later tests.
    quickHelp().unload();
}

TEST_F(OptionRules, OnlyTwoBlankPowerOnLinesGetTheDefaultText)
{
    edit();
    EXPECT_EQ(option.Start_Char.raw(), u"WELCOME       ");
    EXPECT_EQ(option.Start_Char2.raw(), u"DMR-K5T       ");

    // One line with text is enough to keep the other blank; the blank line is still filled up to
    // 14 characters.
    option.Start_Char.clear();
    option.Start_Char2 = u"a-c";
    edit();
    EXPECT_EQ(option.Start_Char.raw(), u"              ");
    EXPECT_EQ(option.Start_Char2.raw(), u"a-c           ");
}

TEST_F(OptionRules, ThePowerOnTextIsTypedFromBoxToBox)
{
    edit([](WindowDriver& window) {
        window.focus("Character1.1");
        // Starting from the default WELCOME, w is entered as W, 4 replaces E, the blank leaves L
        // in place, ? does not move the focus, and x replaces C, which leads to box 5.
        window.typeKeys("w4 ?x"); // the first replaces its like, the blank skips, the mark is refused
        EXPECT_EQ(window.focused(), "Character1.5");
        // Clears the O in box 5 without moving, hence the blank between X and M in the result.
        window.press(Qt::Key_Backspace);
        EXPECT_EQ(window.focused(), "Character1.5");
        window.paste("Character1.6", "é");
        window.focus("Character1.14");
        window.typeKeys("YZ");
        window.focus("Character2.14");
        window.typeKeys("9");
        EXPECT_EQ(window.focused(), "Power-onPassword");
    });
    EXPECT_EQ(option.Start_Char.raw(), u"W4LX ME      Y");
    EXPECT_EQ(option.Start_Char2.raw(), u"ZMR-K5T      9");
}

TEST_F(OptionRules, ThePasswordIsMaskedAndTextsEndInANulUnlessFull)
{
    edit([](WindowDriver& window) {
        window.type("Power-onPasswordChar", "1a23");
        EXPECT_EQ(window.text("Power-onPasswordChar"), "123");
        window.press(Qt::Key_Return);
        EXPECT_FALSE(window.text("Power-onPasswordChar").contains(u'1'));
        window.type("GPSTemplateInform", "On air  ");
        window.paste("GPSTemplateInform", "café");
    });
    // The length is passed because a view made from the literal alone would end at its first NUL.
    EXPECT_EQ(option.Password_Char.raw(), QStringView(u"123\0    ", 8));
    EXPECT_EQ(data.GpsExampleText.raw().first(8), QStringView(u"On air\0 ", 8));

    edit([](WindowDriver& window) {
        // The ninth digit is dropped, and the eight that fill the field leave no room for a NUL.
        window.type("Power-onPasswordChar", "123456789");
        window.focus("GPSTemplateInform"); // the one box whose text a key does not replace
        window.typeKeys("!");
    });
    EXPECT_TRUE(data.GpsExampleText.text().contains("On air"));
    EXPECT_EQ(option.Password_Char.raw(), u"12345678");
}

TEST_F(OptionRules, TonesAreHeldToTheirRangesWhenLeftAndOnOk)
{
    // Not touched by the steps: the dialog shows 100 as stored, and OK turns the pair into 0 and
    // 200.
    data.OptToneTipData.O[4] = {100, 205};
    edit([](WindowDriver& window) {
        EXPECT_EQ(window.text("CallResetTones/Frequency5"), "100");
        // A frequency below 300 becomes 0 and one above 3000 becomes 3000. A length drops to a
        // multiple of ten, as 19 to 10, and ends at 200.
        const std::array<const char*, 3> typed[]{
            {"Frequency1", "299", "0"}, {"Frequency2", "300", "300"}, {"Frequency3", "3500", "3000"},
            {"Length1", "205", "200"},  {"Length2", "19", "10"},      {"Length3", "", "0"},
        };
        for (const auto& [box, text, shown] : typed) {
            const QString name = QString("IdleChannelTones/") + box;
            window.enter(name, text);
            EXPECT_EQ(window.text(name), shown);
        }
    });
    EXPECT_THAT(data.OptToneTipData.E,
                ElementsAre(ToneTipData{0, 200}, ToneTipData{300, 10}, ToneTipData{3000, 0},
                            ToneTipData{0, 100}, ToneTipData{2000, 100}));
    EXPECT_EQ(data.OptToneTipData.O[4], (ToneTipData{0, 200}));
}

TEST_F(OptionRules, PlaySoundsItsOwnSetAsTypedAndStoresNothing)
{
    // Belongs to a set that is not played. Play still corrects its box to 0, while the stored 100
    // survives the cancel.
    data.OptToneTipData.O[0].Freq = 100;
    const OptToneTipData before = data.OptToneTipData;
    std::vector<Tone> played;
    Frm_Opt dialog(workspace, nullptr, [&](const ProgramFolder&, std::span<const Tone> tones) {
        // Copied because a span does not own the tones it shows.
        played.assign(tones.begin(), tones.end());
    });
    WindowDriver window(dialog);
    window.type("TalkPermitTones/Frequency2", "9999");
    window.click("TalkPermitTones/Command_Play");
    EXPECT_THAT(played, ElementsAre(Tone{1000, 100}, Tone{3000, 100}, Tone{1000, 100}, Tone{0, 100},
                                    Tone{1000, 100}));
    EXPECT_EQ(window.text("CallResetTones/Frequency1"), "0");
    window.cancel();
    EXPECT_EQ(data.OptToneTipData, before);
}

// A new data set has the band 400 to 480 and 136 to 174 MHz.
TEST_F(OptionRules, ALimitIsHeldToItsBandAndGridAndOrderedWithItsPartner)
{
    edit([](WindowDriver& window) {
        // Input that is no number brings back the last accepted value, here 446.00625.
        const std::pair<const char*, const char*> typed[]{
            {"399", "400.00000"}, {"500", "480.00000"},   {"446.00627", "446.00625"},
            {"", "446.00625"},    {"4.4.4", "446.00625"},
        };
        for (const auto& [text, shown] : typed) {
            window.enter("VFOScanStartUHF", text);
            EXPECT_EQ(window.text("VFOScanStartUHF"), shown) << text;
        }
        // 440 lies below the start of 446.00625, so the two limits change places.
        window.enter("VFOScanEndUHF", "440");
        EXPECT_EQ(window.text("VFOScanStartUHF"), "440.00000");
        window.enter("VFOScanEndVHF", "446");
        window.enter("Max Freq of AutoRepeater 1(VHF)", "146");
        window.enter("Min Freq of AutoRepeater 1(VHF)", "150");
        // Typed without leaving the box, so OK itself has to check and store it.
        window.type("Min Freq of AutoRepeater 1(UHF)", "446.00625");
    });
    // VfoScanFreq holds the UHF pair first, AutoRepFreq the VHF pair.
    EXPECT_THAT(option.VfoScanFreq, ElementsAre(440.f, 446.00625f, 136.f, 174.f));
    EXPECT_THAT(data.AutoRepFreq, ElementsAre(146, 150, 446.00625, 480));
    // The nearest float is about 446.006256, which would print as 446.00626 if it were not brought
    // back to the grid.
    edit([](WindowDriver& window) { EXPECT_EQ(window.text("VFOScanEndUHF"), "446.00625"); });
}

TEST_F(OptionRules, OkChecksBothLimitsBeforeItOrdersThem)
{
    // Ordering comparisons with NaN are false, so this pair can be ordered only once NaN has
    // become 136 and 1e30 has become 174.
    option.VfoScanFreq = {0, 0, std::numeric_limits<float>::quiet_NaN(), 1e30f};
    // 105 and 120 both lie below the band and become 136; 470 and 410 are within theirs and just
    // change places.
    data.AutoRepFreq = {105, 120, 470, 410};
    edit([](WindowDriver& window) { EXPECT_EQ(window.text("VFOScanStartUHF"), "0.00000"); });
    EXPECT_THAT(option.VfoScanFreq, ElementsAre(400.f, 400.f, 136.f, 174.f));
    EXPECT_THAT(data.AutoRepFreq, ElementsAre(136, 136, 410, 470));
}

} // namespace
} // namespace radio
