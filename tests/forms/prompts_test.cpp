#include "forms/file_dialogs.h"
#include "forms/load_progress.h"
#include "forms/message_boxes.h"
#include "support/program_folders.h"
#include "support/window_driver.h"

#include <QProgressBar>

#include <gmock/gmock.h>

namespace radio {
namespace {

TEST(MessageBoxes, GiveTheButtonPressedAndTheSafeAnswerOnEscape)
{
    using enum Messenger::Question;
    using enum Messenger::Answer;
    test::Prompts prompts;
    MessageBoxes boxes;
    for (const auto& [question, answer] :
         {std::pair{OkCancel, Ok}, {YesNo, Yes}, {YesNoCancel, No}, {RetryCancel, Retry}}) {
        prompts.answer(answer);
        EXPECT_EQ(boxes.ask("Well?", question), answer);
        EXPECT_EQ(boxes.ask("Well?", question), question == YesNo ? No : Cancel);
    }
}

TEST(FileDialogs, SavingAddsTheExtensionAndOpeningTakesEitherCase)
{
    const test::TempProgramFolder folder;
    const FileRequest request{.types = {{"Data files", {"rdt"}}}, .start = folder.file("new.rdt")};
    test::Prompts prompts;
    prompts.chooseFile(folder.file("club"));
    EXPECT_EQ(askSavePath(nullptr, request), folder.file("club.rdt"));
    EXPECT_THAT(prompts.takeFileDialogs().value(0).toStdString(),
                testing::EndsWith("/new.rdt|Data files (*.rdt *.RDT)"));
    prompts.chooseFile(folder.write("OLD.RDT", "x"));
    EXPECT_EQ(askOpenPath(nullptr, request), folder.file("OLD.RDT"));
    EXPECT_EQ(askOpenPath(nullptr, request), std::nullopt);
}

TEST(LoadProgress, CountsItemsAndTablesAndClosesAfterTheLast)
{
    Frm_ShowProgress progress;
    for (const int items : {3, 0, 8})
        progress.Add_Show_Progress_Count(items);
    progress.BeginShow_Progress("Loading");
    for (const auto& shown : {std::pair{0, 33}, {0, 67}, {50, 0}, {50, 12}, {50, 25}, {50, 38}}) {
        progress.Next_Show_Progress_Item();
        EXPECT_EQ(std::pair(progress.findChild<QProgressBar*>("Tables")->value(),
                            progress.findChild<QProgressBar*>("Items")->value()),
                  shown);
    }
    for (int left = 5; left > 0; --left) {
        EXPECT_TRUE(progress.isVisible());
        progress.Next_Show_Progress_Item();
    }
    EXPECT_FALSE(progress.isVisible());
}

} // namespace
} // namespace radio
