#include "codec_fixture.h"

#include "support/filled_rows.h"

namespace radio::test {
namespace {

using SentLists = Codec;

// A list that a write leaves out, or that a read does not give back, is lost on the way to the radio. Each
// list, and each decode table of the signalling settings, gets one row with every field set, and its first
// VFO row too.
TEST_F(SentLists, AWriteSendsARowOfEachListAndAReadGivesItBack)
{
    RowCheck check({
        {std::nullopt, "Reserve*", "reserved: no format gives these a meaning"},
        {ListKind::Channels, "ScanList_Old", "kept in files only; neither edited nor sent"},
        {ListKind::Channels, "Name", "the radio has no names for its VFOs; a read keeps the data set's",
         true},
        {ListKind::Messages, "Status", "the radio's own state of a message"},
        {ListKind::Messages, "NextIndex", "the radio's chain of messages, made at each write"},
        {ListKind::Messages, "TextSlot", "the radio's chain of messages, made at each write"},
        {ListKind::FMChannels, "Scan", "the radio does not scan its FM VFO", true},
    });
    context.objects.contactList = true;
    const DataSet referenced = referencedRows();
    data = referenced;
    encode();
    const MemoryImage without = std::move(image);
    forEachFilledRow(
        referenced, [&](const auto& list, int row, const QString& place, const DataSet& filledSet) {
            data = filledSet;
            const auto filled = (data.*list.table)[row];
            check.expectFilled(list, row, (referenced.*list.table)[row], filled);
            ASSERT_NO_THROW(encode()) << qPrintable(place) << ": " << qPrintable(messenger.told.join(u' '));
            EXPECT_THAT(messenger.told, testing::IsEmpty()) << qPrintable(place);
            messenger.told.clear();
            EXPECT_FALSE(sendsTheSame(image, without)) << qPrintable(place) << ": a write does not send it";
            const std::optional<DataSet> read = GetAllFromCommData(image, 0, referenced, context);
            ASSERT_TRUE(read) << qPrintable(place) << ": " << qPrintable(messenger.told.join(u' '));
            check.expectSame(list, row, filled, ((*read).*list.table)[row]);
        });
    check.expectEachExceptionNeeded();
}

} // namespace
} // namespace radio::test
