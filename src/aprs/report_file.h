#pragma once

#include "link/aprs_reports.h"
#include "platform/files.h"

// The APRS information file: the two counts, then both tables in full, whether or not their entries are
// filled.

namespace radio {

WriteResult saveAprsReports(const QString& path, const AprsReports& reports);

/// Nothing for a file that cannot be read, is too short or counts more entries than a table has.
std::optional<AprsReports> loadAprsReports(const QString& path);

} // namespace radio
