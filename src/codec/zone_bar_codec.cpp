#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

void radius(SlotWriter& slot, int offset, std::int32_t metres)
{
    slot.signed32(offset, metres);
}

/// An entry that the radio never wrote holds all ones. Its radius, like any other with the top bit set, which
/// is no radius in metres, reads as that of a new data set, 0 m. One above 65,535 m is more than a data file
/// keeps; the save limits it.
void radius(SlotReader& slot, int offset, std::int32_t& metres)
{
    slot.signed32(offset, metres);
    if (metres < 0)
        metres = ZoneBarsData{}.Radius;
}

constexpr auto zoneBarSlot = [](auto& slot, auto& bar) {
    slot.bytes(0, bar.OnOff, bar.Zone, bar.LatiDegree, bar.LatiMinInt, bar.LatiMinMark, bar.LatiKind,
               bar.LongtiDegree, bar.LongtiMinInt, bar.LongtiMinMark, bar.LongtiKind);
    radius(slot, 12, bar.Radius);
};

} // namespace

void SetCommDataByZoneBars(Encoder& out, const DataSet& data)
{
    out.section(node::PositionZoneList);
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
