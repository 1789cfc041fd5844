#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

void radius(SlotWriter& slot, int offset, std::int32_t metres)
{
    slot.signed32(offset, metres);
}

/// An entry that the radio never wrote holds all ones. Its radius, like any other with the top bit set, which
/// no radius in metres needs, reads as that of a new data set, not as a radius of 65,535 m. A data file keeps
/// a radius in 16 bits, so a larger one fails the read.
void radius(SlotReader& slot, int offset, std::int32_t& metres)
{
    constexpr std::int32_t LargestKept = 0xFFFF;
    slot.signed32(offset, metres);
    if (metres < 0)
        metres = ZoneBarsData{}.Radius;
    require(metres <= LargestKept);
}

constexpr auto zoneBarSlot = [](auto& slot, auto& bar) {
    slot.bytes(0, bar.OnOff, bar.Zone);
    slot.bytes(2, bar.LatiDegree, bar.LatiMinInt, bar.LatiMinMark, bar.LatiKind);
    slot.bytes(6, bar.LongtiDegree, bar.LongtiMinInt, bar.LongtiMinMark, bar.LongtiKind);
    radius(slot, 12, bar.Radius);
};

} // namespace

void SetCommDataByZoneBars(Encoder& out, const DataSet& data)
{
    out.allRecords(memory::ZoneBars, data.ZoneBars, zoneBarSlot);
}

void GetZoneBarsFromCommData(Decoder& in, DataSet& data)
{
    try {
        in.allRecords(memory::ZoneBars, data.ZoneBars, zoneBarSlot);
    } catch (const BadValue&) {
        throw DecodeFailure{QString("GetZoneBarsFromCommData_Error:%1---").arg(in.row()) +
                            in.dump(memory::ZoneBars[in.row()])};
    }
}

} // namespace radio::codec
