/*
 * Tests the editors of the smaller lists: address book, messages, FM channels, offsets, roaming
 * channels, and privacy, AES and ARC4 keys. Each test opens an editor on one row, types, and
 * compares the stored record with what the window showed. OK, Next and Prev all store, and after
 * Next or Prev the same window shows the neighbouring row, so later lines of a test often work on
 * another record. The last test opens nearly every list's editor in each language.
 */
#include "editor_fixture.h"
#include "editors/friends_dialog.h"
#include "editors/zone_hiding.h"
#include "forms/quick_help.h"
#include "model/list_descriptions.h"
#include "model/text_ids.h"
#include "support/window_checks.h"

#include <QClipboard>
#include <QGuiApplication>

namespace radio {
namespace {

using testing::ElementsAre;
using SmallEditors = test::EditorTest;

TEST_F(SmallEditors, TheAddressBookKeepsNumbersAsTexts)
{
    auto& window = open(ListKind::AddressBook, 10);
    window.type("Number", "00999999999999");
    window.click("Command_Next");
    // This is row 11, and the same text as row 10 is refused. Without its zeros it is another
    // number, because numbers are compared as texts.
    window.type("Number", "00999999999999");
    window.ok();
    window.type("Number", "999999999999");
    // The paste is refused and the number stays, so the next OK gets as far as the name, which is
    // still to be typed.
    window.paste("Number", "-5");
    window.ok();
    expectMessages({Message::IDRepeated, Message::NameRepeated});
    window.type("Name", "Gate");
    window.click("Command_Prev");
    // Num is the length of the text: 12 here, and 14 for the number with its two zeros.
    EXPECT_EQ(data.CBs[11].Num, 12);
    EXPECT_EQ(data.CBs[11].CBName.text(), "Gate");
    EXPECT_EQ(window.text("Number"), "00999999999999");
    window.type("Number", "");
    window.ok();
    EXPECT_FALSE(data.CBs.used(10));
    EXPECT_EQ(data.CBs[10].Num, 14);
}

TEST_F(SmallEditors, AnAddressBookCodeWithDigitsAboveNineIsKeptUntilItIsRetyped)
{
    // A radio may hold the digits A to F.
    CBData& entry = data.CBs.edit(3);
    // The assignment resets the whole record first. Num has to match the four characters of the
    // number set next.
    entry = {.Valid = 1, .Num = 4};
    entry.CallID = u"12AB";
    entry.CBName = u"Hex";
    auto& window = open(ListKind::AddressBook, 3);
    EXPECT_EQ(window.text("Number"), "12AB");
    window.type("Name", "Gate");
    window.ok();
    EXPECT_TRUE(data.CBs.used(3));
    EXPECT_EQ(data.CBs[3].CallID.text(), "12AB");
    EXPECT_EQ(data.CBs[3].CBName.text(), "Gate");
}

TEST_F(SmallEditors, AMessageCountsALineBreakAsTwoAndIsDeletedWhenBlank)
{
    test::putMessage(data, 0, "Old").SendType = 2;
    auto& window = open(ListKind::Messages, 0);
    window.type("Message", "ab");
    window.press(Qt::Key_Return);
    window.typeKeys("d");
    window.click("Command_Next");
    EXPECT_EQ(data.PreSMSs[0].Context.text(), "ab\r\nd");
    // Storing an edited message also sets its SendType back to 0.
    EXPECT_EQ(data.PreSMSs[0].SendType, 0);

    // The limit is 200, with a line break counted as two. "a", the break, 195 x and y make 199, so
    // the second break does not fit and the paste ends there. Return is refused for the same
    // reason; of "12" only the 1 still fits.
    window.paste("Message", "a\n" + QString(195, u'x') + "y\nzz");
    window.press(Qt::Key_Return);
    window.typeKeys("12");
    window.click("Command_Prev");
    EXPECT_EQ(data.PreSMSs[1].Context.text(), "a\r\n" + QString(195, u'x') + "y1");
    EXPECT_EQ(window.text("Message"), "ab\nd");
    window.paste("Message", " \n \n");
    window.ok();
    EXPECT_FALSE(data.PreSMSs.used(0));
    // Blank text deletes the message, but the old text stays in the unused record.
    EXPECT_EQ(data.PreSMSs[0].Context.text(), "ab\r\nd");
}

TEST_F(SmallEditors, AnFMChannelIsHeldToItsBandAndTheVfoStays)
{
    auto& window = open(ListKind::FMChannels, 99);
    window.type("Frequency", "120");
    window.click("Command_Next");
    expectMessages({Message::FreOutOfRange});
    // 120 is brought down to 108 and stored, so the message is a notice and not a refusal. Next
    // has then moved on to the VFO, the last row.
    EXPECT_EQ(data.FMDadas[99], (FMData{.ID = 100, .Valid = 1, .Scan = 1, .RxFre = 108}));

    const FMData vfo = data.FMDadas[FMVfoRow];
    EXPECT_FALSE(window.isEnabled("Scan") || window.isEnabled("Command_Next"));
    // An emptied frequency deletes an ordinary channel, but the VFO has to keep its record.
    window.type("Frequency", "");
    window.click("Command_Prev");
    EXPECT_EQ(data.FMDadas[FMVfoRow], vfo);

    data.Head.OptionData.Work_FMCH = 99;
    // A lone point counts as no number, so the channel is deleted. The option that named row 99
    // then falls back to 0.
    window.type("Frequency", ".");
    window.ok();
    EXPECT_FALSE(data.FMDadas.used(99));
    EXPECT_EQ(data.Head.OptionData.Work_FMCH, 0);
}

TEST_F(SmallEditors, AnOffsetIsCorrectedAndStored)
{
    struct Case {
        const char* typed;
        double stored;
        int message = 0;
    };
    // Values from 0.001 to 90 are kept exactly. 0.0005 becomes 0 and 95 becomes 90, each with a
    // message, while "." and 0.000009 become 0 silently.
    for (const auto& [typed, stored, message] : {Case{"0.001", 0.001},
                                                 {"90", 90},
                                                 {"7.600001", 7.600001},
                                                 {".", 0},
                                                 {"0.000009", 0},
                                                 {"0.0005", 0, 99023},
                                                 {"95", 90, 99024}}) {
        SCOPED_TRACE(typed);
        // Option value 4 means offset row 3. It is set again in each pass, because a pass that
        // stores 0 clears it.
        data.Head.OptionData.UhfAutoRep = 4;
        auto& window = open(ListKind::AutoRepeaterOffsets, 3);
        window.type("Offset", typed);
        window.ok();
        EXPECT_EQ(window.takeMessages(), message ? QStringList(GetLangText(TextId(message))) : QStringList());
        EXPECT_EQ(data.AutoRepFreqs[3], stored);
        EXPECT_EQ(data.Head.OptionData.UhfAutoRep, stored > 0 ? 4 : 0);
    }
}

TEST_F(SmallEditors, ARoamingChannelNeedsTwoDifferentFrequenciesAndAFreeName)
{
    test::putRoamingChannel(data, 0, "Taken");
    auto& window = open(ListKind::RoamingChannels, 9);
    window.ok();
    window.type("ReceiveFrequency", "438.50001");
    window.ok();
    EXPECT_EQ(window.focused(), "TransmitFrequency");
    // The receive frequency has been corrected to 438.50000, so 438.5 counts as equal to it and is
    // refused.
    window.type("TransmitFrequency", "438.5");
    window.ok();
    EXPECT_EQ(window.text("ReceiveFrequency"), "438.50000");
    // The repeated name stops the store. Once the name is free, 999 is replaced by the top of the
    // UHF band and stored with a message.
    window.type("TransmitFrequency", "999");
    window.type("RoamingChannelName", "Taken");
    window.ok();
    EXPECT_FALSE(data.Wander_CHs.used(9));
    window.type("RoamingChannelName", "Hill");
    window.ok();
    expectMessages({T(99122, "Enter the receive frequency."), T(99123, "Enter the transmit frequency."),
                    T(99124, "The transmit frequency must differ from the…"), Message::NameRepeated,
                    Message::FreOutOfRange});
    WanderCHData expected{
        .Valid = 1, .RX_Freq = 438.5, .TX_Freq = workspace.band().rx[UHF].max, .CC = 16, .Slot = 2};
    expected.WCName = u"Hill";
    EXPECT_EQ(data.Wander_CHs[9], expected);
}

TEST_F(SmallEditors, ARoamingChannelIsFilledFromAChannelAndLeavesItsZonesWhenDeleted)
{
    // The name holds the separator itself, so the channel number in "A|B|21" is what follows the
    // last bar.
    CHData& repeater = test::putChannel(data, 20, "A|B", 439.5);
    repeater.Dup = MinusOffset;
    repeater.Offset_Fre = 7.5;
    repeater.CC = 3;
    repeater.Slot = 1;
    test::putChannel(data, 21, "Simplex").Dup = NoOffset;
    auto& window = open(ListKind::RoamingChannels, 9);
    EXPECT_THAT(window.entries("QuickFill"), testing::Not(testing::Contains("Simplex|22")));
    window.choose("QuickFill", "A|B|21");
    window.click("Command_Next");
    const WanderCHData filled = data.Wander_CHs[9];
    // The transmit frequency comes from the offset: 439.5 minus 7.5 is 432.
    EXPECT_THAT((std::array{filled.RX_Freq, filled.TX_Freq, 1.0 * filled.CC, 1.0 * filled.Slot}),
                ElementsAre(439.5, 432, 3, 1));
    EXPECT_EQ(window.text("QuickFill"), "");

    test::putRoamingChannel(data, 3, "Three");
    test::putRoamingZone(data, 4, "Hills", {9, 3, 9}); // as a read from the radio can give it
    test::putRoamingZone(data, 5, "Only nine", {9});
    auto& again = open(ListKind::RoamingChannels, 9);
    for (const char* box : {"ReceiveFrequency", "TransmitFrequency", "RoamingChannelName"})
        again.type(box, "");
    again.ok();
    // Zone 5 held nothing but this channel and goes with it. Zone 4 loses both of its entries for
    // row 9 and keeps 3.
    EXPECT_FALSE(data.Wander_CHs.used(9) || data.RomaZones.used(5));
    EXPECT_THAT(test::members(data.RomaZones[4].RomaCH_Index, data.RomaZones[4].RomaCH_Count),
                ElementsAre(3));
}

TEST_F(SmallEditors, PrivacyCodesAreNeverZeroAndTheEnhancedOneIsOnlyReplaced)
{
    auto& window = open(ListKind::EncryptionCodes, 0);
    // The x is dropped, and the rest is put in capitals and filled up to four digits.
    window.enter("BasicCode", "abx");
    EXPECT_EQ(window.text("BasicCode"), "00AB");
    EXPECT_EQ(window.text("EnhancedCode"), "");
    window.click("Command_Next");
    EXPECT_EQ(window.text("EnhancedCode").size(), 30);
    // An empty basic code is stored as 1, and of 12345 the first four digits are kept. On the next
    // row the enhanced code 0 also becomes 1.
    window.type("BasicCode", "");
    window.type("EnhancedCode", "12345");
    window.click("Command_Next");
    window.type("EnhancedCode", "0");
    window.click("Command_Next");
    window.type("EnhancedCode", "7");
    window.cancel();
    EXPECT_THAT((std::array{data.EMG_Codes[0], data.EMG_Codes[1], data.EMG_Codes[2], data.EMG_Codes[3]}),
                ElementsAre(EMGCodeData{0xAB, 0xFFFF}, EMGCodeData{1, 0x1234}, EMGCodeData{0xFFFF, 1},
                            EMGCodeData{0xFFFF, 0xFFFF}));
}

TEST_F(SmallEditors, AnAesKeyIsMaskedPaddedAndHasAnIdOfItsOwn)
{
    data.AESKeys.edit(0).id = 3;
    data.AESKeys.edit(9).id = 5;
    auto& window = open(ListKind::AESKeys, 0);
    // Row 9 already has ID 5, so the box falls back to Off with a message. ID 3 is this key's own
    // and can be chosen again.
    window.choose("KeyID", "5");
    EXPECT_EQ(window.text("KeyID"), "Off");
    window.paste("Key", "12ab");
    // One wrong character refuses the whole paste, so not even the 34 is taken.
    window.paste("Key", "34 zz");
    EXPECT_EQ(window.text("Key"), "12AB");
    window.choose("KeyID", "3");
    expectMessages({T(21700, "Another AES key already has this key ID.")});
    EXPECT_FALSE(window.text("Key").contains("12AB"));
    window.click("Command_Next");
    EXPECT_EQ(data.AESKeys[0].aeskey.text(), QString(60, u'0') + "12AB");
    // num counts the digits that were entered, not the 64 of the padded key. The plus signs turn
    // small integers into int for the comparison.
    EXPECT_EQ(std::pair(+data.AESKeys[0].id, +data.AESKeys[0].num), std::pair(3, 4));

    window.click("Command_Prev");
    window.focus("Key");
    window.typeKeys("F"); // must not replace the key
    window.ok();
    EXPECT_EQ(data.AESKeys[0].aeskey.text(), QString(60, u'0') + "12AB");
    // The box now held the padded key, so storing it again counts all 64 digits.
    EXPECT_EQ(data.AESKeys[0].num, 64);
}

TEST_F(SmallEditors, AKeyPastedBehindTheOldOneIsRefusedRatherThanCut)
{
    const QString key = QString(63, u'A') + u'1';
    QGuiApplication::clipboard()->setText(key);
    auto& window = open(ListKind::AESKeys, 0);
    window.focus("Key");
    // The box holds a 0, and 64 more digits behind it would make 65. Cutting the last one would
    // store a wrong key unnoticed, so nothing is pasted; with the 0 selected, the key fits.
    window.press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.text("Key"), "0");
    window.press(Qt::Key_A, Qt::ControlModifier);
    window.press(Qt::Key_V, Qt::ControlModifier);
    window.ok();
    EXPECT_EQ(data.AESKeys[0].aeskey.text(), key);
}

TEST_F(SmallEditors, Arc4KeysMayShareAnIdAndOneThatIsOffKeepsItsKey)
{
    data.ARC4Keys.edit(1).arc4key = u"1122334455";
    data.ARC4Keys.edit(9).id = 7;
    auto& window = open(ListKind::ARC4Keys, 0);
    window.choose("KeyID", "7");
    window.type("Key", "abc");
    window.click("Command_Next");
    // OK on row 1, whose key ID was never set, must leave its key as it was.
    window.ok();
    EXPECT_EQ(data.ARC4Keys[0].id, 7);
    EXPECT_EQ(data.ARC4Keys[0].arc4key.text(), "0000000ABC");
    EXPECT_EQ(data.ARC4Keys[1].arc4key.text(), "1122334455");
}

TEST_F(SmallEditors, EveryEditorFitsAndHasItsHelpInEveryLanguage)
{
    test::fillContactDatabase(data, 3);
    // One contact is marked as a friend, so that the friends dialog below has an entry to show.
    data.RX_Contacts.edit(0).MyFriend = 1;
    forEachList([&](const auto& list) {
        const ListKind kind = list.kind;
        SCOPED_TRACE(qPrintable(GetLangText(list.title)));
        if (kind == ListKind::Channels || kind == ListKind::RadioIDs)
            return; // their own tests check them
        if (kind == ListKind::PositionZones) {
            EXPECT_EQ(makeListEditor(workspace, kind), nullptr); // the shell opens it from the APRS dialogs
            return;
        }
        const std::unique_ptr<QDialog> editor = makeListEditor(workspace, kind);
        // A failed ASSERT leaves only this lambda, so the remaining lists are still checked.
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(helpKey(editor.get()).isEmpty()) << "no help page";
        test::checkInEveryLanguage([&] { return makeListEditor(workspace, kind); });
    });
    test::checkInEveryLanguage<Frm_Friend>(workspace);
    test::checkInEveryLanguage<Frm_ZoneHide>(workspace);
}

} // namespace
} // namespace radio
