#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

/// An entry is the frequency in units of 10 kHz, as six decimal digits.
constexpr double FMUnitsPerMHz = 100;
constexpr int FrequencyBytes = 3;

void encodeEntry(SlotWriter& slot, const FMData& entry)
{
    slot.bcdUnits(0, FrequencyBytes, entry.RxFre, FMUnitsPerMHz);
}

/// Any six decimal digits are read. One above 655.35 MHz is more than a data file keeps; the save names it.
void decodeEntry(SlotReader& slot, FMData& entry)
{
    const std::optional<std::int32_t> units = slot.decimal(0, FrequencyBytes);
    entry.Valid = units.has_value();
    if (units)
        entry.RxFre = *units / FMUnitsPerMHz;
}

} // namespace

void SetCommDataByFM(Encoder& out, const DataSet& data)
{
    out.section(node::FmList);
    out.usedRecords(memory::FMBitmap, memory::FMChannels, data.FMDadas, encodeEntry);
    out.bitmap(memory::FMScanBitmap, FMChannelCount,
               [&](int row) { return data.FMDadas.used(row) && data.FMDadas[row].Scan > 0; });
    if (const FMData* vfo = data.FMDadas.used(FMVfoRow)) {
        out.atRow(FMVfoRow);
        out.record(memory::FMVfo, *vfo, encodeEntry);
    }
}

void GetFMFromCommData(Decoder& in, DataSet& data)
{
    int row = 0;
    Region place = memory::FMVfo;
    try {
        in.usedRecords(memory::FMBitmap, memory::FMChannels, data.FMDadas,
                       [&](SlotReader& slot, FMData& channel) {
                           row = in.row();
                           place = memory::FMChannels[row];
                           channel.Scan = in.image.bit(memory::FMScanBitmap, row);
                           decodeEntry(slot, channel);
                       });
        row = FMVfoRow;
        place = memory::FMVfo;
        FMData& vfo = data.FMDadas.edit(FMVfoRow);
        vfo.Scan = 0;
        in.record(memory::FMVfo, vfo, decodeEntry);
    } catch (const BadValue&) {
        throw DecodeFailure{QString("GetFMFromCommData_Error:%1---\r\n").arg(row) + in.dump(place)};
    }
}

} // namespace radio::codec
