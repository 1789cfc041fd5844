/*
 * Shows the conflict log of an import as a read-only table in a dialog of its own, with one
 * centred row for an entry.
 */
#include "csv/windows/conflict_report.h"

#include <QHeaderView>
#include <QTableWidget>

namespace radio {
namespace {

constexpr TextId ReportTitle = T(29210, "Import Conflicts");
constexpr TextId ColumnTitle = T(29211, "Repeated names and IDs");
constexpr QSize ReportSize{640, 440};

} // namespace

Frm_Conflict::Frm_Conflict(const QStringList& conflictLog, QWidget* parent)
    : FormDialog("Frm_Conflict", ReportTitle, parent, Buttons::Close)
{
    setHelpPage("Frm_Conflict");
    auto* grid = new QTableWidget(conflictLog.size(), 1);
    grid->setAccessibleName(GetLangText(ColumnTitle));
    grid->setHorizontalHeaderLabels({GetLangText(ColumnTitle)});
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then moves on to the next control instead of stepping through the cells.
    grid->setTabKeyNavigation(false);
    grid->setMinimumSize(ReportSize);
    for (int row = 0; row < conflictLog.size(); ++row) {
        // The table owns the item from here on. An empty log gives no rows, so the header stands
        // alone.
        grid->setItem(row, 0, new QTableWidgetItem(conflictLog[row]));
        grid->item(row, 0)->setTextAlignment(Qt::AlignCenter);
    }
    body().custom({}, "Conflicts", grid);
}

} // namespace radio
