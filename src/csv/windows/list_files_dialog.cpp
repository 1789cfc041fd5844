/*
 * Runs CSV import and export from one dialog class, whose purpose is fixed at construction and
 * picks the wording, the file prompts and the run functions. Each list kind has a button and a
 * path box. store() gathers the filled boxes into one run, while runListSet() asks for a single
 * list set file and starts its run directly. Both end in runImport() or runExport(), which block
 * the buttons and reject() during the work and then report the outcome.
 */
#include "csv/windows/list_files_dialog.h"

#include "csv/list_export.h"
#include "csv/windows/conflict_report.h"
#include "forms/access_keys.h"
#include "forms/file_dialogs.h"
#include "forms/load_progress.h"
#include "forms/quick_help.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <span>

namespace radio {
namespace {

using enum CsvListKind;

// `name` serves both as the dialog's name and as its help page; `runName` becomes the object name
// of the OK button.
struct Wording {
    const char* name;
    const char* runName;
    TextId title;
    TextId listSet;
    TextId run;
    TextId hint;
};

constexpr Wording ImportWording{
    "Frm_Import",           "Command_Import",
    T(29100, "Import CSV"), T(29101, "Import All Lists from a List Set"),
    T(29102, "Import"),     T(104000, "Or choose a file for each list to import. An…")};
constexpr Wording ExportWording{
    "Frm_Export",           "Command_Export",
    T(29130, "Export CSV"), T(29131, "Export All Lists as a List Set"),
    T(29132, "Export"),     T(104001, "Or choose a file for each list to export.")};

constexpr TextId Close = T(29103, "Close");
constexpr TextId ListSetFiles = T(29104, "List Set");
constexpr TextId AskShowConflicts = T(99011, "The import found repeated names or IDs. Show…");
constexpr TextId AskReplace = T(99120, "This file already exists. Replace it?");

constexpr TextId ListsImported = T(29271, "These lists were imported: %1.");
constexpr TextId FilesRefused = T(29272, "These files were refused, and their lists are as they were:");
constexpr TextId ListAndNext = T(29273, "%1, %2");
constexpr TextId ListAndFile = T(29274, "%1: %2");

constexpr int PathWidth = 280;
constexpr int CaptionMargin = 12;

// The buttons stand in two columns, which may differ in length.
constexpr std::array LeftColumn{Channels,      RadioIDs,        Zones,       ScanLists,  AddressBook,
                                Contacts,      ContactDatabase, Messages,    FMChannels, GroupLists,
                                FiveToneCodes, PositionZones,   TwoToneCodes};
constexpr std::array RightColumn{
    DtmfCodes, QuickCalls,   StatusTexts,     HotKeys, FiveToneDecodes, TwoToneDecodes,  DtmfDecodes,
    Aprs,      RoamingZones, RoamingChannels, AESKeys, ARC4Keys,        OptionalSettings};
constexpr std::array<std::span<const CsvListKind>, 2> Columns{LeftColumn, RightColumn};

// Counts over both columns, so a kind that stands once in each gives 2, just like one entered
// twice in the same column.
constexpr int buttonsOf(CsvListKind kind)
{
    int buttons = 0;
    for (const std::span<const CsvListKind> column : Columns)
        buttons += static_cast<int>(std::ranges::count(column, kind));
    return buttons;
}

/// Each kind has a box for its file, which the dialog reads at OK. This is instantiated for each kind, so
/// that the compiler's message names a kind that fails.
template <CsvListKind Kind>
constexpr bool hasOneButton()
{
    static_assert(buttonsOf(Kind) > 0, "a CSV list kind has its button in LeftColumn or RightColumn");
    // A second button would replace the first one's entry in m_boxes, and the first box would then
    // stay empty whatever file is chosen.
    static_assert(buttonsOf(Kind) < 2, "a CSV list kind has one button only");
    return true;
}

static_assert(holdsForEveryKind([]<CsvListKind Kind> { return hasOneButton<Kind>(); }));

/// Whether the kind of every button lies below CsvListKindCount, which counts the kinds.
constexpr bool countsEveryButton()
{
    // The kind is the index into m_boxes, which has CsvListKindCount entries, so a kind at or
    // above that count would lie outside the array.
    const auto counted = [](CsvListKind kind) { return static_cast<int>(kind) < CsvListKindCount; };
    return std::ranges::all_of(
        Columns, [&](std::span<const CsvListKind> column) { return std::ranges::all_of(column, counted); });
}
static_assert(countsEveryButton(), "a button's CSV list kind lies below CsvListKindCount");

const Wording& wording(bool imports)
{
    return imports ? ImportWording : ExportWording;
}

FileType csvFiles(CsvListKind kind)
{
    return {plainCaption(kind), {"CSV"}};
}

// Takes two passes, since the widest button must be known before a width is fixed. With size hints
// of 80 and 120, both buttons become 132 wide.
void equaliseButtons(const QWidget& parent)
{
    const QList<QPushButton*> buttons = parent.findChildren<QPushButton*>();
    int width = 0;
    for (const QPushButton* button : buttons)
        width = std::max(width, button->sizeHint().width());
    for (QPushButton* button : buttons)
        button->setFixedWidth(width + CaptionMargin);
}

/// The list of a file, or the number that a list set gave for one that is no list.
QString listOf(const ListFile& file)
{
    return Get_ListMaxCount(file.kind) > 0 ? plainCaption(file.kind) : QString::number(int(file.kind));
}

/// What a run that imported some lists and refused other files closes with: which are which.
QStringList partlyImported(const ImportResult& result)
{
    QString lists;
    // Joins the names pairwise through the text pattern: A, B and C become first "A, B" and then
    // "A, B, C".
    for (const ListFile& file : result.imported)
        lists = lists.isEmpty() ? listOf(file) : GetLangText(ListAndNext).arg(lists, listOf(file));
    QStringList refused(GetLangText(FilesRefused));
    // arg() with two arguments fills both places in one pass, so a path that itself contains "%1"
    // stays as it is.
    for (const ListFile& file : result.refused)
        refused << GetLangText(ListAndFile).arg(listOf(file), QDir::toNativeSeparators(file.path));
    return {GetLangText(ListsImported).arg(lists), refused.join(u'\n')};
}

} // namespace

// The base class is built before the members, so its arguments come from `purpose`: m_imports has
// no value yet at that point.
ListFilesDialog::ListFilesDialog(Workspace& workspace, Purpose purpose, QWidget* parent)
    : FormDialog(wording(purpose == Purpose::Import).name, wording(purpose == Purpose::Import).title, parent),
      m_workspace(workspace), m_imports(purpose == Purpose::Import)
{
    const Wording& words = wording(m_imports);
    setHelpPage(words.name);
    body().button(words.listSet, "Command_List", [this] { runListSet(); });
    body().note(words.hint);
    Section& columns = body().row();
    for (const std::span<const CsvListKind> kinds : Columns) {
        Section& table = columns.table(2);
        for (const CsvListKind kind : kinds)
            addList(table, kind);
        columns.widget()->layout()->setAlignment(table.widget(), Qt::AlignTop); // a shorter column
    }
    okButton()->setObjectName(words.runName);
    okButton()->setText(GetLangText(words.run));
    cancelButton()->setObjectName("Command_Close");
    cancelButton()->setText(GetLangText(Close));
    // The names of the lists also name files, so they get their keys here.
    giveAccessKeys(*this, findChildren<QAbstractButton*>(QRegularExpression("^Command(In\\d+|_List)$")));
    // Comes after the access keys, because they may change the captions from which the widths are
    // measured.
    equaliseButtons(*columns.widget());
}

// Disabled buttons do not stop the Escape key, which a QDialog turns into reject(), so the run is
// guarded here as well.
void ListFilesDialog::reject()
{
    if (!m_running)
        FormDialog::reject();
}

// The kind's number ties the parts together: kind 5 gets the button "CommandIn5" and the box
// "Text_File5". The constructor finds the buttons for their access keys by this name pattern, so a
// change of the prefix must be made there too.
void ListFilesDialog::addList(Section& table, CsvListKind kind)
{
    const QString number = QString::number(static_cast<int>(kind));
    const QString key = "CommandIn" + number;
    table.button(listCaption(kind), key,
                 [this, kind] { m_imports ? chooseImportFile(kind) : chooseExportFile(kind); });
    // box() dereferences this entry, and store() asks for the box of each kind, so the entry must
    // be set for all of them before the dialog is used.
    auto* path = m_boxes[static_cast<int>(kind)] = new QLineEdit;
    // A path enters through setPath() and not by typing, so an export path has been through the
    // question in chooseExportFile().
    path->setReadOnly(true);
    path->setAlignment(Qt::AlignCenter);
    path->setFocusPolicy(Qt::ClickFocus);
    path->setMinimumWidth(PathWidth);
    table.custom(listCaption(kind), "Text_File" + number, path);
    setHelpKey(path, key); // the box shows the tip of its button
}

void ListFilesDialog::chooseImportFile(CsvListKind kind)
{
    FileRequest request{.types = {csvFiles(kind)}, .start = box(kind).text()};
    if (kind == Contacts || kind == ContactDatabase)
        request.types.push_back({"Down Contact List", {"cgi"}});
    // A cancelled prompt leaves the path that was chosen before.
    if (const std::optional<QString> path = askOpenPath(this, request))
        setPath(kind, *path);
}

void ListFilesDialog::chooseExportFile(CsvListKind kind)
{
    // The prompt's own question about replacing is switched off, because the dialog asks it below
    // in its own words.
    const std::optional<QString> path =
        askSavePath(this, {.types = {csvFiles(kind)}, .start = box(kind).text(), .asksToReplace = false});
    if (!path)
        return;
    // Answering No empties the box, even of a path chosen earlier, so the list is left out of the
    // run. Cancelling the prompt, in contrast, returns above and keeps the earlier path.
    const bool mayWrite = !QFileInfo::exists(*path) || agrees(*path + "\r\n" + GetLangText(AskReplace));
    setPath(kind, mayWrite ? *path : QString());
}

void ListFilesDialog::setPath(CsvListKind kind, const QString& path)
{
    box(kind).setText(path);
    box(kind).setToolTip(path);
}

// Takes the files in the order of AllCsvListKinds, not in the order in which they were chosen.
// With no box filled, the run still starts, with an empty vector.
bool ListFilesDialog::store()
{
    std::vector<ListFile> files;
    for (const CsvListKind kind : AllCsvListKinds) {
        if (!box(kind).text().isEmpty())
            files.push_back({kind, box(kind).text()});
    }
    if (m_imports)
        return runImport(
            [&](Progress& progress) { return ImportFromFiles(m_workspace, files, messenger(), progress); });
    return runExport([&] { return ExportToFiles(m_workspace, files, messenger()); });
}

void ListFilesDialog::runListSet()
{
    const FileRequest request{.types = {{ListSetFiles, {"LST"}}}, .asksToReplace = false};
    const std::optional<QString> path = m_imports ? askOpenPath(this, request) : askSavePath(this, request);
    // The button's caption doubles as the question. A cancelled prompt or a No ends the command
    // before a run starts.
    if (!path || !agrees(GetLangText(wording(m_imports).listSet)))
        return;
    const auto importSet = [&](Progress& progress) {
        return ImportFromFileList(m_workspace, *path, messenger(), progress);
    };
    const auto exportSet = [&] { return ExportToFileList(m_workspace, *path, messenger()); };
    // This command does not go through the OK button, so it closes the dialog itself. After a run
    // that was not complete, the dialog stays open for another try.
    if (m_imports ? runImport(importSet) : runExport(exportSet))
        done(Accepted);
}

bool ListFilesDialog::runImport(const std::function<ImportResult(Progress&)>& run)
{
    // Blocks the buttons before the progress window is made: setRunning() searches child windows
    // too, and would otherwise disable a button in that window.
    setRunning(true);
    Frm_ShowProgress progress(this);
    const ImportResult result = run(progress);
    setRunning(false);
    // Nothing is lost without a word: what the files could not bring stands below the closing message.
    // A run that refused a file and imported others says which lists came in, after the refusal.
    const bool partly = !result.complete && !result.imported.empty();
    // A run that is not complete, brought in no list and left no notes adds no message here.
    if (result.complete || partly || !result.notes.isEmpty()) {
        const QStringList closing = result.complete ? QStringList("Import Complete!")
                                    : partly        ? partlyImported(result)
                                                    : QStringList();
        // The closing text and the notes become paragraphs: a complete run with two notes shows
        // three, as a warning. Information is left for a complete run without notes.
        messenger().tell((closing + result.notes).join("\n\n"), result.notes.isEmpty() && !partly
                                                                    ? Messenger::Severity::Information
                                                                    : Messenger::Severity::Warning);
    }
    // Offered whether or not the run was complete, since the lists that did come in may hold
    // conflicts.
    if (!result.ConflictLog.isEmpty() && agrees(GetLangText(AskShowConflicts)))
        Frm_Conflict(result.ConflictLog, this).exec();
    // A partly successful import counts as false here, so the dialog stays open with its paths.
    return result.complete;
}

// Adds a message on success only; a failed run has been given messenger() by the callers'
// functions to speak for itself.
bool ListFilesDialog::runExport(const std::function<bool()>& run)
{
    setRunning(true);
    const bool complete = run();
    setRunning(false);
    if (complete)
        messenger().tell("Export Complete!", Messenger::Severity::Information);
    return complete;
}

// m_running guards reject(), and the loop covers the buttons. Switching back enables all push
// buttons alike, so one that was disabled for another reason would come back enabled.
void ListFilesDialog::setRunning(bool running)
{
    m_running = running;
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setEnabled(!running);
}

bool ListFilesDialog::agrees(const QString& question)
{
    return messenger().ask(question, Messenger::Question::YesNo) == Messenger::Answer::Yes;
}

} // namespace radio
