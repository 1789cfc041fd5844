/*
 * Types each printable ASCII key but the blank into three signalling dialogs opened from the main
 * window's tree, encodes the resulting data set into a memory image and decodes that again. The
 * decoded copy is compared with fixed texts and with the data the window holds, so an edit lost in
 * a dialog or in the codec shows up. Each dialog handler is registered ahead of the click that
 * opens its dialog.
 */
#include "codec/codec.h"
#include "main_window_fixture.h"
#include "support/scripted_messenger.h"

namespace radio {
namespace {

using SignallingNodes = test::MainWindowTest;

TEST_F(SignallingNodes, OpenTheirDialogsAndWhatIsTypedThereReachesTheRadio)
{
    QString keys; // every printable key
    for (char16_t key = u'~'; key > u' '; --key)
        keys += key;
    // Column 1 goes first: in the DTMF and five-tone lists, a name typed into an empty row lands
    // in its code instead.
    const auto fillRow = [&](test::WindowDriver& dialog, const QString& list, int nameColumn) {
        dialog.editCell(list, 0, 1, "9999999");
        dialog.editCell(list, 0, nameColumn, keys);
    };
    start();
    user->onDialog("FrmDTMF", [&](test::WindowDriver& dialog) {
        dialog.type("M1", "*#" + keys);
        fillRow(dialog, "DTMF ID List", 3);
        dialog.ok();
    });
    clickNode("N24");
    user->onDialog("Frm2Tone", [&](test::WindowDriver& dialog) {
        fillRow(dialog, "Encode List", 3);
        fillRow(dialog, "Decode List", 4);
        dialog.ok();
    });
    clickNode("N23");
    user->onDialog("Frm5Tone", [&](test::WindowDriver& dialog) {
        dialog.type("Information ID", keys);
        fillRow(dialog, "Decode List", 5);
        fillRow(dialog, "Encode List", 4);
        // One pass of the keys holds at most 22 hex digits, so they go in twice to reach the 40
        // tones checked below.
        dialog.editCell("Encode List", 1, 1, keys + keys);
        dialog.ok();
    });
    clickNode("N22");

    test::ScriptedMessenger messenger;
    const CodecContext context{.messenger = messenger};
    const std::optional<MemoryImage> image = SetCommDataByAll(data(), context);
    ASSERT_TRUE(image);
    const std::optional<DataSet> read = GetAllFromCommData(*image, data().BandIndex(), {}, context);
    ASSERT_TRUE(read);
    // The typed * and # become E and F, d to a and D to A each give DCBA, and 9 to 4 fill the 16
    // places.
    EXPECT_EQ(read->Head.DTMFData.EncInfo[0].Code.text(), "EFDCBADCBA987654");
    EXPECT_EQ(read->Head.Tone2Data.Inf[0].FirstTone, 3106);
    EXPECT_EQ(read->Head.Tone5Data.Info[1].ToneCount, 40);
    EXPECT_EQ(read->Head.Tone5Data.Info[0].Tones.text(), "9E9E9E9");
    EXPECT_EQ(read->Head.Tone5Data.Info[0].ToneShow.text(), "}|{zyxw");
    EXPECT_EQ(read->Head.Tone5Data.InfoCode, data().Head.Tone5Data.InfoCode);
    EXPECT_TRUE(read->DTMF_Decodes == data().DTMF_Decodes);
    EXPECT_TRUE(read->Tone2_Decodes == data().Tone2_Decodes);
    EXPECT_TRUE(read->Tone5_Decodes == data().Tone5_Decodes);
}

} // namespace
} // namespace radio
