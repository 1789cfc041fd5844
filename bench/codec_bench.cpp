/*
 * Measures the memory of an encoded configuration, then the time to encode and decode one with a
 * large contact list, against sqlite3 importing the same contacts. Decoding reads the image that
 * the last encoding run left, so it has to come second.
 */
#include "bench.h"

#include "codec/codec.h"
#include "model/defaults.h"
#include "support/data_builders.h"
#include "support/scripted_messenger.h"

namespace radio::bench {
namespace {

void measure()
{
    test::ScriptedMessenger messenger;
    CodecContext context{.messenger = messenger};
    DataSet data = test::fullDataSet();
    // Read after the data set is built, so that the difference does not include it.
    const double before = residentMemory();
    MemoryImage image = SetCommDataByAll(data, context).value();
    reportMemory("The image of a full configuration", residentMemory() - before, 8);

    context.objects.contactList = true;
    test::fillContactDatabase(data, 300000);
    const double import = sqliteImportSeconds(data);
    reportTime("Arranging, sorting and encoding 310,000 contacts",
               seconds([&] { image = SetCommDataByAll(data, context).value(); }), "sqlite3 import", import,
               1);
    reportTime("Decoding 310,000 contacts",
               seconds([&] { data = GetAllFromCommData(image, 0, newDataSet(), context).value(); }),
               "sqlite3 import", import, 1);
}

const Group group("codec", measure);

} // namespace
} // namespace radio::bench
