#include "csv/import_notes.h"

#include "model/field_place.h"

namespace radio::csv {
namespace {

constexpr TextId RowPlace = T(109010, "%1, row %2");
constexpr TextId CellBecomes = T(111104, "%1: %2 becomes %3");

constexpr qsizetype MaxShown = 40;

/// A note has a line for each cell.
QString onOneLine(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(u'\r', u' ')
        .replace(u'\n', u' ');
}

} // namespace

QString rowPlace(CsvListKind kind, int row)
{
    return GetLangText(RowPlace).arg(plainCaption(kind)).arg(row + 1);
}

QString cellPlace(CsvListKind kind, int row, const QString& title)
{
    return joinPlace({rowPlace(kind, row), title});
}

QString shownCell(QStringView cell)
{
    return onOneLine(cell.size() <= MaxShown ? cell.toString() : cell.first(MaxShown).toString() + u'…');
}

/// Of a long text that a field kept, its end shows where the field cut the cell.
QString becomes(const QString& place, QStringView cell, const QString& kept)
{
    const QString shownKept = kept.size() <= MaxShown ? kept : u'…' + kept.last(MaxShown);
    return GetLangText(CellBecomes).arg(place, shownCell(cell), onOneLine(shownKept));
}

QString noteParagraph(TextId heading, const QStringList& lines)
{
    return noteParagraph(GetLangText(heading), lines);
}

QString noteParagraph(const QString& heading, const QStringList& lines)
{
    if (lines.isEmpty())
        return {};
    return (QStringList(heading) + namedLines(lines)).join(u'\n');
}

} // namespace radio::csv
