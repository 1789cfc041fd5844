/*
 * Measures the memory of a new data set and the time to copy a full one, against a memcpy of as
 * many records.
 */
#include "bench.h"

#include "model/defaults.h"
#include "support/data_builders.h"

#include <cstring>

namespace radio::bench {
namespace {

void measure()
{
    const double before = residentMemory();
    DataSet data = newDataSet();
    reportMemory("A new data set", residentMemory() - before, 8);

    test::fillContactDatabase(data, data.RX_Contacts.size());
    const std::vector<ContactData> records(data.RX_Contacts.size());
    // Both vectors are filled before the timing, so that allocating them does not count.
    std::vector<ContactData> target(records.size());
    const double copyRecords =
        seconds([&] { std::memcpy(target.data(), records.data(), records.size() * sizeof(ContactData)); });
    std::optional<DataSet> copy;
    // A tenth of the memcpy time leaves no room for duplicating every record. From the second run
    // on, emplace() also destroys the copy before.
    reportTime("Copying a data set with 500,000 contacts", seconds([&] { copy.emplace(data); }),
               "memcpy of the records", copyRecords, 0.1);
}

const Group group("model", measure);

} // namespace
} // namespace radio::bench
