#include "datafile/changes.h"
#include "datafile/file_stream.h"
#include "datafile/hand_built.h"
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
    forEachFilledRow(referenced, [&](const auto& list, int row, const QString& place, const DataSet& data) {
        check.expectFilled(list, row, (referenced.*list.table)[row], (data.*list.table)[row]);
        const datafile::WrittenStream stream = datafile::Set_FileData_Ver(data);
        ASSERT_FALSE(stream.unfit) << qPrintable(place);
        EXPECT_TRUE(stream.changes.empty()) << qPrintable(place) << ": a save changes a value";
        EXPECT_TRUE(stream.bytes != without.bytes) << qPrintable(place) << ": a data file does not keep it";
        EXPECT_FALSE(datafile::isSameData(data, referenced))
            << qPrintable(place) << ": the change test does not see it";
        const datafile::ReadStream read =
            datafile::Get_FileData_Ver(stream.bytes, CurrentFileVersion, referenced);
        ASSERT_TRUE(read.data) << qPrintable(place) << ": the file does not open";
        check.expectSame(list, row, (data.*list.table)[row], ((*read.data).*list.table)[row]);
    });
    check.expectEachExceptionNeeded();
}

// An open that leaves a row of a list as the data set held it before shows a row that the file does not
// hold, and the next save writes it into the file. Each list, and each decode table, gets one row with every
// field set, and the file of the oldest version, which lacks every later section, and one of the current
// version must each open to what an open over a data set without that row gives.
TEST(KeptLists, AFileOpensToTheSameListsWhateverTheDataSetHeldBefore)
{
    const std::vector<FieldException> reserved{
        {std::nullopt, "Reserve*", "reserved: an open keeps them"},
    };
    std::vector<FieldException> keptByTheOldest = reserved;
    keptByTheOldest.push_back({ListKind::PositionZones, "OnOff", "the switch is kept until its version"});
    const DataSet referenced = referencedRows();
    for (const int version : {FirstFileVersion, CurrentFileVersion}) {
        SCOPED_TRACE(QString("version %1: what it gives, then what it keeps").arg(version).toStdString());
        RowCheck check(version == FirstFileVersion ? keptByTheOldest : reserved);
        const QByteArray stream = handBuiltStream(version);
        const std::optional<DataSet> fresh = datafile::Get_FileData_Ver(stream, version, referenced).data;
        ASSERT_TRUE(fresh);
        forEachFilledRow(
            referenced, [&](const auto& list, int row, const QString& place, const DataSet& data) {
                check.expectFilled(list, row, (referenced.*list.table)[row], (data.*list.table)[row]);
                const std::optional<DataSet> read = datafile::Get_FileData_Ver(stream, version, data).data;
                ASSERT_TRUE(read) << qPrintable(place);
                const auto& given = ((*fresh).*list.table)[row];
                const auto& opened = ((*read).*list.table)[row];
                if (version < 1247 &&
                    (list.kind == ListKind::RoamingChannels || list.kind == ListKind::RoamingZones)) {
                    EXPECT_TRUE(opened == (data.*list.table)[row])
                        << qPrintable(place) << ": an earlier file keeps it";
                    return;
                }
                // What an empty row holds besides is never shown, saved or sent.
                if constexpr (requires { isUsed(given); }) {
                    if (!isUsed(given)) {
                        EXPECT_FALSE(isUsed(opened)) << qPrintable(place) << ": the open keeps it";
                        return;
                    }
                }
                check.expectSame(list, row, given, opened);
            });
        check.expectEachExceptionNeeded();
    }
}

} // namespace
} // namespace radio::test
