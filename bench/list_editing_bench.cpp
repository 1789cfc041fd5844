/*
 * Times inserting a channel into a full data set against a single pass over the references to
 * channels.
 */
#include "bench.h"

#include "model/list_editing.h"
#include "model/references.h"
#include "support/data_builders.h"

namespace radio::bench {
namespace {

void measure()
{
    const DataSet full = test::fullDataSet();
    // Every run works on a fresh copy, so no insert sees the result of another. The copying counts
    // in both figures alike.
    const auto onACopy = [&](auto work) {
        return seconds(
            [&] {
                DataSet data = full;
                work(data);
            },
            20);
    };
    // Beside its one pass, an insert moves 4,000 records and deletes the last one.
    reportTime("Inserting a channel among 4,000, with 250 full zones",
               onACopy([](DataSet& data) { ListClipboard().List_Insert(data, ListKind::Channels, 0); }),
               "one pass over the references", onACopy([](DataSet& data) {
                   // Maps each row to itself, so the pass changes no reference.
                   remapReferences(data, Target::Channels, [](int row) { return row; });
               }),
               2);
}

const Group group("list-editing", measure);

} // namespace
} // namespace radio::bench
