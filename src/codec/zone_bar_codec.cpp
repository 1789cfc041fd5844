#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

constexpr auto zoneBarSlot = [](auto& slot, auto& bar) {
    slot.bytes(0, bar.OnOff, bar.Zone);
    slot.bytes(2, bar.LatiDegree, bar.LatiMinInt, bar.LatiMinMark, bar.LatiKind);
    slot.bytes(6, bar.LongtiDegree, bar.LongtiMinInt, bar.LongtiMinMark, bar.LongtiKind);
    slot.signed32(12, bar.Radius);
};

} // namespace

void SetCommDataByZoneBars(Encoder& out, const DataSet& data)
{
    out.allRecords(memory::ZoneBars, data.ZoneBars, zoneBarSlot);
}

void GetZoneBarsFromCommData(Decoder& in, DataSet& data)
{
    in.allRecords(memory::ZoneBars, data.ZoneBars, zoneBarSlot);
}

} // namespace radio::codec
