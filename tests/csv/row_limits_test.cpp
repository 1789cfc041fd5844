#include "csv/list_layout.h"

#include <gtest/gtest.h>

namespace radio::test {
namespace {

using enum CsvListKind;

/// The last rows of a kind's table that its file has no line for.
int rowsWithoutALine(CsvListKind kind)
{
    // The FM VFO, the table's last row, is no channel of the list.
    return kind == FMChannels ? 1 : 0;
}

// A row limit below the rows of its table leaves the last rows out of every export and refuses their No. on
// import; one above them reads beyond the table. Each kind's limit is held to every table that its columns
// read, and a kind that reads no table, a settings record, has one row.
TEST(CsvRowLimits, EachKindHasTheRowsOfItsTables)
{
    for (const CsvListKind kind : AllCsvListKinds) {
        csv::ListData lists;
        const csv::ListLayout layout(kind, lists, {});
        const int limit = Get_ListMaxCount(kind);
        if (layout.tableRows().empty()) {
            EXPECT_EQ(limit, 1) << "kind " << int(kind) << ", which reads no table";
        }
        for (const int rows : layout.tableRows())
            EXPECT_EQ(limit, rows - rowsWithoutALine(kind))
                << "kind " << int(kind) << " (" << qPrintable(plainCaption(kind)) << "): its limit is "
                << limit << ", its table has " << rows << " rows";
    }
}

} // namespace
} // namespace radio::test
