#include "csv/list_set.h"

#include "csv/line_syntax.h"
#include "model/text.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/language.h"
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
        entries.push_back({kind, plainCaption(kind).remove(u' ') + ".CSV"});
    return entries;
}

QByteArray listSetContent(const std::vector<ListFile>& entries)
{
    QString text = QString::number(entries.size()) + "\r\n";
    for (const ListFile& entry : entries)
        text += QString::number(static_cast<int>(entry.kind)) + ",\"" + entry.path + "\"\r\n";
    return ansiCodePage().encode(text);
}

namespace {

constexpr TextId CannotOpen = T(29232, "The file cannot be opened.");
constexpr TextId SemicolonSeparated = T(29229, "The fields are separated by semicolons. Save…");
constexpr TextId IsNoNumber = T(29223, "%1 is not a number");
constexpr TextId DoesNotFit = T(29224, "%1 does not fit this column");
constexpr TextId ItemCause = T(29235, "line %1, item %2: %3");
constexpr TextId EmptyItem = T(29250, "the item is empty");
constexpr TextId EntriesMissing = T(29236, "The file ends after %1 of the %2 entries that it counts.");
constexpr TextId NoCount = T(29237, "The file holds no count of entries.");
constexpr TextId EntryLeftOut = T(29243, "line %1: %2, %3");

/// The items of a list-set file, each with the line on which it stands and its place in that line.
class ListSetItems {
public:
    explicit ListSetItems(const QByteArray& content) : m_content(content), m_items(content) {}

    std::optional<QByteArrayView> next()
    {
        m_itemStart = m_content.size() - m_items.bytesLeft();
        m_itemNumber = m_nextNumber;
        const std::optional<QByteArrayView> item = m_items.next();
        m_nextNumber = m_items.endedLine() ? 1 : m_nextNumber + 1;
        return item;
    }

    /// Skips the empty items that end their lines, which a spreadsheet writes to make a line as wide as the
    /// widest, and the lines without an item.
    void skipEmptyLineEnds()
    {
        ItemReader ahead = m_items;
        for (std::optional<QByteArrayView> item; (item = ahead.next()) && item->isEmpty();) {
            if (ahead.endedLine()) {
                m_items = ahead;
                m_nextNumber = 1;
            }
        }
    }

    /// "line 3, item 1: " and `what`, of the last item.
    QString place(const QString& what) const
    {
        return GetLangText(ItemCause).arg(QString::number(line()), QString::number(m_itemNumber), what);
    }

    /// The line on which the last item stands.
    qint64 line() const { return lineNumberAt(m_content, m_itemStart); }

private:
    const QByteArray& m_content;
    ItemReader m_items;
    qsizetype m_itemStart = 0;
    int m_itemNumber = 1;
    int m_nextNumber = 1;
};

/// A count or a kind. Nothing, and no failure, at the end of the file.
std::optional<int> readNumber(ListSetItems& items, QString& failure)
{
    items.skipEmptyLineEnds();
    const std::optional<QByteArrayView> item = items.next();
    if (!item)
        return std::nullopt;
    const QString text = QString::fromLatin1(*item);
    const std::optional<int> number = toWhole<int>(text);
    if (!number) {
        const QStringView trimmed = TrimToNull(text);
        const QString why = trimmed.isEmpty()
                                ? GetLangText(EmptyItem)
                                : GetLangText(isNumeric(text) ? DoesNotFit : IsNoNumber).arg(trimmed);
        failure = text.contains(u';') ? GetLangText(SemicolonSeparated) : items.place(why);
    }
    return number;
}

/// Why the entries cannot be read; empty when they can.
QString readEntries(ListSetItems& items, const TextDecoding& decoding, ListSet& set)
{
    QString failure;
    const std::optional<int> count = readNumber(items, failure);
    if (!count)
        return failure.isEmpty() ? GetLangText(NoCount) : failure;
    set.count = *count;
    while (std::ssize(set.entries) < *count) {
        const std::optional<int> kind = readNumber(items, failure);
        const std::optional<QByteArrayView> name = kind ? items.next() : std::nullopt;
        if (!name) {
            return failure.isEmpty() ? GetLangText(EntriesMissing).arg(set.entries.size()).arg(*count)
                                     : failure;
        }
        set.entries.push_back({static_cast<CsvListKind>(*kind), decoding.decode(*name)});
    }
    return {};
}

/// Names the entries that follow those that the file counts. What is no entry there is named by its place,
/// and ends the list, since nothing can say where the next entry would begin.
QStringList entriesLeftOut(ListSetItems& items, const TextDecoding& decoding)
{
    QStringList lines;
    for (QString failure;;) {
        const std::optional<int> kind = readNumber(items, failure);
        if (!kind) {
            if (!failure.isEmpty())
                lines << failure;
            return lines;
        }
        const qint64 line = items.line();
        const std::optional<QByteArrayView> name = items.next();
        if (!name) {
            lines << items.place(GetLangText(EmptyItem));
            return lines;
        }
        const auto listKind = static_cast<CsvListKind>(*kind);
        const QString list = Get_ListMaxCount(listKind) > 0 ? plainCaption(listKind) : QString::number(*kind);
        lines << GetLangText(EntryLeftOut).arg(QString::number(line), list, decoding.decode(*name));
    }
}

} // namespace

ListSet readListSet(const QString& path)
{
    std::optional<QByteArray> content = readFile(path);
    if (!content)
        return {{}, GetLangText(CannotOpen)};
    // Like a CSV file, a list set that an editor saved in UTF-8 reads as such, without its mark.
    const TextDecoding decoding = TextDecoding::of(*content);
    ListSetItems items(*content);
    ListSet set;
    set.failure = readEntries(items, decoding, set);
    if (set.failure.isEmpty())
        set.leftOut = entriesLeftOut(items, decoding);
    if (!set.failure.isEmpty()) {
        set.entries.clear();
        // A spreadsheet of a locale with a decimal comma saves with semicolons, and may quote the count.
        const QByteArrayView bytes(*content);
        const auto lineEnd =
            std::ranges::find_if(bytes, [](char byte) { return byte == '\r' || byte == '\n'; });
        if (bytes.first(lineEnd - bytes.begin()).contains(';'))
            set.failure = GetLangText(SemicolonSeparated);
    }
    return set;
}

ListFile besideListSet(const ListFile& entry, const QString& listSetPath)
{
    return {entry.kind, QFileInfo(listSetPath).dir().filePath(QString(entry.path).replace(u'\\', u'/'))};
}

} // namespace radio::csv
