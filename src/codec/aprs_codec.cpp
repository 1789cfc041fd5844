/*
 * Maps the APRS settings onto the image: one settings block, a record for each receive filter and
 * the comment text. encodeAprs and decodeAprs both run aprsAreas, so an offset is stated once for
 * both directions. Where writing and reading need different calls, a pair of overloads on
 * SlotWriter and SlotReader makes the choice, and the two of a pair have to agree on offset and
 * size.
 */
#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

constexpr int ReportChannels = 8;

// Digits that are no number read as 0 here.

void frequency(SlotWriter& slot, int offset, const double& mhz)
{
    slot.bcdFrequency(offset, mhz);
}

void frequency(SlotReader& slot, int offset, double& mhz)
{
    // The stored whole number counts in steps of 1 / UnitsPerMHz. It takes four bytes, so a
    // frequency at 0x01 is followed by the next field at 0x05.
    mhz = slot.decimal(offset, 4).value_or(0) / UnitsPerMHz;
}

void talkGroup(SlotWriter& slot, int offset, const std::int32_t& id)
{
    slot.bcd(offset, 4, id);
}

void talkGroup(SlotReader& slot, int offset, std::int32_t& id)
{
    id = slot.decimal(offset, 4).value_or(0);
}

// A symbol is any character, also a blank or a NUL.

void symbol(SlotWriter& slot, int offset, const FixedText<1>& field)
{
    slot.characters(offset, field.raw());
}

void symbol(SlotReader& slot, int offset, FixedText<1>& field)
{
    field = slot.characters(offset, 1);
}

void dcsCode(auto& slot, int offset, auto& field)
{
    // Written unchanged. On reading, a value that 16 signed bits cannot hold, such as 40000,
    // becomes 0 instead of wrapping to a negative number.
    slot.coded(offset, 2, field, std::identity(),
               [](std::int64_t stored) { return std::in_range<std::int16_t>(stored) ? stored : 0; });
}

/// A channel or VFO row; the row after the last stands for none.
void reportChannel(auto& slot, int offset, auto& field)
{
    constexpr int Rows = memory::Channels.count;
    // The first function maps the number for writing, the second the stored value for reading.
    slot.coded(
        offset, 2, field, [](int number) { return LimitIndex(number, Rows); },
        [](std::int64_t stored) { return GetIndexFromLong(stored, Rows - 1); });
}

constexpr auto settingsBlock = [](auto& slot, auto& a) {
    slot.byte(0x00, a.AprsUpDate);
    frequency(slot, 0x01, a.AprsTxFreq);
    slot.bytes(0x05, a.AprsTxDelay, a.AprsTxCdt, a.AprsCtc);
    dcsCode(slot, 0x08, a.AprsDcs);
    slot.bytes(0x0A, a.AprsTxSpace, a.AprsFixTime, a.AprsBeep, a.FixPoinsion);
    slot.bytes(0x0E, a.LatiDegree, a.LatiMinInt, a.LatiMinMark, a.LatiKind);
    slot.bytes(0x12, a.LongtiDegree, a.LongtiMinInt, a.LongtiMinMark, a.LongtiKind);
    slot.ansiText(0x16, 6, a.DestAdd, ' ');
    slot.byte(0x1C, a.DestId);
    slot.ansiText(0x1D, 6, a.SourceAdd, ' ');
    slot.byte(0x23, a.SourceId);
    slot.ansiText(0x24, 21, a.GateAdd);
    symbol(slot, 0x39, a.GpsTable);
    symbol(slot, 0x3A, a.GpsIcon);
    slot.lowBits(0x3B, 2, a.AprsTxPower);
    slot.byte(0x3C, a.AprsPrewave);
    slot.lowBits(0x3D, 1, a.AprsUpKind);
    slot.lowBits(0x3E, 2, a.DigiAprsUpDate);
    slot.index(0x3F, {.lastIndex = ReportChannels - 1}, a.DigiUpNum);
    // Each channel is spread over four arrays. The last one, i = 7, has its row at 0x4E, its talk
    // group at 0x6C, its attribute at 0x77 and its slot at 0x80. Together they fill 0x40 to 0x80
    // except for 0x78, which AprsRoamSet takes below.
    for (int i = 0; i < ReportChannels; ++i) {
        reportChannel(slot, 0x40 + 2 * i, a.DigiUpChan[i]);
        talkGroup(slot, 0x50 + 4 * i, a.DigiUpChanId[i]);
        slot.byte(0x70 + i, a.DigiUpChanAttr[i]);
        slot.lowBits(0x79 + i, 2, a.DigiAprsSlot[i]);
    }
    slot.lowBits(0x78, 1, a.AprsRoamSet);
    slot.lowBits(0x81, 4, a.AprsBsEnWait);
    slot.byte(0x82, a.FixPoinsion2);
    slot.ansiText(0x83, 35, a.GateAddEx);
    slot.word(0xA6, a.AprsAltitude);
    // Eight flags fill this byte, so the ninth kind of packet has a byte of its own at 0xA9.
    slot.flags(0xA8, 0, a.RecvTypePosition, a.RecvTypeMicE, a.RecvTypeObject, a.RecvTypeItem,
               a.RecvTypeMessage, a.RecvTypeWx, a.RecvTypeNmea, a.RecvTypeStatus);
    slot.lowBits(0xA9, 1, a.RecvTypeOther);
    slot.bytes(0xAA, a.AnaAprsTx, a.AprsVerify);
    // The eight arrays from here on start 7 bytes apart, 0xAC, 0xB3, 0xBA and so on up to 0xDD, so
    // a longer array would run into the next one.
    slot.run(0xAC, a.ExLongtiDegree);
    slot.run(0xB3, a.ExLongtiMinInt);
    slot.run(0xBA, a.ExLongtiMinMark);
    slot.run(0xC1, a.ExLongtiKind);
    slot.run(0xC8, a.ExLatiDegree);
    slot.run(0xCF, a.ExLatiMinInt);
    slot.run(0xD6, a.ExLatiMinMark);
    slot.run(0xDD, a.ExLatiKind);
};

void aprsAreas(auto& io, auto& aprs)
{
    io.record(memory::AprsSettings, aprs, settingsBlock);
    // The settings name the filters, by their numbers.
    for (int row = 0; row < std::ssize(aprs.RecvFilter); ++row) {
        io.record(memory::AprsFilters[row], aprs, [row](auto& slot, auto& a) {
            auto& filter = a.RecvFilter[row];
            slot.byte(0, filter.ReceiveAllow);
            slot.ansiText(1, 6, filter.CallSign);
            slot.byte(7, filter.SSID);
        });
    }
    io.record(memory::AprsComment, aprs, [](auto& slot, auto& a) { slot.ansiText(0, 61, a.AprsTxText); });
}

} // namespace

// `aprs` is const here, and the `auto&` parameters carry that through to the overloads that write.
void encodeAprs(Encoder& out, const APRSData& aprs)
{
    aprsAreas(out, aprs);
}

void decodeAprs(Decoder& in, APRSData& aprs)
{
    aprsAreas(in, aprs);
}

} // namespace radio::codec
