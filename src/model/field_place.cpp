/*
 * Puts the place of a value into words for a message, and cuts long runs of such lines to a few
 * and a count of the rest. describe() gathers the translated parts, rowPlace() adds the row, and
 * joinPlace() joins them with the pattern of the language. The overloads that take a count expect
 * lines already cut, and those without one cut the lines first and pass on the full number.
 */
#include "model/field_place.h"

#include "model/list_rows.h"

namespace radio {
namespace {

constexpr TextId RowPlace = T(109010, "%1, row %2");
constexpr TextId MoreValues = T(111105, "… and %1 more.");
constexpr TextId PlaceParts = T(109012, "%1, %2");
constexpr TextId PlaceValue = T(109013, "%1: %2");

/// "Channels, row 3", or "Channels, VFO A" for a row that its grid names.
QString rowPlace(const FieldPlace& place, const QString& list)
{
    const QString number = QString::number(place.row + 1);
    // The plain number stands until a list with this title gives a name, so an unknown list still
    // reads as "row 3" for row 2.
    QString name = number;
    forEachList([&](const auto& described) {
        if (place.list == described.title)
            name = GetRowName(described.kind, place.row);
    });
    if (name != number)
        return joinPlace({list, name});
    return GetLangText(RowPlace).arg(list, number);
}

} // namespace

QString joinPlace(const QStringList& parts)
{
    if (parts.isEmpty())
        return {};
    const QString pattern = GetLangText(PlaceParts);
    QString joined = parts.first();
    // Both texts go in with one arg() call, so a "%1" inside a name is not taken for a
    // placeholder.
    for (const QString& part : parts.sliced(1))
        joined = pattern.arg(joined, part);
    return joined;
}

QString withValue(const QString& place, const QString& value)
{
    return GetLangText(PlaceValue).arg(place, value);
}

QString moreValues(qsizetype beyond)
{
    return GetLangText(MoreValues).arg(beyond);
}

QStringList namedLines(QStringList named, qsizetype count)
{
    // With 10 lines named of 12, the last line counts 2 more.
    if (count > named.size())
        named << moreValues(count - named.size());
    return named;
}

QStringList namedLines(const QStringList& lines)
{
    return namedLines(lines.first(std::min<qsizetype>(lines.size(), NamedValues)), lines.size());
}

QString namedParagraph(const QString& heading, const QStringList& named, qsizetype count)
{
    if (count == 0)
        return {};
    return (QStringList(heading) + namedLines(named, count)).join(u'\n');
}

QString namedParagraph(const QString& heading, const QStringList& lines)
{
    return namedParagraph(heading, lines.first(std::min<qsizetype>(lines.size(), NamedValues)), lines.size());
}

QString describe(const FieldPlace& place)
{
    QStringList within;
    for (const std::optional<TextId>& name : {place.list, place.group}) {
        if (name)
            within << GetLangText(*name);
    }
    QString list = joinPlace(within);
    // The group is already in `list` here, so it comes before the row, while rowPlace() finds the
    // row's name by place.list.
    if (place.row >= 0)
        list = rowPlace(place, list);
    QStringList parts{list};
    if (place.field)
        parts << (place.element >= 0 ? QString("%1 %2").arg(GetLangText(*place.field)).arg(place.element + 1)
                                     : GetLangText(*place.field));
    return joinPlace(parts);
}

FieldPlace withCaption(FieldPlace place, const std::optional<FieldCaption>& caption)
{
    // Without a caption the place stays as it came; with one, its group and element replace the
    // old ones even when they are unset.
    if (caption) {
        place.field = caption->text;
        place.group = caption->group;
        place.element = caption->element;
    }
    return place;
}

} // namespace radio
