#include "aprs/report_export.h"

#include "platform/code_page.h"

#include <QRegularExpression>

namespace radio {
namespace {

/// Anyone with a transmitter chooses the texts, and quotes do not keep a spreadsheet from running a formula,
/// which can fetch an address or start a program. A value with a sign, such as "-12 m", can do neither.
bool readsAsFormula(const QString& cell)
{
    static const QRegularExpression formulaStart(R"(\A\s*[-+=@])");
    static const QRegularExpression signedValue(R"(\A *[-+][-0-9. ]+[A-Za-z/%°℃]*\z)");
    return cell.contains(formulaStart) && !cell.contains(signedValue);
}

QString csvLine(QStringList cells)
{
    for (QString& cell : cells) {
        if (readsAsFormula(cell))
            cell.prepend(u'\'');
    }
    const auto isSpecial = [](QChar character) { return QStringView(u",\"\r\n").contains(character); };
    const bool lastIsBare = std::ranges::none_of(std::as_const(cells.last()), isSpecial);
    for (qsizetype i = 0; i < cells.size() - lastIsBare; ++i)
        cells[i] = u'"' + cells[i].replace(u'"', "\"\"") + u'"';
    return cells.join(u',') + "\r\n";
}

} // namespace

QByteArray reportsAsCsv(const ReportGrids& grids)
{
    QString text;
    for (int index = 0; index < ReportGridCount; ++index) {
        if (index != StationGrid)
            text += csvLine(grids[index].titles);
        for (const QStringList& row : grids[index].rows)
            text += csvLine(row);
    }
    return ansiCodePage().encode(text);
}

} // namespace radio
