/*
 * Writes the lists of a workspace as CSV files. A ListLayout loads one row at a time, and a
 * LineWriter gathers the lines of the rows in use until they go to the device. ExportToFileList()
 * writes the list-set file first and then passes its entries, moved beside that file, to
 * ExportToFiles().
 */
#include "csv/list_export.h"

#include "csv/list_layout.h"
#include "csv/list_set.h"
#include "platform/files.h"

#include <QIODevice>

namespace radio {
namespace {

using namespace csv;

bool writeList(const Workspace& workspace, CsvListKind kind, QIODevice& file)
{
    // Text goes to the device whenever at least 65536 bytes have gathered, so a long list need not
    // stand in memory whole.
    constexpr qsizetype ChunkSize = 1 << 16;
    ListData lists{workspace.data()};
    Save_ListRefNames(kind, lists.data, lists.refs);
    ListLayout layout(kind, lists, LayoutOptions::of(workspace.settings()));

    LineWriter lines;
    layout.Get_ListHeadLine(lines);
    for (int row = 0, rows = Get_ListMaxCount(kind); row < rows; ++row) {
        layout.load(row);
        if (layout.isRowUsed())
            layout.Get_ListLine(lines);
        if (lines.size() >= ChunkSize && file.write(lines.take()) < 0)
            return false;
    }
    return file.write(lines.take()) >= 0;
}

bool ExportToFile(const Workspace& workspace, const ListFile& file, Messenger& messenger)
{
    const auto write = [&](QIODevice& device) { return writeList(workspace, file.kind, device); };
    // A kind without rows has no file and no system reason.
    const WriteResult result =
        Get_ListMaxCount(file.kind) > 0 ? replaceFileWith(file.path, write) : WriteResult{};
    if (result)
        return true;
    messenger.tellFailure(failureMessage("ExportToFileError", file), result.reason);
    return false;
}

} // namespace

bool ExportToFiles(const Workspace& workspace, const std::vector<ListFile>& files, Messenger& messenger)
{
    bool allWritten = true;
    // `&=` does not short-circuit, so the lists after one that fails are still written.
    for (const ListFile& file : files)
        allWritten &= ExportToFile(workspace, file, messenger);
    return allWritten;
}

bool ExportToFileList(const Workspace& workspace, const QString& path, Messenger& messenger)
{
    std::vector<ListFile> entries = BuildListSetEntries();
    // When the set cannot be written, no list is written either.
    if (const WriteResult result = replaceFile(path, listSetContent(entries)); !result) {
        messenger.tellFailure("ExportToFileListError", result.reason);
        return false;
    }
    for (ListFile& entry : entries)
        entry = besideListSet(entry, path);
    return ExportToFiles(workspace, entries, messenger);
}

} // namespace radio
