/*
 * Drives the file commands of the main window (new, initialise, open, save, exit) and checks the
 * data, title, messages and remembered file. Answers and file choices are set up on user before a
 * command is triggered; afterwards the messages and file dialogs are taken and compared. The
 * program folder outlives a second start(), which is how the tests see what the next start of the
 * program finds.
 */
#include "main_window_fixture.h"

#include "datafile/data_file.h"
#include "sibling/file_models.h"
#include "support/scripted_messenger.h"

namespace radio {
namespace {

using namespace test;
using enum Messenger::Answer;
using testing::ElementsAre;
using testing::IsEmpty;

struct FileCommands : MainWindowTest {
    // Each test begins with a started window; a further start() in a test stands for the next run
    // of the program.
    FileCommands() { start(); }

    void rename(QStringView name) { data().ChannelDadas.edit(0).Name = name; }
    QString name() { return data().ChannelDadas[0].Name.text(); }
    // Builds the settings anew from the folder instead of asking the open window.
    QString lastFile() const { return ProgramSettings(folder).LastFile(); }

    /// Writes a data file whose first channel has that name.
    QString dataFile(const QString& file, QStringView channelName)
    {
        // A second workspace in the same folder, so writing the file leaves the data in the window
        // alone.
        Workspace other(folder);
        other.data().ChannelDadas.edit(0).Name = channelName;
        ScriptedMessenger messenger;
        // The file is first created empty, and the path that this returns is the one saved to.
        EXPECT_TRUE(SaveFile(other, folder.write(file, {}), messenger));
        return folder.file(file);
    }

    void open(const QString& path)
    {
        // The choice is set before the command, which opens the file dialog.
        user->chooseFile(path);
        user->trigger("mnuFileOpen");
    }

    const QString saveChanges =
        GetLangText(T(9001, "The data has changed. Do you want to save it?", TextId::Msg));
    const QString confirmNew = GetLangText(T(99112, "Start a new data set? The data now shown will…"));
    const QString fileError = GetLangText(T(99113, "The file could not be read or written."));
};

TEST_F(FileCommands, ASavedFileIsReplacedAfterAQuestionAndComesBackAtTheNextStart)
{
    rename(u"First");
    user->chooseFile(folder.file("mine"));
    user->press(Qt::Key_S, Qt::ControlModifier);
    // "mine" was chosen without an extension, and the save adds it.
    const QString path = folder.file("mine.rdt");
    EXPECT_THAT(user->takeMessages(), ElementsAre("Save File OK"));
    EXPECT_EQ(user->title(), "DMR_K5T[DAD-O5ZOZ2:UHF{400 - 480 MHz} VHF{136 - 174 MHz}][File:" + path + ']');

    rename(u"Second");
    user->answer(Ok);
    user->click("TSaveFile");
    EXPECT_THAT(
        user->takeMessages(),
        ElementsAre("\"mine.rdt\"" + GetLangText(T(99114, " already exists. Do you want to replace it?")),
                    "Save File OK"));
    // This change is refused at the question, so the file still holds "Second", which the next
    // start must show.
    rename(u"Third");
    user->answer(Cancel);
    user->trigger("mnuFileSave");
    user->takeMessages();

    start();
    EXPECT_THAT(user->takeMessages(), IsEmpty());
    EXPECT_EQ(name(), "Second");
    // The title after a start has another beginning than the one after a save, and goes on with a
    // version behind the file.
    EXPECT_TRUE(user->title().startsWith("DODI5V AZA[DAD-O5ZOZ2:"));
    EXPECT_TRUE(user->title().contains(path + "] Ver:"));
}

// Answers Yes to the save question, then either chooses no file or one in a folder that does not
// exist. In both cases the command must stop there: the data stays edited and the window open
// after all eight runs.
TEST_F(FileCommands, ACommandEndsWhenTheSaveThatWasAskedForDidNotHappen)
{
    rename(u"Edited");
    for (const char* command : {"mnuFileNew", "MnuSetInit", "mnuFileOpen", "mnuFileExit"}) {
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(command);
            user->answer(Yes);
            if (fails)
                user->chooseFile(folder.file("no folder/mine.rdt"));
            user->trigger(command);
            // Below the message stands the system's reason.
            const QStringList told = user->takeMessages().mid(1);
            EXPECT_EQ(told.size(), fails ? 1 : 0);
            EXPECT_TRUE(!fails || told.value(0).startsWith(fileError + '\n'));
            // A second file dialog would mean that Open went on to ask for the file to load.
            EXPECT_EQ(user->takeFileDialogs().size(), 1);
        }
    }
    EXPECT_TRUE(user->isOpen());
    EXPECT_EQ(name(), "Edited");
    EXPECT_EQ(workspace->CurFileName(), "new.rdt");
    EXPECT_EQ(lastFile(), "");

    // The same exit with a save that works closes the window and remembers the file.
    user->answer(Yes);
    user->chooseFile(folder.file("mine.rdt"));
    user->trigger("mnuFileExit");
    EXPECT_FALSE(user->isOpen());
    EXPECT_EQ(lastFile(), folder.file("mine.rdt"));
}

TEST_F(FileCommands, CancelAtTheSavePromptKeepsTheData)
{
    rename(u"Edited");
    const std::vector<std::pair<const char*, QStringList>> questions{
        {"mnuFileNew", {saveChanges, confirmNew}},
        {"MnuSetInit", {saveChanges}},
        {"mnuFileOpen", {GetLangText(T(99115, "The data has changed. Save it before opening…"))}},
        {"mnuFileExit", {saveChanges}}};
    // No answer is set up for these questions. New is expected to show both of its questions, the
    // others one, and none may reach a file dialog.
    for (const auto& [command, asked] : questions) {
        user->trigger(command);
        EXPECT_EQ(user->takeMessages(), asked) << command;
    }
    EXPECT_THAT(user->takeFileDialogs(), IsEmpty());
    EXPECT_TRUE(user->isOpen());
    EXPECT_EQ(name(), "Edited");
}

TEST_F(FileCommands, NewInitialiseAndTheStartUseTheTemplate)
{
    // The file at this path is what New, Initialise and a start without a usable last file load.
    dataFile("Init/DE5VUR2_0.rdt", u"Template");
    open(dataFile("mine.rdt", u"Mine"));
    user->takeMessages();
    // The data is unchanged after opening, so New asks just its own question, and Ok confirms it.
    user->answer(Ok);
    user->trigger("mnuFileNew");
    EXPECT_THAT(user->takeMessages(), ElementsAre(confirmNew));
    EXPECT_EQ(name(), "Template");
    EXPECT_TRUE(user->title().contains(":new.rdt]"));

    rename(u"Edited");
    // No drops the edit; Initialise then loads the template without a further question.
    user->answer(No);
    user->trigger("MnuSetInit");
    EXPECT_THAT(user->takeMessages(), ElementsAre(saveChanges));
    EXPECT_EQ(name(), "Template");

    // Seven bytes, too short for the head of a model.
    folder.write("mine.rdt", "damaged");
    // The last file is the one just damaged, so the start reports it and falls back to the
    // template under the name new.rdt.
    start();
    EXPECT_THAT(user->takeMessages(),
                ElementsAre(fileError + '\n' +
                            GetLangText(T(111178, "%1: the file ends inside what begins at byte %2"))
                                .arg(GetLangText(T(12020, "Model Information")))
                                .arg(0)));
    EXPECT_EQ(name(), "Template");
    EXPECT_EQ(workspace->CurFileName(), "new.rdt");
}

TEST_F(FileCommands, OpenRemembersOnlyRdtFilesAndAFailureChangesNothing)
{
    const QString capitals = dataFile("MINE.RDT", u"Mine");
    // The name opened and the name current afterwards. The last extension is replaced, so
    // "v1.2.backup" becomes "v1.2.rdt", while the dot in the folder "a.b" does not count as one.
    const std::vector<std::pair<QString, QString>> names{
        {"MINE.RDT", "MINE.RDT"}, {"v1.2.backup", "v1.2.rdt"}, {"a.b/plain", "a.b/plain.rdt"}};
    for (const auto& [opened, current] : names) {
        open(dataFile(opened, opened));
        EXPECT_THAT(user->takeMessages(), ElementsAre("Load File OK"));
        EXPECT_EQ(name(), opened);
        EXPECT_EQ(workspace->CurFileName(), folder.file(current));
        // Stays at the first file, whose extension counts in capitals too; the other two are
        // opened but not remembered.
        EXPECT_EQ(lastFile(), capitals);
    }

    rename(u"Edited");
    user->answer(No);
    // The letter and the four digits of the version make the 5 bytes named in the message.
    open(folder.write("damaged.rdt", "V" + QByteArray::number(CurrentFileVersion)));
    user->answer(No);
    // The failed open left the data marked as changed, so the question comes again. No file is
    // chosen this time, and nothing more is said.
    user->trigger("mnuFileOpen");
    EXPECT_THAT(
        user->takeMessages(),
        ElementsAre(GetLangText(T(99115, "The data has changed. Save it before opening…")),
                    fileError + '\n' +
                        GetLangText(T(111184, "The file ends after %1 bytes, before the length…")).arg(5),
                    GetLangText(T(99115, "The data has changed. Save it before opening…"))));
    EXPECT_EQ(name(), "Edited");
    EXPECT_EQ(workspace->CurFileName(), folder.file("a.b/plain.rdt"));
    EXPECT_EQ(lastFile(), capitals);
}

} // namespace
} // namespace radio
