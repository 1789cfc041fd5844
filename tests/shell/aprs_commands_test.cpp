/*
 * Opens the APRS windows from the tree, the grid and the tools menu of the main window, and checks
 * that typed values reach the data set.
 */
#include "main_window_fixture.h"

namespace radio::test {
namespace {

using AprsCommands = MainWindowTest;

TEST_F(AprsCommands, OpenTheirWindows)
{
    start();
    workspace->settings().setCommPort(98); // there is no such port
    // The handler is set before the click that opens the dialog.
    user->onDialog("Frm_APRS", [](WindowDriver& dialog) {
        dialog.type("YourCallSign", "N0CALL");
        dialog.ok();
    });
    clickNode("N30");
    EXPECT_EQ(data().APRSData.SourceAdd.text(), "N0CALL");

    clickNode("N33");
    user->onDialog("Frm_X_ZONE_BARS", [](WindowDriver& editor) {
        editor.type("Radius", "500");
        editor.ok();
    });
    user->doubleClickCell(window->grid().objectName(), 2);
    EXPECT_EQ(data().ZoneBars[2].Radius, 500);

    // With port 98 set above, the download ends in the one message expected below.
    user->onDialog("frm_x_aprs", [](WindowDriver& manager) {
        manager.click("cmdDownload");
        manager.click("cmdQuit");
    });
    user->trigger("MnuToolAprs");
    EXPECT_THAT(user->takeMessages(), testing::ElementsAre("Cannot Open Communication Port."));
}

} // namespace
} // namespace radio::test
