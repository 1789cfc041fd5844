#include "support/sample_radio.h"

#include "codec/codec.h"
#include "model/defaults.h"
#include "support/data_builders.h"
#include "support/scripted_messenger.h"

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

void program(SimulatedRadio& radio, DataSet data)
{
    ScriptedMessenger messenger;
    const MemoryImage image =
        SetCommDataByAll(data, {.objects = {.contactList = true}, .messenger = messenger}).value();
    for (auto address = image.marked().next(0); address; address = image.marked().next(*address + BlockSize))
        radio.poke(*address, image.block(*address));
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
    program(radio, sampleConfiguration());
    addFactoryInformation(radio);
    addAprsReports(radio);
}

} // namespace radio::test
