/*
 * Moves the two-tone settings, codes and decode entries of a data set to and from the radio's
 * memory. Both directions run the same generic layout, so an offset changed there changes for
 * encoding and decoding alike. Decoding then adds the IDs, which that layout does not carry.
 */
#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

/// The two tones open every entry, in units of 0.1 Hz.
void tonePair(auto& slot, auto& entry)
{
    constexpr double UnitsPerHz = 10;
    // A tone of 1000.5 Hz is stored as 10005, and the division on reading gives 1000.5 again.
    const auto encode = [](double hz) { return rounded(hz * UnitsPerHz); };
    const auto decode = [](std::int64_t stored) { return static_cast<double>(stored) / UnitsPerHz; };
    slot.coded(0, 2, entry.FirstTone, encode, decode);
    slot.coded(2, 2, entry.SecondTone, encode, decode);
}

void twoTone(auto& io, auto& data)
{
    io.section(node::TwoTone);
    io.record(memory::Tone2Settings, data.Head.Tone2Data, [](auto& slot, auto& s) {
        slot.bytes(9, s.Tone1, s.Tone2, s.LongTone, s.Interval, s.ResetTime, s.Beep, s.DecodeType);
    });
    io.usedRecords(memory::Tone2CodeBitmap, memory::Tone2Codes, data.Head.Tone2Data.Inf,
                   [](auto& slot, auto& code) {
                       tonePair(slot, code);
                       slot.ansiText(8, 8, code.ToneShow);
                   });
    io.usedRecords(memory::Tone2DecodeBitmap, memory::Tone2Decodes, data.Tone2_Decodes,
                   [](auto& slot, auto& entry) {
                       tonePair(slot, entry);
                       slot.byte(4, entry.Decode_ACK);
                       slot.ansiText(5, 17, entry.ToneShow);
                   });
}

} // namespace

void SetCommDataBy2Tone(Encoder& out, const DataSet& data)
{
    twoTone(out, data);
}

void Get2ToneFromCommData(Decoder& in, DataSet& data)
{
    // Resetting after the read would wipe out what it brought; done first, it leaves defaults
    // wherever the read sets nothing.
    data.Head.Tone2Data = {};
    twoTone(in, data);
    std::int16_t number = 0;
    // Every element is numbered, used or not, counting from 1.
    for (Tone2InfData& code : data.Head.Tone2Data.Inf)
        code.ID = ++number;
    data.Tone2_Decodes.editAll(
        [](int row, Tone2DecodeData& entry) { entry.ID = static_cast<std::int16_t>(row); });
}

} // namespace radio::codec
