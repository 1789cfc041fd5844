/*
 * Reads CSV files into a staging buffer and puts the result over the live data in one step at the
 * end. An ImportRun takes each file through ImportFromFile() and stage(), which share the buffer,
 * the conflicts and the notes of the run. Only a conflict answered with a stop ends the loop
 * early, and then the live data is not touched. ImportFromFileList() turns a list set into files
 * and goes the same way.
 */
#include "csv/list_import.h"

#include "csv/file_import.h"
#include "csv/import_buffer.h"
#include "csv/import_notes.h"
#include "csv/list_set.h"

#include <QDir>

#include <map>

namespace radio {
namespace {

using namespace csv;
using Outcome = FileImport::Outcome;

constexpr TextId Importing = T(30603, "Importing…");
constexpr TextId NoListKind = T(29239, "%1 is not the number of a list kind.");
constexpr TextId EntriesLeftOut =
    T(29242, "%1: these entries stand beyond the %2 that the list set counts, and…");
constexpr TextId NoListCounted = T(29244, "%1: the list set counts no list, so nothing was imported.");
constexpr TextId FileReplaced = T(29245, "%1: the run reads this list twice, and %2 replaces %3.");

// Serves a single run(): the notes, staged paths and refused files pile up in members that nothing
// clears.
class ImportRun {
public:
    ImportRun(Workspace& workspace, Messenger& messenger, Progress& progress)
        : m_workspace(workspace), m_messenger(messenger), m_progress(progress),
          m_buffer(workspace.data(), workspace.DefaultChannel()), m_conflicts(messenger)
    {
    }

    ImportResult run(const std::vector<ListFile>& files)
    {
        beginProgress(files);
        bool complete = true;
        bool stopped = false;
        // A wrong or unreadable file does not end the loop. If the second of three files is
        // unreadable, the third is still read, and `complete` ends as false although two lists may
        // be imported.
        for (auto file = files.begin(); file != files.end() && !stopped; ++file) {
            const Outcome outcome = ImportFromFile(*file);
            complete &= outcome == Outcome::Staged;
            stopped = outcome == Outcome::Stopped;
        }
        m_progress.end();

        ImportResult result{complete, m_conflicts.ConflictLog()};
        // When no list was staged, the live data is not assigned and no change is announced.
        if (!stopped && !m_buffer.isEmpty()) {
            m_workspace.data() =
                m_buffer.Finish_ImportLists(m_workspace.data(), m_workspace.settings().SameName(), m_notes);
            m_workspace.notifyChanged();
            // The map is sorted by its key, which gives `imported` the order of the kinds rather
            // than that of the files.
            for (const auto& [kind, path] : m_stagedPaths)
                result.imported.push_back({kind, path});
        }
        // Copied only now, because Finish_ImportLists() is given m_notes too.
        result.notes = m_notes;
        result.refused = m_refused;
        return result;
    }

private:
    // Gives the progress one table for each file whose kind has rows. ImportFromFile() calls
    // stage() for just these files, so the tables and the files read stay in step; a kind that is
    // named twice has two tables.
    void beginProgress(const std::vector<ListFile>& files)
    {
        std::vector<int> rows;
        for (const ListFile& file : files) {
            if (const int count = Get_ListMaxCount(file.kind); count > 0)
                rows.push_back(count);
        }
        m_progress.begin(GetLangText(Importing), rows);
    }

    // Checks the kind before stage() sets up a buffer for it, and reports a file that failed. A
    // stopped run is no failure of the file, so it brings no message here and no entry in
    // m_refused.
    Outcome ImportFromFile(const ListFile& file)
    {
        QString cause;
        const bool isKind = Get_ListMaxCount(file.kind) > 0;
        if (!isKind)
            cause = GetLangText(NoListKind).arg(static_cast<int>(file.kind));
        const Outcome outcome = isKind ? stage(file, cause) : Outcome::WrongFile;
        if (outcome == Outcome::WrongFile)
            m_messenger.tellFailure(failureMessage("ImportFromFileError", file), cause);
        if (outcome == Outcome::Unreadable)
            m_messenger.tellFailure(failureMessage("ImportFromFileErrorr", file), cause);
        if (outcome == Outcome::WrongFile || outcome == Outcome::Unreadable)
            m_refused.push_back(file);
        return outcome;
    }

    // Reads one file into the staged lists. They count as imported only after the whole file, and
    // for channels the check of the kept VFOs, has succeeded.
    Outcome stage(const ListFile& file, QString& cause)
    {
        m_buffer.Init_ImportBuffer(file.kind);
        int rowsLeft = Get_ListMaxCount(file.kind);
        const auto nextRow = [&] {
            --rowsLeft;
            m_progress.nextItem();
        };
        FileImport reading(
            file, {m_buffer.staged(), LayoutOptions::of(m_workspace.settings()), m_conflicts, m_messenger});
        Outcome outcome = reading.run(nextRow);
        // A file may have fewer lines than its kind has rows: after 40 calls of nextRow for 250
        // rows, 210 are left, and the table has to be ended by hand.
        if (rowsLeft > 0)
            m_progress.endTable();
        // The check stands last in the condition because it can report conflicts and change staged
        // channels, which makes sense only for a channel file that was read whole.
        if (outcome == Outcome::Staged && file.kind == CsvListKind::Channels &&
            !m_workspace.settings().SameName() && !checkKeptVfoNames())
            outcome = Outcome::Stopped;
        if (outcome == Outcome::Staged) {
            m_buffer.markImported(file.kind);
            m_notes << reading.notes();
            // A list set may name a list twice; the later file replaces the earlier one whole.
            const auto [earlier, isFirst] = m_stagedPaths.try_emplace(file.kind, file.path);
            if (!isFirst) {
                m_notes << GetLangText(FileReplaced)
                               .arg(plainCaption(file.kind), QDir::toNativeSeparators(file.path),
                                    QDir::toNativeSeparators(earlier->second));
                earlier->second = file.path;
            }
        } else {
            // Rows read before the failure must not stay staged. The path goes as well, even that
            // of an earlier file of this kind, so that `imported` does not name a file whose rows
            // are gone.
            m_buffer.Init_ImportBuffer(file.kind);
            m_stagedPaths.erase(file.kind);
        }
        cause = reading.cause();
        return outcome;
    }

    /// A channel file without a row for a VFO keeps it, as its export then writes it after the channels; so
    /// its name repeats one of the file's as it would in that export, and the answer does the same to it.
    /// False stops the run.
    bool checkKeptVfoNames()
    {
        ListData& staged = m_buffer.staged();
        auto& channels = staged.data.ChannelDadas;
        TakenKeys taken;
        channels.forEachUsed([&](int row, const CHData& channel) { taken.insert(channel.Name.text(), row); });
        for (const int row : {VfoARow, VfoBRow}) {
            if (channels.used(row))
                continue;
            // Refers to the live record, which stays as it is until the run ends; a new name
            // therefore goes into a staged copy.
            const CHData& kept = m_workspace.data().ChannelDadas[row];
            const QString name = kept.Name.text();
            // -1 covers both a VFO that is not in use and a name that no staged channel has. If
            // staged row 4 is called "Den" and the kept VFO A is too, `other` is 4.
            const int other = isUsed(kept) ? taken.firstRow(name) : -1;
            if (other < 0)
                continue;
            const Conflicts::Decision decision =
                m_conflicts.report(ConflictType::DuplicateName, CsvListKind::Channels, name, row, other);
            if (decision == Conflicts::Decision::Stop)
                return false;
            // With any other answer that goes on, nothing is staged for the VFO, and it keeps its
            // name.
            if (decision == Conflicts::Decision::MakeUnique) {
                CHData& renamed = channels.edit(row) = kept;
                renamed.Name = taken.GetImportUniqueName(name);
                // The names of what the record refers to come from the live data, because `kept`
                // belongs to it and not to the staged lists.
                staged.refs.channels.edit(row) = namesOf(m_workspace.data(), kept);
            }
            taken.insert(channels.used(row) ? channels[row].Name.text() : name, row);
        }
        return true;
    }

    Workspace& m_workspace;
    Messenger& m_messenger;
    Progress& m_progress;
    ImportBuffer m_buffer;
    Conflicts m_conflicts;
    QStringList m_notes;
    std::map<CsvListKind, QString> m_stagedPaths; // of the file that each staged list was read from
    std::vector<ListFile> m_refused;
};

} // namespace

ImportResult ImportFromFiles(Workspace& workspace, const std::vector<ListFile>& files, Messenger& messenger,
                             Progress& progress)
{
    // No files is a complete import, without any progress shown. A list set that names only the
    // radio IDs ends here, since its one entry is skipped.
    return files.empty() ? ImportResult{.complete = true}
                         : ImportRun(workspace, messenger, progress).run(files);
}

ImportResult ImportFromFileList(Workspace& workspace, const QString& path, Messenger& messenger,
                                Progress& progress)
{
    const ListSet set = readListSet(path);
    if (!set.failure.isEmpty()) {
        messenger.tellFailure("ImportFromFileListError", set.failure);
        return {};
    }
    // The entries that the count leaves out, and a count of none, are well formed and are named.
    const QString shownPath = QDir::toNativeSeparators(path);
    QStringList notes;
    if (set.entries.empty())
        notes << GetLangText(NoListCounted).arg(shownPath);
    if (!set.leftOut.isEmpty()) {
        const QString heading = GetLangText(EntriesLeftOut).arg(shownPath, QString::number(set.count));
        notes << namedParagraph(heading, set.leftOut);
    }
    // `complete` stays false here, unlike for a set whose entries were all skipped as radio IDs.
    if (set.entries.empty())
        return {.notes = notes};
    std::vector<ListFile> files;
    for (const ListFile& entry : set.entries) {
        if (entry.kind != CsvListKind::RadioIDs)
            files.push_back(besideListSet(entry, path));
    }
    ImportResult result = ImportFromFiles(workspace, files, messenger, progress);
    result.notes = notes + result.notes;
    return result;
}

} // namespace radio
