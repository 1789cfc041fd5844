#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

/// An offset outside its range is none. A data file keeps 24 bits of 10 Hz, so a larger one in the range
/// fails the read.
double readOffset(std::int64_t stored)
{
    constexpr double MaxOffset = 260;
    constexpr std::int64_t LargestKept = 0xFFFFFF;
    const std::int64_t units = stored & 0x7FFFFFFF;
    const double mhz = static_cast<double>(units) / UnitsPerMHz;
    if (mhz < MinAutoRepOffset || mhz > MaxOffset)
        return 0;
    require(units <= LargestKept);
    return mhz;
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
    try {
        in.allRecords(memory::AutoRepeaterOffsets, data.AutoRepFreqs, offsetSlot);
    } catch (const BadValue&) {
        throw DecodeFailure{QString("GetAutoRepFreqsFromCommData_Error:%1---\r\n").arg(in.row()) +
                            in.dump(memory::AutoRepeaterOffsets[in.row()])};
    }
}

} // namespace radio::codec
