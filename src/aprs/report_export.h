#pragma once

#include "aprs/report_grids.h"

namespace radio {

/// The grids one after the other, in the ANSI code page. The stations go under the titles of the messages.
/// A text that a spreadsheet would run as a formula gets an apostrophe in front.
QByteArray reportsAsCsv(const ReportGrids& grids);

} // namespace radio
