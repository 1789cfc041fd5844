/*
 * Carries out the commands that start, open and save a data set, with the questions that protect
 * unsaved changes. promptToSave is the common gate: its three results let each command decide
 * whether Cancel or a failed save stops it. Both ways of saving end in SaveToFile, which updates
 * the remembered file and the caption only after the file was written.
 */
#include "shell/file_commands.h"

#include "codec/codec.h"
#include "datafile/data_file.h"
#include "forms/file_dialogs.h"
#include "forms/load_progress.h"
#include "forms/message_boxes.h"
#include "shell/main_window.h"

#include <QFileInfo>

namespace radio {
namespace {

using Answer = Messenger::Answer;
using Question = Messenger::Question;

constexpr TextId SaveChanges = T(9001, "The data has changed. Do you want to save it?", TextId::Msg);
constexpr TextId SaveChangesBeforeOpen = T(99115, "The data has changed. Save it before opening…");
constexpr TextId ConfirmNew = T(99112, "Start a new data set? The data now shown will…");
constexpr TextId ConfirmReplace =
    T(99114, " already exists. Do you want to replace it?"); // follows the file's name
constexpr TextId DataFiles = T(99116, "Radio data files");
constexpr TextId SiblingFiles = T(99121, "Files of related models");

// Cancelled and NotSaved are kept apart because offerToSave goes on after the first but not after
// the second.
enum class Prompt { GoOn, Cancelled, NotSaved };

Prompt promptToSave(frmMain& window, TextId question)
{
    // Unchanged data needs no question.
    if (!CheckDataChanged(window.workspace()))
        return Prompt::GoOn;
    const Answer answer = MessageBoxes(&window).ask(GetLangText(question), Question::YesNoCancel);
    // NotSaved also covers a user who answers Yes and then refuses to replace the file or cancels
    // the choice of a name.
    if (answer == Answer::Yes)
        return saveUnderItsName(window) ? Prompt::GoOn : Prompt::NotSaved;
    return answer == Answer::No ? Prompt::GoOn : Prompt::Cancelled;
}

bool confirm(frmMain& window, const QString& question)
{
    return MessageBoxes(&window).ask(question, Question::OkCancel) == Answer::Ok;
}

void replaceByNewDataSet(frmMain& window)
{
    MessageBoxes messenger(&window);
    NewFile(window.workspace(), messenger);
}

/// The current file; for a new data set its name in the folder of the last file.
QFileInfo proposedFile(const Workspace& workspace)
{
    // The folder of the last file counts only for a relative name; Qt ignores it when the current
    // name is an absolute path.
    return QFileInfo(QFileInfo(workspace.settings().LastFile()).dir(), workspace.CurFileName());
}

QString withRdtExtension(const QString& path)
{
    const QFileInfo file(path);
    // Only the last suffix is replaced: "club.north.dcf" becomes "club.north.rdt" in the same
    // folder.
    return file.dir().filePath(file.completeBaseName() + ".rdt");
}

bool SaveToFile(frmMain& window, const QString& path)
{
    MessageBoxes messenger(&window);
    if (!SaveFile(window.workspace(), path, messenger))
        return false;
    window.workspace().settings().setLastFile(path);
    window.showSavedCaption();
    return true;
}

} // namespace

void startNewDataSet(frmMain& window)
{
    // Cancel in the first question still leads to the second, where the user can stop. A wanted
    // save that failed ends the command at once.
    if (offerToSave(window) && confirm(window, GetLangText(ConfirmNew)))
        replaceByNewDataSet(window);
}

void initialise(frmMain& window)
{
    // No second question follows here, so Cancel must already stop the command.
    if (mayDiscardData(window))
        replaceByNewDataSet(window);
}

void OpenFile(frmMain& window)
{
    // Only GoOn leads to the file dialog; Cancel and a failed save both leave the data as it is.
    if (promptToSave(window, SaveChangesBeforeOpen) != Prompt::GoOn)
        return;
    Workspace& workspace = window.workspace();
    const std::optional<QString> path =
        askOpenPath(&window, {.types = {{DataFiles, {"rdt"}}, {SiblingFiles, {"dcf"}}},
                              .start = proposedFile(workspace).path()});
    MessageBoxes messenger(&window);
    Frm_ShowProgress progress(&window);
    // The missing path is tested first, so a cancelled dialog never reaches the loader.
    if (!path || !Load_File_Ver(workspace, *path, messenger,
                                {.progress = &progress, .radioRefusals = radioRefusalNotice}))
        return;
    // A file of a related model is not remembered as the last file. The data gets the matching
    // .rdt name instead, so that a later save does not aim at the file it came from.
    if (isRdtPath(*path))
        workspace.settings().setLastFile(*path);
    else
        workspace.setFileName(withRdtExtension(*path));
}

bool saveUnderItsName(frmMain& window)
{
    const QFileInfo file(window.workspace().CurFileName());
    // Without an existing file there is nothing to replace, so the user is asked for a name
    // instead.
    if (window.workspace().IsNewFile() || !file.exists())
        return saveUnderNewName(window);
    // Refusing the replacement gives false, just as a failed write does.
    return confirm(window, u'"' + file.fileName() + u'"' + GetLangText(ConfirmReplace)) &&
           SaveToFile(window, file.filePath());
}

bool saveUnderNewName(frmMain& window)
{
    const std::optional<QString> path = askSavePath(
        &window, {.types = {{DataFiles, {"rdt"}}}, .start = proposedFile(window.workspace()).filePath()});
    return path && SaveToFile(window, *path);
}

bool offerToSave(frmMain& window)
{
    return promptToSave(window, SaveChanges) != Prompt::NotSaved;
}

bool mayDiscardData(frmMain& window)
{
    return promptToSave(window, SaveChanges) == Prompt::GoOn;
}

} // namespace radio
