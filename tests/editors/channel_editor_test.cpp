/*
 * Drives the channel dialog through its visible fields and checks what reaches the stored channel,
 * the default channel file and the scan list dialog. A test first prepares the data set, then
 * calls open(), which builds a dialog on one row with a driver for it, and finally saves with OK
 * or by moving to another row. Many tests copy the stored record before the entries, change the
 * copy by hand and compare whole records, so a write to an unrelated field fails too. Lists show
 * entries counted from 1 or by name, while the record holds row numbers, and several expectations
 * exist to pin down that conversion.
 */
#include "editors/channel_editor.h"
#include "editors/channel_scan_lists.h"
#include "model/text_ids.h"
#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/window_checks.h"
#include "support/window_driver.h"

#include <QDir>

#include <gmock/gmock.h>

namespace radio {
namespace {

using test::WindowDriver;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr std::uint8_t None = NoScanList;

struct ChannelEditor : testing::Test {
    // Scan list 0 is a real row, so zeros would put the channel in the first list eight times.
    // None in all places means that it is in no list.
    ChannelEditor() { stored().ScanList.fill(None); }

    // Builds the dialog on the given row. The row travels through the workspace and not as an
    // argument, so it must be set before the dialog is constructed. A second call replaces the
    // dialog and its driver, as the tests that reopen it rely on.
    WindowDriver& open(int row = 0, Frm_X_CH::Mode mode = Frm_X_CH::Mode::CurrentRow)
    {
        workspace.setCurListRow(ListKind::Channels, row);
        editor.emplace(workspace, nullptr, mode);
        return driver.emplace(*editor);
    }

    CHData& stored(int row = 0) { return data.ChannelDadas.edit(row); }

    // Returns the enabled fields in the order given, which the ElementsAre checks depend on. It
    // needs an earlier open(), since the driver is empty until then.
    QStringList enabledOf(const QStringList& fields)
    {
        QStringList enabled;
        std::ranges::copy_if(fields, std::back_inserter(enabled),
                             [this](const QString& field) { return driver->isEnabled(field); });
        return enabled;
    }

    // The order of the members matters: they are destroyed from the last to the first, so the
    // driver goes before the dialog it works on, and the dialog before the workspace and folder.
    test::TempProgramFolder folder;
    Workspace workspace{folder};
    DataSet& data = workspace.data();
    std::optional<Frm_X_CH> editor;
    std::optional<WindowDriver> driver;
};

TEST_F(ChannelEditor, AnalogEntriesReachTheirFields)
{
    // The entries must be valid before the dialog opens so that its lists offer them. Entry "5"
    // stands for index 4, and so on.
    data.Head.DTMFData.EncInfo[4].Length = 1;
    data.Head.Tone2Data.Inf[5].Valid = data.Head.Tone5Data.Info[6].Valid = 1;
    data.Tone2_Decodes.edit(7).Valid = data.DTMF_Decodes.edit(8).Valid = data.Tone5_Decodes.edit(9).Valid = 1;
    CHData expected = stored();
    WindowDriver& window = open();
    // The bar and the trailing blank are dropped, which leaves "Hilltop".
    window.type("Name", "Hill|top ");
    window.enter("Receive Frequency", "438.50002");
    window.enter("Transmit Frequency", "431.5");
    // The order counts: an ID field such as "DTMF ID" is disabled until its signal is chosen. The
    // last signal chosen wins, giving RPGA 3, but the IDs entered for the two earlier ones are
    // still stored.
    for (const auto& [field, entry] : {std::pair{"Channel Type", "Analog"},
                                       {"Transmit Power", "Maximum"},
                                       {"Band Width", "25 kHz"},
                                       {"CTCSS/DCS Decode", "DCS"},
                                       {"CTCSS/DCS Decode DCS", "D023I"},
                                       {"CTCSS/DCS Encode", "CTCSS"},
                                       {"CTCSS/DCS Encode CTCSS", "Define"},
                                       {"Optional Signal", "DTMF"},
                                       {"DTMF ID", "5"},
                                       {"Optional Signal", "2-Tone"},
                                       {"2Tone ID", "6"},
                                       {"Optional Signal", "5-Tone"},
                                       {"5Tone ID", "7"},
                                       {"2Tone Decode", "8"},
                                       {"DTMF Own ID", "9"},
                                       {"5Tone Own ID", "10"},
                                       {"APRS Report Type", "Analog"},
                                       {"APRS Report Channel", "8"}})
        window.choose(field, entry);
    for (const auto& [field, position] :
         {std::pair{"TX permit", 2}, {"Squelch Mode", 4}, {"PTT ID", 3}, {"Analog APRS PTT Mode", 2}})
        window.chooseAt(field, position);
    for (const char* field : {"TX Prohibit", "Reverse", "Ana APRS Mute"})
        window.click(field);
    window.type("Custom CTCSS", "300");
    window.ok();

    expected.Name = u"Hilltop";
    // The transmit frequency is kept as a distance and a direction: 438.5 - 431.5 = 7.0, with Dup
    // 2 because it lies below the receive frequency. The stray 0.00002 is rounded away.
    std::tie(expected.RX_Fre, expected.Dup, expected.Offset_Fre) = std::tuple(438.5, 2, 7.0);
    std::tie(expected.Type, expected.Power, expected.WN, expected.RepLock) = std::tuple(0, 3, 1, 2);
    // DCS codes are octal: 023 is 19, and the inverted form adds 512, which gives 531.
    std::tie(expected.Dec_Type, expected.Dec_DCS, expected.Enc_Type, expected.Enc_CTCSS) =
        std::tuple(2, 531, 1, 51);
    std::tie(expected.RPGA, expected.DTMFCode, expected.RPGRCODE_2T, expected.RPGRCODE_5T) =
        std::tuple(3, 4, 5, 6);
    // The 2-tone decode entry "8" is stored as 8, counted from 1, whereas the own IDs "9" and "10"
    // are stored as indexes 8 and 9.
    std::tie(expected.R2ToneDecGroup, expected.DtmfOwnId, expected.R5toneOwnId) = std::tuple(8, 8, 9);
    std::tie(expected.AprsUpDateKind, expected.AnaAprsUpDate, expected.DigiAprsUpNum) = std::tuple(1, 2, 7);
    // The typed tone of 300 is too high and ends at the limit of 260.0, held in tenths as 2600.
    std::tie(expected.SQLCON, expected.Ptt_ID, expected.Define_CTCSS) = std::tuple(4, 3, 2600);
    expected.OVIE = expected.Invert = expected.AnaAprsMute = 1;
    EXPECT_EQ(stored(), expected);
    EXPECT_THAT(window.takeMessages(), IsEmpty());
}

TEST_F(ChannelEditor, DigitalEntriesReachTheirFieldsEvenWhereNamesRepeat)
{
    // With 1 the dialog works with the AES and ARC4 keys; further down, 0 brings back the plain
    // digital encryption list.
    data.OptionExData.DigiEmgKind = 1;
    // The lists show the key's id, 200, while the channel stores its row plus one: 20 becomes 21,
    // and ARC4 row 30 becomes 31.
    data.AESKeys.edit(20).id = 200;
    data.ARC4Keys.edit(30).id = 201;
    // Row 4 repeats the name of row 0. A dialog that looked the choice up by name would store 0
    // and not 4.
    test::putRadioID(data, 4, data.Person[0].Name.text(), 77);
    test::putContact(data, 8, "~R&D", 91);
    // Two lists share a name for the same reason. The last entry is row 6 and must be stored as 7,
    // not as the 3 of the first twin.
    test::putGroupList(data, 2, "Twin", {8});
    test::putGroupList(data, 6, "Twin", {8});
    CHData expected = stored();
    WindowDriver& window = open();
    EXPECT_EQ(window.text("DMR Mode"), "Repeater"); // what the radio would be sent
    // The handler has to be in place before the click, because the picker opens and is answered
    // during it.
    window.onDialog("Frm_Contact_Sel",
                    [](WindowDriver& picker) { picker.doubleClickCell("Contacts", 0, 1); });
    window.click("Command_Contact");
    EXPECT_EQ(window.find("Command_Contact").toolTip(), "91 Group Call");
    window.chooseAt("Radio ID", 1);
    window.chooseAt("Receive Group List", static_cast<int>(window.entries("Receive Group List").size()) - 1);
    for (const auto& [field, entry] : {std::pair{"Color Code", "15"},
                                       {"Slot", "Slot 2"},
                                       {"DMR Mode", "DCDM TS split"},
                                       {"Exclude channel from roaming", "On"},
                                       {"AES Digital Encryption", "200"},
                                       {"Multiple Key", "On"},
                                       {"ExtendEncryption", "ARC4"},
                                       {"ARC4 Encryption Code", "201"},
                                       {"APRS Report Type", "Digital"},
                                       {"Digital APRS PTT Mode", "On"}})
        window.choose(field, entry);
    for (const char* field : {"Call Confirmation", "Talk Around", "APRS RX"})
        window.click(field);
    window.ok();

    std::tie(expected.Call_ID, expected.Own_ID, expected.GroupID, expected.CC) = std::tuple(8, 4, 7, 15);
    std::tie(expected.DmrMode, expected.simplex, expected.TDMA, expected.Slot) = std::tuple(3, 1, 2, 1);
    std::tie(expected.AES_Key, expected.ARC4, expected.ex_emg_kind, expected.mul_emg) =
        std::tuple(21, 31, 1, 1);
    std::tie(expected.AprsUpDateKind, expected.DigiAprsUpDate1, expected.DigiAprsUpDate) =
        std::tuple(2, 1, 1);
    expected.OacsuSet = expected.TalkAround = expected.aprs_rec = 1;
    EXPECT_EQ(stored(), expected);

    data.OptionExData.DigiEmgKind = 0;
    // Choosing this key leaves the extended keys as they were: expected still holds the AES and
    // ARC4 values from the first part.
    open().choose("Digital Encryption", "32");
    driver->paste("Name", "A name that is far too long");
    // Pasted text is cut to 16 characters.
    expected.Name = u"A name that is f";
    // CommandOK stands last because it saves, and the boxes must be ticked by then.
    for (const char* field : {"Work Alone", "Ranging", "DataACK Disable", "CommandOK"})
        driver->click(field);
    expected.EMG_Key = 32;
    expected.Alone = expected.link_measure = expected.DataAckDis = 1;
    EXPECT_EQ(stored(), expected);
}

TEST_F(ChannelEditor, LookingAtAChannelKeepsWhatNoListOffers)
{
    CHData& channel = stored();
    // Values that the lists have no entry for, such as type 9 or power -1. Opening the dialog,
    // moving on and back and pressing OK must write them back unchanged.
    std::tie(channel.Type, channel.Power, channel.Own_ID, channel.SQLCON, channel.RepLock) =
        std::tuple(9, -1, 300, 4, 3);
    std::tie(channel.RX_Fre, channel.Define_CTCSS, channel.AES_Key, channel.Dec_DCS) =
        std::tuple(118.00001, 1, 255, 5000);
    // Copied before the bad references go in, so expected holds the values that they are to be
    // replaced with.
    CHData expected = channel;
    // Only references that name nothing, and a contradiction, are put right.
    channel.Call_ID = 70000;
    // Reverse and Talk Around exclude each other. When both are set in the data, Reverse stays and
    // Talk Around goes.
    channel.Invert = channel.TalkAround = expected.Invert = 1;
    test::putScanList(data, 3, "Local", {0});
    // Lists 7 and 252 do not exist and 3 appears twice, so a single 3 remains, moved up to the
    // first place.
    channel.ScanList = {7, 3, 3, 252, None, None, None, None};
    expected.ScanList[0] = 3;

    WindowDriver& window = open();
    // The stored squelch mode 4 is not on offer here, so the dialog shows the first entry, but the
    // 4 must survive saving.
    EXPECT_EQ(window.text("Squelch Mode"), "Carrier");
    window.click("Command_Next");
    window.click("Command_Prev");
    window.ok();
    EXPECT_EQ(stored(), expected);
    EXPECT_THAT(window.takeMessages(), IsEmpty());
}

TEST_F(ChannelEditor, TheTypeDecidesWhatIsEnabled)
{
    const QStringList tones{"Band Width", "CTCSS/DCS Decode", "CTCSS/DCS Encode", "Custom CTCSS",
                            "Squelch Mode"};
    const QStringList signalling{"Optional Signal", "PTT ID", "2Tone Decode"};
    const QStringList digital{
        "Command_Contact",    "Radio ID", "Color Code",        "Slot",   "Receive Group List",
        "Digital Encryption", "DMR Mode", "Call Confirmation", "Ranging"};
    const QStringList reverse{"Reverse"};
    const QStringList mute{"Ana APRS Mute"};
    // These wait for another choice, such as a signal or a key, that this channel lacks. They are
    // part of the query so that a field enabled by mistake is noticed.
    const QStringList never{"DTMF ID",
                            "2Tone ID",
                            "5Tone ID",
                            "ExtendEncryption",
                            "AES Digital Encryption",
                            "ARC4 Encryption Code",
                            "Multiple Key",
                            "Analog APRS PTT Mode",
                            "Digital APRS PTT Mode"};
    WindowDriver& window = open();
    // One dialog goes through the four types in turn, so what an earlier type enabled must also be
    // switched off again by the next.
    for (const auto& [type, enabled] : {std::pair{1, digital},
                                        {2, tones + digital + reverse},
                                        {0, tones + signalling + reverse + mute},
                                        {3, tones + digital + mute}}) {
        window.chooseAt("Channel Type", type);
        EXPECT_THAT(enabledOf(tones + signalling + digital + reverse + mute + never),
                    UnorderedElementsAreArray(enabled))
            << type;
    }
}

TEST_F(ChannelEditor, ExtendedEncryptionFollowsTheLastChoice)
{
    const QString type = "ExtendEncryption", aes = "AES Digital Encryption", arc4 = "ARC4 Encryption Code",
                  option = "Random Key";
    const auto enabled = [&] { return enabledOf({"Digital Encryption", type, aes, arc4, option}); };
    data.OptionExData.DigiEmgKind = 1;
    data.AESKeys.edit(0).id = 1;
    stored().Type = MixedAnalogChannel;
    // Key rows are stored plus one, so 1 refers to the key in row 0.
    stored().AES_Key = 1;
    WindowDriver& window = open();
    // The steps build on each other. Random Key needs a chosen key while the channel is mixed
    // analog, so it disappears with AES "Off" and stays away when ARC4 has no key yet. Changing to
    // mixed digital enables it, and the way back locks the kind of encryption but leaves both key
    // lists open.
    EXPECT_THAT(enabled(), ElementsAre(type, aes, option));
    window.choose(aes, "Off");
    EXPECT_THAT(enabled(), ElementsAre(type, aes));
    window.choose(type, "ARC4");
    EXPECT_THAT(enabled(), ElementsAre(type, arc4));
    window.chooseAt("Channel Type", MixedDigitalChannel);
    EXPECT_THAT(enabled(), ElementsAre(type, arc4, option));
    window.chooseAt("Channel Type", MixedAnalogChannel);
    EXPECT_THAT(enabled(), ElementsAre(aes, arc4, option));
}

TEST_F(ChannelEditor, AChangeDropsWhatItRulesOut)
{
    CHData& channel = stored();
    // An analog channel with a decode tone and an optional signal, which together make five
    // squelch modes available.
    std::tie(channel.Type, channel.WN, channel.RPGA, channel.Dec_Type, channel.SQLCON) =
        std::tuple(0, 1, 1, 1, 1);
    WindowDriver& window = open();
    EXPECT_EQ(window.entries("Squelch Mode").size(), 5);
    window.click("Talk Around");
    window.click("Reverse"); // now the encode tone counts, and there is none
    EXPECT_FALSE(window.isChecked("Talk Around"));
    // Losing the tone shortens the list from five entries to two, and the chosen mode is not among
    // them. Clearing Reverse later does not bring it back: the text stays "Carrier".
    EXPECT_THAT(window.entries("Squelch Mode"), ElementsAre("Carrier", "Optional Signalling"));
    window.click("Talk Around");
    EXPECT_FALSE(window.isChecked("Reverse"));
    EXPECT_EQ(window.text("Squelch Mode"), "Carrier");

    window.choose("Squelch Mode", "Optional Signalling");
    // Passing through the digital type drops band width, signal and squelch mode for good, as the
    // zeros at the end show, although the mixed types offer some of those fields again.
    window.chooseAt("Channel Type", DigitalChannel);
    window.chooseAt("TX permit", 3);
    window.chooseAt("Channel Type", MixedDigitalChannel);
    // The third permit type survives the change to mixed digital. After mixed analog it is 0,
    // since RepLock is among the zeros below.
    EXPECT_EQ(window.text("TX permit"), GetLangText(T(20088, "Permit Type 3")));
    window.chooseAt("Channel Type", MixedAnalogChannel);
    window.type("Transmit Frequency", "441");
    window.ok();
    EXPECT_THAT(
        (std::array{stored().WN, stored().RPGA, stored().SQLCON, stored().RepLock, stored().TalkAround}),
        testing::Each(0));
    EXPECT_EQ(stored().Dup, PlusOffset);
}

TEST_F(ChannelEditor, FrequenciesAndTheCustomToneAreCorrected)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
        bool warns = false;
    };
    stored().Type = AnalogChannel;
    WindowDriver& window = open();
    // Out-of-range frequencies are replaced with a warning, whereas an empty entry, a small
    // rounding and a bad tone are corrected silently. A tone of 40 rises to the limit of 50.0, and
    // text that is no number gives 251.1.
    for (const Case& test : {Case{"Receive Frequency", "300", "440.00000", true},
                             {"Receive Frequency", "", "440.00000"},
                             {"Receive Frequency", "145.00624", "145.00625"},
                             {"Transmit Frequency", "500", "480.00000", true},
                             {"Custom CTCSS", "40", "50.0"},
                             {"Custom CTCSS", ".", "251.1"}}) {
        window.enter(test.field, test.typed);
        EXPECT_EQ(window.text(test.field), test.shown) << test.typed;
        // The flag serves as a count: false gives an empty list and true a list with one message.
        // Taking the messages also clears them for the next case.
        EXPECT_EQ(window.takeMessages(), QStringList(test.warns, GetLangText(Message::FreOutOfRange)));
    }
    const DataSet before = data;
    window.cancel();
    EXPECT_TRUE(data == before);
}

// Tries one name three times on an unused row. A refusal leaves the dialog open with its entries,
// so each OK repeats the attempt under changed conditions: repeated names forbidden, then allowed
// but with equal frequencies, then with another transmit frequency.
TEST_F(ChannelEditor, ANameRepeatsOnlyWithSameNameAndOtherFrequencies)
{
    WindowDriver& window = open(5);
    window.type("Name", stored().Name.text());
    window.ok();
    ASSERT_TRUE(workspace.settings().setSameName(true));
    window.ok();
    EXPECT_THAT(window.takeMessages(),
                ElementsAre(GetLangText(Message::NameRepeated),
                            GetLangText(T(99013, "Another channel has this name and the same…"))));
    EXPECT_FALSE(data.ChannelDadas.used(5));
    window.type("Transmit Frequency", "432");
    window.ok();
    // IDs count from 1, so row 5 gets ID 6.
    EXPECT_EQ(std::pair(stored(5).ID, stored(5).Valid), (std::pair<std::int16_t, std::int16_t>(6, 1)));
}

TEST_F(ChannelEditor, AnEmptyNameDeletesTheChannelAndNothingElseOfIt)
{
    test::putZone(data, 0, "Home", {0, 1});
    CHData expected = stored();
    // Deleting clears just this flag. The rest of the record stays, and the power chosen before
    // the name was blanked is not saved.
    expected.Valid = 0;
    WindowDriver& window = open();
    window.choose("Transmit Power", "Low");
    window.type("Name", " ");
    EXPECT_FALSE(window.isEnabled("Transmit Power"));
    window.click("Command_Next");
    // Next has carried out the deletion and shows the following row, whose name is filled, so its
    // fields are usable again.
    EXPECT_TRUE(window.isEnabled("Transmit Power"));
    EXPECT_EQ(stored(), expected);
    // The zone must lose the deleted row 0 and keep row 1.
    EXPECT_THAT(test::members(data.Zones[0].CH_Index, data.Zones[0].CHs), ElementsAre(1));
}

TEST_F(ChannelEditor, NextCreatesTheLastChannelAndGoesOnToTheVfos)
{
    // Emptied to show that leaving the VFO puts its fixed name back, where a normal channel would
    // be deleted.
    stored(VfoARow).Name.clear();
    WindowDriver& window = open(ChannelCount - 1);
    window.click("Command_Next");
    // The proposed name does not follow the row number.
    EXPECT_EQ(stored(ChannelCount - 1).Name.text(), "Channel 3");
    EXPECT_EQ(window.title(), "Channel---VFO A");
    EXPECT_FALSE(window.isEnabled("Name"));
    window.click("Command_Next");
    EXPECT_EQ(stored(VfoARow).Name.text(), "VFO A");
    EXPECT_FALSE(window.isEnabled("Command_Next"));
}

TEST_F(ChannelEditor, TheDefaultChannelGoesToItsFileOrTheDialogStaysOpen)
{
    const DataSet before = data;
    // A folder in the place of the file makes saving fail, which the dialog has to report while
    // staying open for a second OK.
    ASSERT_TRUE(QDir().mkdir(workspace.defaultChannelPath()));
    WindowDriver& window = open(0, Frm_X_CH::Mode::DefaultChannel);
    EXPECT_EQ(window.title(), "Default Channel");
    EXPECT_FALSE(window.isShown("Command_Next"));
    window.choose("Color Code", "7");
    window.type("Name", "");
    window.ok();
    EXPECT_TRUE(window.takeMessages().value(0).contains("Default.ini"));

    ASSERT_TRUE(QDir().rmdir(workspace.defaultChannelPath()));
    window.ok();
    // A second workspace on the same folder reads the file afresh, so the value must have reached
    // the disk.
    EXPECT_EQ(Workspace(folder).DefaultChannel().CC, 7);
    EXPECT_TRUE(data == before);
    EXPECT_EQ(open(0, Frm_X_CH::Mode::DefaultChannel).text("Name"), "");
    // In this mode an empty name deletes nothing, so the other fields stay enabled.
    EXPECT_TRUE(driver->isEnabled("Color Code"));
    EXPECT_FALSE(driver->isEnabled("Command_ScanEdit")) << "a new channel is in no scan list";
}

TEST_F(ChannelEditor, UpToEightScanListsAreKeptInTheOrderShown)
{
    // Ten lists are more than the eight places a channel has, so adding them all must stop early.
    for (int row = 0; row < 10; ++row)
        test::putScanList(data, row, QString("List %1").arg(row), {0});
    stored().ScanList[0] = 9;
    WindowDriver& window = open();
    window.onDialog("Frm_CH_ScanList", [](WindowDriver& lists) {
        EXPECT_THAT(lists.row("Members", 0), ElementsAre("010", "List 9"));
        // Nothing is selected yet, so both buttons answer with a message and change nothing.
        lists.click("CommandOut");
        lists.click("MoveUp");
        EXPECT_THAT(lists.takeMessages(),
                    ElementsAre(GetLangText(T(99130, "Select or enter a value first.")),
                                GetLangText(T(99131, "Select the scan list to move first."))));
        lists.doubleClickCell("Members", 0);
        // Cancelling discards the edit made by the double click, so the channel dialog still shows
        // List 9.
        lists.cancel();
    });
    window.click("Command_ScanEdit");
    EXPECT_THAT(window.column("Scan list", 0), ElementsAre("List 9"));

    window.onDialog("Frm_CH_ScanList", [](WindowDriver& lists) {
        lists.press(Qt::Key_A, Qt::ControlModifier);
        lists.click("CommandIn");
        lists.ok();
    });
    window.click("Command_ScanEdit");
    window.ok();
    // The existing 9 keeps its first place and 0 to 6 fill the other seven; lists 7 and 8 find no
    // room.
    EXPECT_THAT(stored().ScanList, ElementsAre(9, 0, 1, 2, 3, 4, 5, 6));
    test::checkInEveryLanguage<Frm_CH_ScanList>(workspace, stored().ScanList);
}

TEST_F(ChannelEditor, FitsTheScreenWithTheLongestNames)
{
    test::putGroupList(data, 0, "Regional and national talk groups 1", {0});
    test::putScanList(data, 0, "Local repeaters", {0});
    CHData& channel = stored();
    // Decoding by CTCSS and encoding by DCS puts both kinds of tone on the screen, and list 0
    // brings the long scan list name into view.
    std::tie(channel.Type, channel.Dec_Type, channel.Enc_Type, channel.ScanList[0]) = std::tuple(2, 1, 2, 0);
    test::checkInEveryLanguage<Frm_X_CH>(workspace);
}

} // namespace
} // namespace radio
