#pragma once

#include "link/aprs_reports.h"

#include <QStringList>

#include <array>

// Received APRS reports as the texts that are shown and exported.

namespace radio {

/// Every row starts with its number. A grid without reports has one row that is otherwise empty.
struct ReportGrid {
    QStringList titles;
    QList<QStringList> rows;
};

enum ReportGridIndex { MessageGrid, StationGrid, WeatherGrid, ReportGridCount };

using ReportGrids = std::array<ReportGrid, ReportGridCount>;

enum class Units { Imperial, Metric };

/// A value that does not convert leaves its cell empty.
ReportGrids reportGrids(const AprsReports& reports, Units units);

} // namespace radio
