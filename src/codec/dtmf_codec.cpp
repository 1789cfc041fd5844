/*
 * Carries the DTMF settings, codes and decode list between a DataSet and the radio's memory, in
 * both directions. dtmf() states the layout once as a template, and the slot type it is run with
 * picks the writing or reading overload of helpers such as ownID. The two entry points differ only
 * in the function they pass for a code's keys. That pair has to agree on FFh as the end of a code.
 */
#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

constexpr int CodeLength = decltype(DTMFEncInfoData::Code)::capacity;
constexpr int IDLength = decltype(DTMFData::ID)::capacity;

// The keys that are no digits: A to D, "*" and "#".
constexpr int KeyA = 10;
constexpr int KeyStar = 14;
constexpr int KeyHash = 15;

// A code is one key a byte, and FFh after its end.

void SetCodeToCommData(SlotWriter& slot, const DTMFEncInfoData& code)
{
    const QStringView keys = code.Code.view();
    // The length is checked before first() below takes that many keys, which needs a length within
    // the view. A negative length passes and writes an empty code.
    slot.accept(code.Length <= keys.size(), code.Length);
    // The whole place is erased first, so that a shorter code leaves FFh after its last key, where
    // the reader stops.
    slot.fill(0, CodeLength, Erased);
    slot.digits(0, keys.first(std::max<int>(code.Length, 0)), 16);
}

void GetCodeFromCommData(SlotReader& slot, DTMFEncInfoData& code)
{
    code.Length = 0;
    // Stored bytes 01h 0Fh FFh give a length of 2. A code that fills its place has no end byte, so
    // the capacity ends the loop.
    while (code.Length < CodeLength && slot.stored(code.Length) <= KeyHash)
        ++code.Length;
    code.Code = slot.numerals(0, code.Length, 16);
}

void ownID(SlotWriter& slot, int offset, const DTMFData& settings)
{
    decimalCode(slot, offset, IDLength, settings.ID);
}

/// One byte that is no digit voids the whole ID.
void ownID(SlotReader& slot, int offset, DTMFData& settings)
{
    const QString id = slot.numerals(offset, IDLength, 10);
    settings.ID = id.size() == IDLength ? id : QString(IDLength, u'0');
}

auto letterKeyOr(int fallback)
{
    // With KeyStar as the fallback, 12 stays 12 and 5 becomes 14.
    return [fallback](std::int64_t key) { return key >= KeyA && key <= KeyHash ? key : fallback; };
}

auto zeroAbove(int last)
{
    return [last](std::int64_t value) { return value > last ? 0 : value; };
}

constexpr auto settingsBlock = [](auto& slot, auto& s) {
    const auto bothWays = [&](int offset, auto& field, auto rule) {
        // The rule serves both ways, so a value out of range is replaced on writing as well as on
        // reading.
        slot.coded(offset, 1, field, rule, rule);
    };
    bothWays(0, s.InterCode, letterKeyOr(KeyStar));
    bothWays(1, s.GroupCode, letterKeyOr(Erased));
    bothWays(2, s.UncodeAck, zeroAbove(2));
    slot.byte(3, s.TM);
    bothWays(4, s.EncodeDelay, zeroAbove(250));
    slot.byte(5, s.DECTM);
    ownID(slot, 6, s);
    slot.bytes(9, s.Beep, s.ENDTM, s.LOCKOUTTM, s.PTTID, s.D_Code);
};

void dtmf(auto& io, auto& data, auto codeSlot)
{
    auto& settings = data.Head.DTMFData;
    io.section(node::Dtmf);
    io.record(memory::DtmfSettings, settings, settingsBlock);
    // The settings name each of these codes.
    for (int place = 0;
         const auto code : {&DTMFData::EncStart, &DTMFData::EncEnd, &DTMFData::Kill, &DTMFData::Stun})
        io.record(memory::DtmfSingleCodes[place++], settings,
                  [&](auto& slot, auto& s) { codeSlot(slot, s.*code); });
    io.allRecords(memory::DtmfCodes, settings.EncInfo, codeSlot);
    io.usedRecords(memory::DtmfDecodeBitmap, memory::DtmfDecodes, data.DTMF_Decodes,
                   [](auto& slot, auto& entry) {
                       decimalCode(slot, 0, IDLength, entry.ID);
                       slot.byte(3, entry.UncodeAck);
                       slot.text(4, {16, 17}, entry.Name);
                   });
}

} // namespace

void SetCommDataByDTMF(Encoder& out, const DataSet& data)
{
    dtmf(out, data, SetCodeToCommData);
}

void GetDTMFFromCommData(Decoder& in, DataSet& data)
{
    dtmf(in, data, GetCodeFromCommData);
}

} // namespace radio::codec
