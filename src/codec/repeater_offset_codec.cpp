#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

double readOffset(std::int64_t stored)
{
    constexpr double MaxOffset = 260;
    const double mhz = static_cast<double>(stored & 0x7FFFFFFF) / UnitsPerMHz;
    return mhz >= MinAutoRepOffset && mhz <= MaxOffset ? mhz : 0;
}

constexpr auto offsetSlot = [](auto& slot, auto& offset) {
    slot.coded(
        0, 4, offset, [](double mhz) { return rounded(mhz * UnitsPerMHz); }, readOffset);
};

} // namespace

void SetCommDataByAutoRepFreqs(Encoder& out, const DataSet& data)
{
    out.allRecords(memory::AutoRepeaterOffsets, data.AutoRepFreqs, offsetSlot);
}

void GetAutoRepFreqsFromCommData(Decoder& in, DataSet& data)
{
    in.allRecords(memory::AutoRepeaterOffsets, data.AutoRepFreqs, offsetSlot);
}

} // namespace radio::codec
