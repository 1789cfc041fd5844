#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

/// An entry that the radio never wrote holds all ones. Its radius, like any other with the top bit set, which
/// no radius in metres needs, reads as that of a new data set: a data file cannot hold 32 bits of it and
/// would otherwise make it a real radius of 65,535 m, with a warning at every save.
constexpr std::int64_t FirstUnreadRadius = 0x80000000;

constexpr auto zoneBarSlot = [](auto& slot, auto& bar) {
    slot.bytes(0, bar.OnOff, bar.Zone);
    slot.bytes(2, bar.LatiDegree, bar.LatiMinInt, bar.LatiMinMark, bar.LatiKind);
    slot.bytes(6, bar.LongtiDegree, bar.LongtiMinInt, bar.LongtiMinMark, bar.LongtiKind);
    slot.coded(
        12, 4, bar.Radius,
        [](std::int32_t radius) { return std::int64_t{static_cast<std::uint32_t>(radius)}; },
        [](std::int64_t stored) {
            return stored >= FirstUnreadRadius ? ZoneBarsData{}.Radius : static_cast<std::int32_t>(stored);
        });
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
