#include "csv/import_notes.h"

#include "model/field_place.h"

namespace radio::csv {
namespace {

constexpr TextId RowPlace = T(109010, "%1, row %2");
constexpr TextId CellBecomes = T(111104, "%1: %2 becomes %3");

} // namespace

QString rowPlace(CsvListKind kind, int row)
{
    return GetLangText(RowPlace).arg(listCaption(kind).remove(u'&')).arg(row + 1);
}

QString cellPlace(CsvListKind kind, int row, const QString& title)
{
    return joinPlace({rowPlace(kind, row), title});
}

QString shownCell(QStringView cell)
{
    constexpr qsizetype MaxShown = 40;
    return cell.size() <= MaxShown ? cell.toString() : cell.first(MaxShown).toString() + u'…';
}

QString becomes(const QString& place, QStringView cell, const QString& kept)
{
    return GetLangText(CellBecomes).arg(place, shownCell(cell), kept);
}

QString noteParagraph(TextId heading, const QStringList& lines)
{
    if (lines.isEmpty())
        return {};
    return (QStringList(GetLangText(heading)) + namedLines(lines)).join(u'\n');
}

} // namespace radio::csv
