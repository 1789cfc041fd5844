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

} // namespace

bool ExportToFile(const Workspace& workspace, const ListFile& file, Messenger& messenger)
{
    const auto write = [&](QIODevice& device) { return writeList(workspace, file.kind, device); };
    if (Get_ListMaxCount(file.kind) > 0 && replaceFileWith(file.path, write))
        return true;
    messenger.tell(failureMessage("ExportToFileError", file), Messenger::Severity::Error);
    return false;
}

bool ExportToFileList(const Workspace& workspace, const QString& path, Messenger& messenger)
{
    const std::vector<ListFile> entries = BuildListSetEntries();
    if (!replaceFile(path, listSetContent(entries))) {
        messenger.tell("ExportToFileListError", Messenger::Severity::Error);
        return false;
    }
    bool allWritten = true;
    for (const ListFile& entry : entries)
        allWritten &= ExportToFile(workspace, besideListSet(entry, path), messenger);
    return allWritten;
}

} // namespace radio
