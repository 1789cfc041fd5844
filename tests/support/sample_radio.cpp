#include "support/sample_radio.h"

#include "codec/codec.h"
#include "link/block_map.h"
#include "model/defaults.h"
#include "model/list_descriptions.h"
#include "support/data_builders.h"
#include "support/scripted_messenger.h"

#include <stdexcept>

namespace radio::test {
namespace {

DataSet sampleConfiguration()
{
    DataSet data = newDataSet();
    putRadioID(data, 0, "N0CALL", 1234567);
    putContact(data, 0, "Local", 9);
    putContact(data, 1, "Worldwide", 91);
    putContact(data, 2, "Parrot", 9990, PrivateCall);
    putChannel(data, 0, "2m Calling", 145.5, AnalogChannel);
    putChannel(data, 1, "70cm Calling", 433.5, AnalogChannel);
    putChannel(data, 2, "DMR Simplex", 433.45);
    putChannel(data, 3, "DMR Hotspot", 438.8);
    putZone(data, 0, "Analog", {0, 1});
    putZone(data, 1, "Digital", {2, 3});
    putScanList(data, 0, "Calling", {0, 1});
    putGroupList(data, 0, "Talk Groups", {0, 1});
    putMessage(data, 0, "73");
    fillContactDatabase(data, 50);
    return data;
}

constexpr TransferObjects Everything{.contactList = true};

void forEachBlock(const BlockSet& blocks, auto use)
{
    for (auto address = blocks.next(0); address; address = blocks.next(*address + BlockSize))
        use(*address);
}

void program(SimulatedRadio& radio, DataSet data)
{
    ScriptedMessenger messenger;
    const MemoryImage image = SetCommDataByAll(data, {.objects = Everything, .messenger = messenger}).value();
    forEachBlock(image.marked(), [&](Address address) { radio.poke(address, image.block(address)); });
}

/// What a read of the radio gives, fetched in the passes that a read makes.
DataSet readBack(const SimulatedRadio& radio)
{
    MemoryImage image;
    const auto fetch = [&](const BlockSet& blocks) {
        forEachBlock(blocks, [&](Address address) {
            const QByteArray bytes = radio.peek(address, BlockSize);
            image.write(address, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), BlockSize));
        });
    };
    fetch(MarkCommBlocks(Everything));
    fetch(MarkFixedBlocks(image, Everything));
    fetch(MarkRecordBlocks(image, Everything));
    ScriptedMessenger messenger;
    return GetAllFromCommData(image, radio.band, newDataSet(),
                              {.objects = Everything, .messenger = messenger})
        .value();
}

/// The rows of each list that are used in one data set and not in the other, the first ten of a list:
/// "Channels, rows 1, 2".
QStringList rowsUsedInOneOnly(const DataSet& one, const DataSet& other)
{
    constexpr int Named = 10;
    QStringList lists;
    forEachList([&](const auto& list) {
        if constexpr (HasEmptyRows<decltype(list)>) {
            QStringList rows;
            int count = 0;
            for (int row = 0; row < (one.*list.table).size(); ++row) {
                if (!(one.*list.table).used(row) != !(other.*list.table).used(row) && count++ < Named)
                    rows << QString::number(row + 1);
            }
            if (count > Named)
                rows << QString("%1 more").arg(count - Named);
            if (!rows.isEmpty())
                lists << GetLangText(list.title) + (count == 1 ? ", row " : ", rows ") + rows.join(", ");
        }
    });
    return lists;
}

/// The tests that work the program from the keyboard read the samples from the radio and find their rows by
/// their places. A row that a read does not give back, as when a write leaves out its list, or one that it
/// gives besides, as when it takes the erased bytes of a list that was not written for rows, would leave
/// their keys typing into windows that show something else until each wait runs out; so the radio fails at
/// once instead, naming the rows.
void expectTheRowsReadBack(const DataSet& samples, const SimulatedRadio& radio)
{
    const QStringList differing = rowsUsedInOneOnly(samples, readBack(radio));
    if (!differing.isEmpty())
        throw std::runtime_error("A read of the sample radio does not give back the rows in use that it was "
                                 "programmed with: " +
                                 differing.join("; ").toStdString() +
                                 ". A write or a read of the radio leaves them out or takes them for used; "
                                 "SentLists in the codec's tests names the field.");
}

void addFactoryInformation(SimulatedRadio& radio)
{
    radio.poke(0x2FA0000, QByteArray(256, '\0'));
    radio.poke(0x2FA0010, radio.model);
    radio.poke(0x2FA0030, "SIMULATED0000001");
    radio.poke(0x2FA0040, "2024-03-02");
}

void addAprsReports(SimulatedRadio& radio)
{
    const auto heardFromN0call = [](char kind) {
        return QByteArray::fromHex("0000 4e3043414c4c 09 000000 e807 03 02 0e 1e 2d") + kind;
    };
    const QByteArray head = QByteArray::fromHex("00 3e 5a00 e8030000 0000 2f").leftJustified(50, '\0');
    radio.analogReports = {{heardFromN0call(0), head + "00088000360001204903.50N07201.75WOn the road"},
                           {heardFromN0call(2), head + "Hello from the simulated radio"},
                           {heardFromN0call(5), "03021430c220s004g005t077r000p000P000h50b09900"}};
    radio.digitalReports = {{QByteArray::fromHex("0000 01234567 e807 03 02 0e 1f 0a 000000 10270000 2c01"),
                             "     $GPRMC,143110,A,4807.038,N,01131.000,E,022.4,084.4,020324,,"}};
}

} // namespace

void fillWithSamples(SimulatedRadio& radio)
{
    const DataSet samples = sampleConfiguration();
    program(radio, samples);
    expectTheRowsReadBack(samples, radio);
    addFactoryInformation(radio);
    addAprsReports(radio);
}

} // namespace radio::test
