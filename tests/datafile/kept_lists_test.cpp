#include "datafile/changes.h"
#include "datafile/file_stream.h"
#include "sibling/file_models.h"
#include "support/filled_rows.h"

#include <gtest/gtest.h>

namespace radio::test {
namespace {

// A list that a save leaves out, or that the change test does not compare, is lost: the first at every save,
// the second when the program closes without asking. Each list, and each decode table of the signalling
// settings, gets one row with every field set, and its first VFO row too.
TEST(KeptLists, ADataFileKeepsARowOfEachListAndTheChangeTestSeesIt)
{
    RowCheck check({
        {std::nullopt, "Reserve*", "reserved: no format gives these a meaning"},
        {ListKind::Channels, "Call_ID_Index", "the contact as the radio last held it, which a read sets"},
        {ListKind::RadioIDs, "CC", "no window shows it and the format has no place for it; a read sets it"},
        {ListKind::Messages, "Status", "the radio's own state of a message"},
        {ListKind::Messages, "NextIndex", "the radio's chain of messages, made at each write"},
        {ListKind::Messages, "TextSlot", "the radio's chain of messages, made at each write"},
        {ListKind::Messages, "SendType",
         "the editor sets it to 0 and a radio read sets it; no file keeps it"},
        {ListKind::Messages, "Number", "the editor sets it to 0 and a radio read sets it; no file keeps it"},
    });
    const DataSet referenced = referencedRows();
    const datafile::WrittenStream without = datafile::Set_FileData_Ver(referenced);
    ASSERT_FALSE(without.unfit);
    forEachFilledList([&](const auto& list) {
        for (const int row : rowsToFill(referenced, list)) {
            const QString place = rowPlace(list, row);
            DataSet data = referenced;
            fillRow(data, list, row);
            check.expectFilled(list, row, (referenced.*list.table)[row], (data.*list.table)[row]);
            const datafile::WrittenStream stream = datafile::Set_FileData_Ver(data);
            ASSERT_FALSE(stream.unfit) << qPrintable(place);
            EXPECT_TRUE(stream.changes.empty()) << qPrintable(place) << ": a save changes a value";
            EXPECT_TRUE(stream.bytes != without.bytes)
                << qPrintable(place) << ": a data file does not keep it";
            EXPECT_FALSE(datafile::isSameData(data, referenced))
                << qPrintable(place) << ": the change test does not see it";
            const datafile::ReadStream read =
                datafile::Get_FileData_Ver(stream.bytes, CurrentFileVersion, referenced);
            ASSERT_TRUE(read.data) << qPrintable(place) << ": the file does not open";
            check.expectSame(list, row, (data.*list.table)[row], ((*read.data).*list.table)[row]);
        }
    });
    check.expectEachExceptionNeeded();
}

} // namespace
} // namespace radio::test
