/*
 * Drives the APRS dialog through its window, by field keys and typed text, and compares what OK
 * leaves in the workspace. The tests cover the lists, the repair of stored values, text filters,
 * frequency, positions, altitude, report channels, talk groups and the receive filter. Most set up
 * stored data first, open the dialog, edit and confirm, then check the record; some open it again
 * to see that the stored value is shown as it was entered. Each test has a workspace of its own in
 * a temporary folder.
 */
#include "aprs/aprs_dialog.h"

#include "forms/quick_help.h"
#include "model/text_ids.h"
#include "support/data_builders.h"
#include "support/program_folders.h"
#include "support/window_checks.h"
#include "support/window_driver.h"

#include <QTabWidget>
#include <QTableView>

namespace radio::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The members depend on each other in the order of their declaration. On destruction the driver
// goes before its dialog, and the dialog before the workspace it edits.
struct AprsDialog : testing::Test {
    WindowDriver& open()
    {
        // The old driver refers to the old dialog, so it has to go before emplace destroys that
        // one. References from an earlier open() are invalid after this.
        driver.reset();
        dialog.emplace(workspace);
        return driver.emplace(*dialog);
    }

    std::pair<int, int> currentFilterCell() const
    {
        const QModelIndex cell = driver->find<QTableView>("RecvFilter").currentIndex();
        return {cell.row(), cell.column()};
    }

    TempProgramFolder folder;
    Workspace workspace{folder};
    // Refers to the live record, so a test sees the result of OK here without fetching it again.
    APRSData& aprs = workspace.data().APRSData;
    std::optional<Frm_APRS> dialog;
    std::optional<WindowDriver> driver;
};

TEST_F(AprsDialog, FitsAndHasHelpInEveryLanguage)
{
    // Without a fixed position in use the position fields are disabled; this has them checked in
    // their enabled state.
    aprs.FixPoinsion = 1;
    checkInEveryLanguage<Frm_APRS>(workspace);
}

TEST_F(AprsDialog, StoresEveryListInItsOwnFieldAndNothingElse)
{
    // No step below edits this field, so it has to come through OK unchanged.
    aprs.HideUpId = 77;
    // OK gives filter rows without a call sign the SSID 16. Starting with it keeps that out of the
    // comparison.
    aprs.RecvFilter.fill({.SSID = 16});
    APRSData expected = aprs;
    // Each row pairs a shown entry with its stored number, which are often in different units:
    // 7650 is 255 * 30, 5060 is 253 * 20, 2520 is 252 * 10, and D777 is octal for 511. The field
    // refers to `expected`, so setting it prepares the comparison.
    const struct {
        const char* key;
        QString entry;
        IntValue field;
        int value;
    } lists[] = {
        {"ManualTxIntervals", "254", expected.AprsTxSpace, 254},
        {"APRSAutoTxIntervals", "7650", expected.AprsFixTime, 255},
        {"SupportforRoaming", "On", expected.AprsRoamSet, 1},
        {"FixPoinsion2", "15S", expected.FixPoinsion2, 12},
        {"FixedLocationBeacon", "8", expected.FixPoinsion, 8},
        {"TransmitDelay[ms]", "5060", expected.AprsTxDelay, 253},
        {"SendSubTone", "DCS", expected.AprsTxCdt, 2},
        {"CTCSS", "254.1", expected.AprsCtc, 50},
        {"DCS", "D777", expected.AprsDcs, 511},
        {"TransmitPower", GetLangText(T(20060, "Maximum")), expected.AprsTxPower, 3},
        {"PrewaveTime", "2520", expected.AprsPrewave, 252},
        {"Aprsverify", "On", expected.AprsVerify, 1},
        {"Ana APRS TX", GetLangText(T(2999737, "Type 2")), expected.AnaAprsTx, 1},
        {"APRSTxTone", "On", expected.AprsBeep, 1},
        {"YourSSID", "-9", expected.SourceId, 9},
        {"DestinationSSID", "-15", expected.DestId, 15},
        {"ChannelSlot7", "Slot 2", expected.DigiAprsSlot[6], 2},
        {"CallType8", "Group Call", expected.DigiUpChanAttr[7], 1},
        {"repeateractivation", "1000", expected.AprsBsEnWait, 10},
    };
    WindowDriver& window = open();
    for (const auto& list : lists) {
        window.choose(list.key, list.entry);
        list.field.set(list.value);
    }
    window.setChecked("WX REPORT", true);
    expected.RecvTypeWx = 1;
    window.ok();
    // Comparing whole records also catches a value that landed in a neighbouring field.
    EXPECT_EQ(aprs, expected);
    // The beacon choice is stored a second time, outside the APRS record.
    EXPECT_EQ(workspace.data().OptionExData.FixPosSel, 8);
}

TEST_F(AprsDialog, MendsStoredValuesThatTheRadioCannotTake)
{
    aprs.AprsTxCdt = 7;
    aprs.FixPoinsion = 9;
    aprs.ExLatiKind[2] = 5;
    aprs.LatiDegree = -3;
    aprs.RecvTypeItem = 2;
    aprs.AprsAltUnit = 2;
    aprs.AprsAltitude = 100000;
    aprs.DigiUpChanId[4] = 20000000;
    // Opening and confirming without an edit is enough to mend the values.
    open().ok();
    // A bad choice mostly falls back to 0, but 2 becomes 1 in the two fields that end there.
    // Numbers that are too large stop at their limit: 100000 becomes 65535.
    EXPECT_EQ(std::tie(aprs.AprsTxCdt, aprs.FixPoinsion, aprs.ExLatiKind[2], aprs.LatiDegree,
                       aprs.RecvTypeItem, aprs.AprsAltUnit, aprs.AprsAltitude, aprs.DigiUpChanId[4]),
              std::tuple(0, 0, 0, 0, 1, 1, 65535, 16776415));
}

TEST_F(AprsDialog, FiltersTextsAndSplitsThePath)
{
    WindowDriver& window = open();
    window.type("YourCallSign", "n0calL");
    window.press(Qt::Key_Return);
    EXPECT_EQ(window.focused(), "YourSSID");
    window.paste("EnterYourSendingText", "Grüße");
    window.type("APRSSignalPath", "WIDE1-1WIDE2-1RELAY-12345");
    window.ok();
    // Small letters are dropped while typing, so only the 0 and the capital L remain.
    EXPECT_EQ(aprs.SourceAdd.text(), "0L");
    // Nothing of the pasted text is stored, not even its plain letters.
    EXPECT_EQ(aprs.AprsTxText.text(), "APRSCN");
    // The path is cut after 20 characters, whatever stands there; the rest goes to the second
    // field.
    EXPECT_EQ(aprs.GateAdd.text() + '|' + aprs.GateAddEx.text(), "WIDE1-1WIDE2-1RELAY-|12345");

    EXPECT_EQ(open().text("APRSSignalPath"), "WIDE1-1WIDE2-1RELAY-12345");
    driver->type("APRSSignalPath", "WIDE1-1");
    driver->ok();
    // A shorter path must also clear the second field, or the old rest would be appended to it.
    EXPECT_EQ(aprs.GateAdd.text() + '|' + aprs.GateAddEx.text(), "WIDE1-1|");

    // The radio keeps 55 characters. A longer path that is already stored is shown and kept whole.
    const QString head = "WIDE1-1WIDE2-1RELAY-";
    // 36 characters, which with the 20 of the head make 56, one more than can be typed. Hence the
    // chopped(1) below.
    const QString tail = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    open().type("APRSSignalPath", head + tail);
    driver->ok();
    EXPECT_EQ(aprs.GateAddEx.text(), tail.chopped(1));
    aprs.GateAddEx = tail;
    EXPECT_EQ(open().text("APRSSignalPath"), head + tail);
    driver->ok();
    EXPECT_EQ(aprs.GateAddEx.text(), tail);
}

TEST_F(AprsDialog, KeepsTheLastGoodFrequencyAndTheOtherEdits)
{
    const QString key = "TransmissionFreq.[MHz]";
    WindowDriver& window = open();
    window.type("YourCallSign", "N0CALL");
    // Three kinds of input: 144.80002 is rounded without a message, an empty text brings back the
    // last frequency without one, and 999 is reported.
    window.enter(key, "144.80002");
    window.enter(key, "");
    EXPECT_THAT(window.takeMessages(), IsEmpty());
    window.enter(key, "999");
    EXPECT_THAT(window.takeMessages(), ElementsAre(GetLangText(Message::FreOutOfRange)));
    EXPECT_EQ(window.text(key), "144.80000");
    window.ok();
    EXPECT_DOUBLE_EQ(aprs.AprsTxFreq, 144.8);
    // The rejected frequency must not cost the user what was typed elsewhere.
    EXPECT_EQ(aprs.SourceAdd.text(), "N0CALL");
}

TEST_F(AprsDialog, StoresAllPositionsWithCarryWhicheverIsInUse)
{
    // A tenth of a degree has to survive the way through the field and back, although nobody edits
    // this position.
    aprs.ExLongtiDegree[6] = 10; // with 6 minutes, which no binary fraction of a degree hits
    aprs.ExLongtiMinInt[6] = 6;
    WindowDriver& window = open();
    EXPECT_FALSE(window.isEnabled("Positions"));
    window.choose("FixedLocationBeacon", "3");
    // Choosing position 3 brings its tab, index 2, to the front.
    EXPECT_EQ(window.find("Positions").findChild<QTabWidget*>()->currentIndex(), 2);
    // 0.99999 degrees are 59.9994 minutes. Rounded to hundredths that is 60, which has to carry
    // over to 46 degrees and 0 minutes.
    window.enter("Fix1/Latitude", "45.99999");
    window.enter("Fix1/Longitude", "200");
    window.enter("Fix2/Latitude", "95");
    // Text that is no number becomes 0, whereas 200 and 95 are limited to 180 and 90.
    window.enter("Fix2/Longitude", "1.2.3");
    EXPECT_EQ(window.text("Fix2/Longitude"), "0.00000");
    window.choose("Fix3/NorthAndSouth", "South");
    window.enter("Fix3/Latitude", "10.99999");
    window.type("Fix3/Longitude", "112.34567");
    // Switching the beacon off before OK shows that the positions are stored even when none is in
    // use.
    window.choose("FixedLocationBeacon", "Off");
    window.ok();

    // In the extra positions the ExLongti fields hold the latitude and the ExLati fields the
    // longitude. Index 0 belongs to Fix2, so Fix3 is index 1.
    const auto latitude = [this](int i) {
        return std::tie(aprs.ExLongtiDegree[i], aprs.ExLongtiMinInt[i], aprs.ExLongtiMinMark[i],
                        aprs.ExLongtiKind[i]);
    };
    EXPECT_EQ(std::tie(aprs.LatiDegree, aprs.LatiMinInt, aprs.LatiMinMark, aprs.LongtiDegree),
              std::tuple(46, 0, 0, 180));
    EXPECT_EQ(latitude(0), std::tuple(90, 0, 0, 0));
    EXPECT_EQ(latitude(1), std::tuple(11, 0, 0, 1));
    EXPECT_EQ(latitude(6), std::tuple(10, 6, 0, 0));
    // 0.34567 degrees are 20.74 minutes, stored as 20 and 74. Converted back this gives 112.34567
    // again.
    EXPECT_EQ(std::tie(aprs.ExLatiDegree[1], aprs.ExLatiMinInt[1], aprs.ExLatiMinMark[1]),
              std::tuple(112, 20, 74));
    EXPECT_EQ(open().text("Fix3/Longitude"), "112.34567");
}

TEST_F(AprsDialog, ConvertsAndLimitsTheAltitude)
{
    const QString key = "Aprs Alt Data";
    WindowDriver& window = open();
    window.enter(key, "99999");
    EXPECT_EQ(window.text(key), "65535");
    window.choose("AprsAltUnit", "Metres");
    // 65535 feet * 0.3048 is 19975.07 metres, shown rounded.
    EXPECT_EQ(window.text(key), "19975");
    window.type(key, "");
    window.choose("AprsAltUnit", "Feet");
    EXPECT_EQ(window.text(key), "0");
    window.enter(key, "1000");
    window.choose("AprsAltUnit", "Metres");
    window.ok();
    // The altitude is stored in feet, whatever the unit shown. 1000 feet become 305 metres in the
    // field, and 305 / 0.3048 rounds to 1001.
    EXPECT_EQ(aprs.AprsAltitude, 1001);

    EXPECT_EQ(open().text(key), "305");
    // 20000 metres would be 65617 feet, so the limit applies to the converted value.
    driver->type(key, "20000");
    driver->ok();
    EXPECT_EQ(aprs.AprsAltitude, 65535);
}

TEST_F(AprsDialog, OffersDigitalChannelsAndTellsNamesakesApart)
{
    DataSet& data = workspace.data();
    // None of these may be offered, neither the mixed analog channel nor the analog VFO A.
    for (const int row : {0, 1, VfoARow})
        putChannel(data, row, "Analog", 145, row == 1 ? MixedAnalogChannel : AnalogChannel);
    putChannel(data, 10, "Twin");
    putChannel(data, 11, "Twin", 439, MixedDigitalChannel);
    putChannel(data, VfoBRow, "VFO B");
    // A channel is stored as its row plus one, with 0 for the current channel. 12 and 11 are the
    // twins in rows 11 and 10 and stay; 1 is an analog channel and 500 has none, so both become 0.
    aprs.DigiUpChan = {12, 1, 500, 11};
    WindowDriver& window = open();
    EXPECT_THAT(window.entries("ReportChannel8"), ElementsAre("Current Channel", "Twin", "Twin", "VFO B"));
    window.choose("ReportChannel8", "VFO B");
    window.ok();
    EXPECT_THAT(aprs.DigiUpChan, ElementsAre(12, 0, 0, 11, 0, 0, 0, 4002));
}

TEST_F(AprsDialog, StoresNothingWithoutTheFirstTalkGroup)
{
    const APRSData before = aprs;
    WindowDriver& window = open();
    window.enter("TransmissionFreq.[MHz]", "144.8");
    // The first group stays empty on purpose. In the third the letter is dropped and the zeros in
    // front vanish, which leaves 124.
    for (int row = 1; const char* text : {"", "", "0012a4", "16777215"})
        window.enter("APRSTalkGroup" + QString::number(row++), text);
    // Typed without leaving the field, so OK itself has to take it over and limit it.
    window.type("APRSTalkGroup5", "20000000");
    window.ok();
    EXPECT_THAT(window.takeMessages(), ElementsAre(GetLangText(T(99130, "Select or enter a value first."))));
    // The frequency entered above must not be stored either: OK takes all or nothing.
    EXPECT_EQ(aprs, before);

    // The dialog is still open with the other entries, so the missing group is all it needs.
    // 16777215 is kept as it is, while 20000000 is lowered to 16776415.
    window.type("APRSTalkGroup1", "9");
    window.ok();
    EXPECT_THAT(std::span(aprs.DigiUpChanId).first(5), ElementsAre(9, 0, 124, 16777215, 16776415));
}

TEST_F(AprsDialog, EditsACopyOfTheFilter)
{
    // Without a call sign the row is shown as off, whatever else is stored in it.
    aprs.RecvFilter[0] = {.ReceiveAllow = 1, .SSID = 3};
    aprs.RecvFilter[1] = {.ReceiveAllow = 5, .SSID = 7};
    aprs.RecvFilter[1].CallSign = u"N0CALL";
    const APRSData before = aprs;
    WindowDriver& window = open();
    EXPECT_THAT(window.row("RecvFilter", 0), ElementsAre("1", "Off", "", "Off"));
    EXPECT_THAT(window.row("RecvFilter", 1), ElementsAre("2", "On", "N0CALL", "-7"));
    // The SSID of a row without a call sign cannot be edited.
    window.clickCell("RecvFilter", 0, 3);
    EXPECT_FALSE(window.cellEditor("RecvFilter"));
    window.editCell("RecvFilter", 1, 2, "");
    EXPECT_THAT(window.row("RecvFilter", 1), ElementsAre("2", "Off", "", "Off"));
    window.cancel();
    // Cancel also leaves the odd values of row 0 alone, as they were mended in the copy only.
    EXPECT_EQ(aprs, before);

    open().editCell("RecvFilter", 1, 3, "-15");
    driver->clickCell("RecvFilter", 2, 2);
    driver->typeKeys("k1 ab");
    driver->ok();
    // With OK the mended row is stored, and 16 is the number for Off.
    EXPECT_EQ(std::tie(aprs.RecvFilter[0].ReceiveAllow, aprs.RecvFilter[0].SSID), std::tuple(0, 16));
    EXPECT_EQ(aprs.RecvFilter[1].SSID, 15);
    // Unlike the own call sign, a filter entry takes small letters and spaces.
    EXPECT_EQ(aprs.RecvFilter[2].CallSign.text(), "k1 ab");
}

TEST_F(AprsDialog, EnterMovesThroughTheFilter)
{
    WindowDriver& window = open();
    // Row 31 is the last, and from an emptied call sign there Enter wraps round to the first row.
    window.editCell("RecvFilter", 31, 2, "");
    EXPECT_EQ(currentFilterCell(), std::pair(0, 2));
    // A filled call sign leads on to the SSID of the same row instead.
    window.editCell("RecvFilter", 0, 2, "N0CALL");
    EXPECT_EQ(currentFilterCell(), std::pair(0, 3));
    window.clickCell("RecvFilter", 0, 3);
    // Off is the last SSID in the list, so one step up gives -15.
    window.press(Qt::Key_Up);
    window.press(Qt::Key_Return);
    EXPECT_EQ(currentFilterCell(), std::pair(0, 3));
    window.clickCell("RecvFilter", 0, 1);
    window.press(Qt::Key_Down);
    window.press(Qt::Key_Return);
    EXPECT_THAT(window.row("RecvFilter", 0), ElementsAre("1", "On", "N0CALL", "-15"));
    EXPECT_EQ(currentFilterCell(), std::pair(0, 2));
    EXPECT_FALSE(window.cellEditor("RecvFilter"));

    // Enter on the call sign opens its editor, whose help path names the dialog, the list and the
    // column.
    window.press(Qt::Key_Return);
    EXPECT_THAT(helpPath(window.cellEditor("RecvFilter")), ElementsAre("FrmAPRS", "RecvFilter", "CallSign"));
}

} // namespace
} // namespace radio::test
