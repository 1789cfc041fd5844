/*
 * Exports the channel list through the tools menu, unmarks a channel, imports the file again and
 * checks that the channel and the window caption come back.
 */
#include "shell/main_window_fixture.h"

namespace radio::test {
namespace {

using CsvCommands = MainWindowTest;

TEST_F(CsvCommands, AnExportedListComesBackThroughTheToolsMenu)
{
    WindowDriver& main = start();
    // Export and import differ just in these three names; the handler is set before the command
    // that opens the dialog.
    const auto runWithChannels = [&](const QString& command, const QString& dialog, const QString& button) {
        main.onDialog(dialog, [&](WindowDriver& files) {
            files.chooseFile(folder.file("channels.CSV"));
            files.click("CommandIn0");
            files.click(button);
        });
        main.trigger(command);
    };
    main.letRun("Frm_ShowProgress");
    runWithChannels("MnuToolOut", "Frm_Export", "Command_Export");
    data().ChannelDadas.edit(1).Valid = 0;
    const QString caption = main.title();
    // The caption was read above, so the last check expects the import to bring it back.
    window->showSavedCaption();
    runWithChannels("MnuToolIn", "Frm_Import", "Command_Import");
    EXPECT_THAT(main.takeMessages(), testing::ElementsAre("Export Complete!", "Import Complete!"));
    EXPECT_TRUE(data().ChannelDadas.used(1));
    EXPECT_EQ(main.title(), caption);
}

} // namespace
} // namespace radio::test
