/*
 * Drives the list files dialog as a user would: a test arranges the answers and file choices
 * first, then clicks the button that uses them, and afterwards checks the messages shown, the
 * files in the folder and the data of the workspace. The arrangements come before the click
 * because questions and file dialogs appear while the click is being handled. Dialogs come and go
 * within a test, but the workspace and folder stay, so what one dialog exports another can import.
 * The last two tests look at the windows themselves: where the buttons and boxes stand, and
 * whether the texts fit.
 */
#include "csv/windows/list_files_dialog.h"

#include "csv/windows/conflict_report.h"
#include "support/full_disk.h"
#include "support/printers.h"
#include "support/program_folders.h"
#include "support/window_checks.h"
#include "support/window_driver.h"

#include <QDir>
#include <QFile>

#include <map>
#include <ranges>

#include <gmock/gmock.h>

namespace radio::test {
namespace {

using namespace testing;
using enum Messenger::Answer;
using enum ListFilesDialog::Purpose;

// The folder is declared before the workspace because the workspace is built from it; it is
// therefore also destroyed after it.
class ListFilesDialogs : public Test {
protected:
    // Sets the path that the next file dialog returns, then clicks the button that opens that
    // dialog. A plain click on such a button, with no path set, counts as a cancelled choice.
    void choose(WindowDriver& window, const QString& button, const QString& path)
    {
        window.chooseFile(path);
        window.click(button);
    }

    TempProgramFolder folder;
    Workspace workspace{folder};
};

// Both contacts of the file are named A, which an import does not accept as it stands: the second
// is renamed, and that one change must reach the conflict report.
TEST_F(ListFilesDialogs, ImportsTheChosenFilesAndOffersTheConflictReport)
{
    ListFilesDialog dialog(workspace, Import);
    WindowDriver window(dialog);
    window.letRun("Frm_ShowProgress");
    const QString contacts = folder.write("contacts.CSV", "Radio ID,Name\r\n1,A\r\n2,A\r\n");
    choose(window, "CommandIn5", contacts);
    window.click("CommandIn5"); // cancelled
    EXPECT_EQ(window.text("Text_File5"), contacts);
    EXPECT_TRUE(window.takeFileDialogs()[0].contains("Down Contact List"));

    // Checked from inside the import, when the data has just changed: both command buttons must be
    // disabled and the dialog must refuse to close. The flag proves that the signal came, since
    // expectations in a handler that never runs cannot fail.
    bool repainted = false;
    QObject::connect(&workspace, &Workspace::dataChanged, &dialog, [&] {
        repainted = true;
        EXPECT_FALSE(window.isEnabled("Command_Import") || window.isEnabled("Command_List") ||
                     dialog.close());
    });
    // The last question offers the conflict report, so without a Yes there Frm_Conflict would not
    // open.
    for (const auto answer : {Yes, Yes, Yes})
        window.answer(answer);
    // Set before the click on Command_Import, because the report opens during that click; the
    // handler also has to close it. One repeated name gives one row.
    window.onDialog("Frm_Conflict", [](WindowDriver& report) {
        EXPECT_EQ(report.column("Conflicts", 0).size(), 1);
        report.click("CommandClose");
    });
    window.click("Command_Import");
    // Below it, the closing message names the channels whose contact the file replaced.
    EXPECT_THAT(window.takeMessages(),
                ElementsAre(_, _, Property(&QString::toStdString, StartsWith("Import Complete!\n\n")),
                            GetLangText(T(99011, "The import found repeated names or IDs. Show…"))));
    // Row 1 of the list is the second A of the file, and the import made its name unique by adding
    // a 1.
    EXPECT_EQ(workspace.data().Contacts[1].Name.text(), "A1");
    EXPECT_TRUE(repainted);
    EXPECT_FALSE(window.isOpen());
}

/// The refusal comes first; the closing message then says which lists came in and which file did not.
TEST_F(ListFilesDialogs, AFailedImportKeepsTheDialogOpenAndSaysWhatCameIn)
{
    ListFilesDialog dialog(workspace, Import);
    WindowDriver window(dialog);
    window.letRun("Frm_ShowProgress");
    const QString contacts = folder.write("contacts.CSV", "Radio ID\r\n7\r\n");
    const QString messages = folder.write("messages.CSV", "Text\r\nHi\r\n");
    workspace.data().Contacts.clear(); // so that no channel names a contact that the file replaces
    // One file goes to two lists: its lone Radio ID column is enough for contacts (button 5) but
    // not for channels (button 0). The refused file comes first in the order of kinds, so the test
    // also shows that a refusal does not stop the lists behind it.
    choose(window, "CommandIn0", contacts);
    choose(window, "CommandIn5", contacts);
    choose(window, "CommandIn6", messages);
    window.click("Command_Import");
    // A channel file needs the names; the radio IDs of its channels do not make one.
    const QString cause = QString("The column \"%1\" is missing.").arg(GetLangText(T(20001, "Channel Name")));
    EXPECT_THAT(window.takeMessages(),
                ElementsAre(Messenger::failureText("ImportFromFileError---0--" + contacts, cause),
                            "These lists were imported: Contacts, Messages.\n\n"
                            "These files were refused, and their lists are as they were:\nChannels: " +
                                QDir::toNativeSeparators(contacts)));
    EXPECT_EQ(workspace.data().Contacts[0].Code, 7);
    EXPECT_EQ(workspace.data().PreSMSs[0].Context.text(), "Hi");
    window.click("Command_Close");
    EXPECT_FALSE(window.isOpen());
}

// A No withdraws an earlier Yes for the same list: old.CSV is agreed to, chosen again and
// declined, and the export at the end leaves its content as it was.
TEST_F(ListFilesDialogs, ExportReplacesAFileOnlyWhenTheUserAgrees)
{
    ListFilesDialog dialog(workspace, Export);
    WindowDriver window(dialog);
    const QString old = folder.write("old.CSV", "old");
    window.answer(Yes);
    choose(window, "CommandIn0", old);
    EXPECT_EQ(window.text("Text_File0"), old);
    window.answer(No);
    choose(window, "CommandIn0", old);
    // The message sets the path apart from the question by white space, which simplified() reduces
    // to one blank.
    EXPECT_THAT(window.takeMessages(),
                Each(Property(&QString::simplified,
                              old + u' ' + GetLangText(T(99120, "This file already exists. Replace it?")))));

    // The dialog adds the extension .CSV to a name without one. The folder of that name is made
    // after the choice, so the choice raises no question about replacing a file, and the export
    // then fails because it cannot write there.
    choose(window, "CommandIn24", folder.file("keys"));
    ASSERT_TRUE(QDir().mkdir(folder.file("keys.CSV")));
    window.click("Command_Export");
    EXPECT_THAT(window.takeMessages(),
                ElementsAre(failedWrite("ExportToFileError---24--" + folder.file("keys.CSV"),
                                        folder.file("keys.CSV"))));

    // The same dialog exports again without a new choice, so a failed export must keep the chosen
    // files.
    ASSERT_TRUE(QDir().rmdir(folder.file("keys.CSV")));
    window.click("Command_Export");
    EXPECT_THAT(window.takeMessages(), ElementsAre("Export Complete!"));
    EXPECT_TRUE(folder.read("keys.CSV").startsWith("\"id\",\"arc4key\"\r\n"));
    EXPECT_EQ(folder.read("old.CSV"), "old");
    EXPECT_FALSE(window.isOpen());
}

TEST_F(ListFilesDialogs, AListSetGoesOutAndComesBackAfterOneQuestion)
{
    // Runs one dialog from opening to answer and returns its messages. The cancelled click must
    // add none, which the exact message lists below check; a No leaves the dialog open and a Yes
    // closes it.
    const auto runListSet = [&](ListFilesDialog::Purpose purpose, Messenger::Answer answer) {
        ListFilesDialog dialog(workspace, purpose);
        WindowDriver window(dialog);
        window.letRun("Frm_ShowProgress");
        window.click("Command_List"); // cancelled
        window.answer(answer);
        choose(window, "Command_List", folder.file("set.LST"));
        EXPECT_EQ(window.isOpen(), answer == No);
        return window.takeMessages();
    };
    EXPECT_THAT(runListSet(Export, No), ElementsAre(GetLangText(T(29131, "Export All Lists as a List Set"))));
    EXPECT_FALSE(QFile::exists(folder.file("set.LST")));
    EXPECT_THAT(runListSet(Export, Yes), ElementsAre(_, "Export Complete!"));

    // The new name tells the two imports apart: a declined one leaves Changed, an accepted one
    // brings back Channel 1 from the set.
    workspace.data().ChannelDadas.edit(0).Name = u"Changed";
    EXPECT_THAT(runListSet(Import, No),
                ElementsAre(GetLangText(T(29101, "Import All Lists from a List Set"))));
    EXPECT_EQ(workspace.data().ChannelDadas[0].Name.text(), "Changed");
    // The alarm settings follow their channel by name. At the import that name is Changed, which
    // the set does not contain, so the reference falls back to Channel 1 and the closing message
    // says so.
    EXPECT_THAT(runListSet(Import, Yes),
                ElementsAre(_, "Import Complete!\n\nThe import changed these references; each line says why "
                               "and what took their place:\n"
                               "Alarm Settings, Analog Alarm, Emergency Channel: Changed is not found and "
                               "becomes Channel 1"));
    EXPECT_EQ(workspace.data().ChannelDadas[0].Name.text(), "Channel 1");
}

/// A set that counts no list is no failure to read, but the user hears that nothing came in.
TEST_F(ListFilesDialogs, AListSetTellsWhatItsCountLeftOut)
{
    // Nothing refers to messages, so no other note comes with them.
    folder.write("m.CSV", (GetLangText(T(11204, "Text")) + "\r\nHi\r\n").toUtf8());
    const QString set = folder.file("set.LST");
    const QString path = QDir::toNativeSeparators(set);
    // Writes the set, imports it and returns the messages behind the first, which is the question
    // answered with Yes. The dialog is expected to stay open when nothing came in.
    const auto importSet = [&](const QByteArray& content, bool closes) {
        folder.write("set.LST", content);
        ListFilesDialog dialog(workspace, Import);
        WindowDriver window(dialog);
        window.letRun("Frm_ShowProgress");
        window.answer(Yes);
        choose(window, "Command_List", set);
        EXPECT_EQ(window.isOpen(), !closes);
        return window.takeMessages().sliced(1);
    };
    const QString beyond =
        path +
        ": these entries stand beyond the %1 that the list set counts, and were not imported:\nline %2: ";
    const QString messages = GetLangText(T(29116, "Messages"));
    EXPECT_THAT(importSet("0\r\n6,m.CSV\r\n", false),
                ElementsAre(path + ": the list set counts no list, so nothing was imported.\n\n" +
                            beyond.arg(0).arg(2) + messages + ", m.CSV"));
    EXPECT_EQ(workspace.data().PreSMSs.usedCount(), 0);
    // No n.CSV was written, yet the import completes: an entry beyond the count is named but its
    // file is not needed.
    EXPECT_THAT(importSet("1\r\n6,m.CSV\r\n6,n.CSV\r\n", true),
                ElementsAre("Import Complete!\n\n" + beyond.arg(1).arg(3) + messages + ", n.CSV"));
    EXPECT_EQ(workspace.data().PreSMSs[0].Context.text(), "Hi");
}

TEST_F(ListFilesDialogs, StandInTwoColumnsOfButtonsEachBesideItsBox)
{
    ListFilesDialog dialog(workspace, Export);
    const WindowDriver window(dialog);
    // Positions are mapped to the dialog, so that widgets with different parents can be compared.
    const auto place = [&](const QString& name) {
        const auto& widget = window.find(name);
        return QRect(widget.mapTo(&dialog, QPoint()), widget.size());
    };
    // Both maps sort by position, so walking them gives the columns from left to right and the
    // kinds from top to bottom. Two buttons at one place would overwrite each other, and a kind
    // would be missing below.
    std::map<int, std::map<int, int>> columns; // the kinds by the left edge and the top of their buttons
    for (int kind = 0; kind < CsvListKindCount; ++kind) {
        SCOPED_TRACE(kind);
        const QRect button = place(QString("CommandIn%1").arg(kind));
        const QRect box = place(QString("Text_File%1").arg(kind));
        EXPECT_EQ(button.size(), place("CommandIn0").size());
        EXPECT_EQ(box.size(), place("Text_File0").size());
        EXPECT_GT(box.left(), button.right());
        EXPECT_EQ(box.center().y(), button.center().y());
        columns[button.left()][button.top()] = kind;
    }
    const auto fromTheTop = [](const std::map<int, int>& column) {
        const auto kinds = column | std::views::values;
        return std::vector(kinds.begin(), kinds.end());
    };
    // A button whose left edge is a single pixel off would count as a third column.
    ASSERT_EQ(columns.size(), 2);
    // The order on screen is not that of the numbers: kind 15 stands behind 5, and 22 behind 9.
    // Each column holds 13 of the 26 kinds.
    EXPECT_THAT(fromTheTop(columns.begin()->second), ElementsAre(0, 1, 2, 3, 4, 5, 15, 6, 7, 8, 9, 22, 10));
    EXPECT_THAT(fromTheTop(columns.rbegin()->second),
                ElementsAre(11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 23, 24, 25));
}

// The dialog is checked for both purposes, as import and export have their own command buttons;
// the conflict report gets one sample line to show.
TEST_F(ListFilesDialogs, FitInEveryLanguage)
{
    checkInEveryLanguage<ListFilesDialog>(workspace, Import);
    checkInEveryLanguage<ListFilesDialog>(workspace, Export);
    checkInEveryLanguage<Frm_Conflict>(QStringList{"Repeated name,Channels:Home(row 2,row 1)"});
}

} // namespace
} // namespace radio::test
