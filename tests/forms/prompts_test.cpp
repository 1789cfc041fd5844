/*
 * Checks the windows that interrupt the user: message boxes, file dialogs and the load progress.
 * Most answers are queued in advance through Prompts, since the calls under test return only once
 * their window is closed. The test of a tall message reaches into the open box with a timer
 * instead.
 */
#include "forms/file_dialogs.h"
#include "forms/load_progress.h"
#include "forms/message_boxes.h"
#include "support/program_folders.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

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
        // One answer serves one question. The second call finds none waiting and ends as by
        // Escape: No where there is no Cancel, otherwise Cancel.
        prompts.answer(answer);
        EXPECT_EQ(boxes.ask("Well?", question), answer);
        EXPECT_EQ(boxes.ask("Well?", question), question == YesNo ? No : Cancel);
    }
}

/// The notes of an import may run to a hundred lines: the box stays on the screen, and its text scrolls.
TEST(MessageBoxes, AMessageTallerThanTheScreenScrollsWithinTheBox)
{
    QStringList lines;
    for (int line = 1; line <= 150; ++line)
        lines << QString("Zones, row %1, Zone Members: Hill is not found and is left out").arg(line);
    for (const QString& text : {lines.join(u'\n'), lines.first(3).join(u'\n')}) {
        bool served = false;
        // The timer has to be set before tell(), which blocks: it fires inside the event loop of
        // the box.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // This leaves only the lambda, not the test. The flag set below lets the test notice
            // that the checks never ran.
            ASSERT_TRUE(box);
            served = true;
            const QRect screen = box->screen()->availableGeometry();
            EXPECT_LE(box->frameGeometry().height(), screen.height());
            EXPECT_LE(box->frameGeometry().width(), screen.width());
            EXPECT_EQ(box->text(), text);
            const auto* scroll = box->findChild<QScrollArea*>();
            // Three lines stay far below 1000 characters and 150 lines far above, so only the long
            // text may scroll.
            EXPECT_EQ(scroll != nullptr, text.size() > 1000);
            if (scroll) {
                // Qt gives the text label of a message box this name. The label itself sits in the
                // scroll area, so the box still reports its full text.
                EXPECT_EQ(scroll->widget(), box->findChild<QLabel*>("qt_msgbox_label"));
                EXPECT_GT(scroll->widget()->height(), scroll->viewport()->height());
            }
            // Without this click tell() would not return.
            box->buttons().constFirst()->click();
        });
        MessageBoxes().tell(text, Messenger::Severity::Warning);
        EXPECT_TRUE(served);
    }
}

TEST(FileDialogs, SavingAddsTheExtensionAndOpeningTakesEitherCase)
{
    const test::TempProgramFolder folder;
    const FileRequest request{.types = {{"Data files", {"rdt"}}}, .start = folder.file("new.rdt")};
    test::Prompts prompts;
    prompts.chooseFile(folder.file("club"));
    // The name was chosen without an extension, and the one of the file type is added.
    EXPECT_EQ(askSavePath(nullptr, request), folder.file("club.rdt"));
    EXPECT_THAT(prompts.takeFileDialogs().value(0).toStdString(),
                testing::EndsWith("/new.rdt|Data files (*.rdt *.RDT)"));
    prompts.chooseFile(folder.write("OLD.RDT", "x"));
    EXPECT_EQ(askOpenPath(nullptr, request), folder.file("OLD.RDT"));
    // No choice is waiting any more, which counts as cancelling.
    EXPECT_EQ(askOpenPath(nullptr, request), std::nullopt);
}

TEST(LoadProgress, CountsItemsAndTablesAndClosesAfterTheLast)
{
    Frm_ShowProgress progress;
    // The table with no items is left out of the count, so two tables remain.
    for (const int items : {3, 0, 8})
        progress.Add_Show_Progress_Count(items);
    progress.BeginShow_Progress("Loading");
    // The pairs are tables and items in percent. Items 1 and 2 of 3 give 33 and 67; the third
    // completes the table, which puts tables at 1 of 2 and items back to 0. Of the next eight,
    // 12.5 rounds to 12 and 37.5 to 38.
    for (const auto& shown : {std::pair{0, 33}, {0, 67}, {50, 0}, {50, 12}, {50, 25}, {50, 38}}) {
        progress.Next_Show_Progress_Item();
        EXPECT_EQ(std::pair(progress.findChild<QProgressBar*>("Tables")->value(),
                            progress.findChild<QProgressBar*>("Items")->value()),
                  shown);
    }
    // Three of the eight items are done, so five are left, and only the last one closes the
    // window.
    for (int left = 5; left > 0; --left) {
        EXPECT_TRUE(progress.isVisible());
        progress.Next_Show_Progress_Item();
    }
    EXPECT_FALSE(progress.isVisible());
}

} // namespace
} // namespace radio
