#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

/// An offset outside its range is none. One from 167.77216 MHz is more than a data file keeps; the save
/// limits it.
double readOffset(std::int64_t stored)
{
    constexpr double MaxOffset = 260;
    const std::int64_t units = stored & 0x7FFFFFFF;
    const double mhz = static_cast<double>(units) / UnitsPerMHz;
    return mhz < MinAutoRepOffset || mhz > MaxOffset ? 0 : mhz;
}

constexpr auto offsetSlot = [](auto& slot, auto& offset) {
    slot.named(field::Offset)
        .coded(
            0, 4, offset, [](double mhz) { return rounded(mhz * UnitsPerMHz); }, readOffset);
};

} // namespace

void SetCommDataByAutoRepFreqs(Encoder& out, const DataSet& data)
{
    out.section(node::RepeaterOffsetList);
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
