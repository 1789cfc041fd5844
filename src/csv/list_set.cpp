#include "csv/list_set.h"

#include "csv/line_syntax.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/quoted_items.h"

#include <QDir>
#include <QFileInfo>

namespace radio::csv {

std::vector<ListFile> BuildListSetEntries()
{
    std::vector<ListFile> entries;
    entries.reserve(AllCsvListKinds.size());
    for (const CsvListKind kind : AllCsvListKinds)
        entries.push_back({kind, listCaption(kind).remove(u'&').remove(u' ') + ".CSV"});
    return entries;
}

QByteArray listSetContent(const std::vector<ListFile>& entries)
{
    QString text = QString::number(entries.size()) + "\r\n";
    for (const ListFile& entry : entries)
        text += QString::number(static_cast<int>(entry.kind)) + ",\"" + entry.path + "\"\r\n";
    return ansiCodePage().encode(text);
}

std::optional<std::vector<ListFile>> readListSet(const QString& path)
{
    QByteArray content = readFile(path).value_or(QByteArray());
    // Like a CSV file, a list set that an editor saved in UTF-8 reads as such, without its mark.
    const TextDecoding decoding = TextDecoding::of(content);
    ItemReader items(content);
    const auto nextNumber = [&] { return toWhole<int>(QString::fromLatin1(items.next().value_or(""))); };

    const std::optional<int> count = nextNumber();
    if (!count)
        return std::nullopt;
    std::vector<ListFile> entries;
    while (std::ssize(entries) < *count) {
        const std::optional<int> kind = nextNumber();
        const std::optional<QByteArrayView> name = items.next();
        if (!kind || !name)
            return std::nullopt;
        entries.push_back({static_cast<CsvListKind>(*kind), decoding.decode(*name)});
    }
    return entries;
}

ListFile besideListSet(const ListFile& entry, const QString& listSetPath)
{
    return {entry.kind, QFileInfo(listSetPath).dir().filePath(QString(entry.path).replace(u'\\', u'/'))};
}

} // namespace radio::csv
