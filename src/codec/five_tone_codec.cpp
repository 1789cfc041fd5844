/*
 * Carries the five-tone settings, user tones, codes and decode entries between a DataSet and the
 * radio's memory. fiveTone() walks the records in one order for both directions, and overloads on
 * SlotWriter and SlotReader cover the places where the two differ. A tone count has to be handled
 * before its tones, because the reader uses the count it has just stored to know how many to take.
 * When a value cannot be read, the read entry point turns the BadValue into a DecodeFailure with
 * hex dumps.
 */
#include "codec/record_codecs.h"
#include "model/code_texts.h"

namespace radio::codec {
namespace {

// Sees the 32 bytes of the region as 16 two-byte slots.
constexpr Slots UserTones{memory::Tone5UserTones.start, 16, 2};

/// The radio keeps this many characters of a code's name.
constexpr int NameLength = 7;

// The own code: one decimal digit a byte, of which five are written.

void ownCode(SlotWriter& slot, const Tone5Data& settings)
{
    decimalCode(slot, 5, std::min<int>(settings.UncodeToneCount, 5), settings.UncodeTones);
}

void ownCode(SlotReader& slot, Tone5Data& settings)
{
    // The count has just come from the radio and can be as high as 255, so it is held to what the
    // field takes.
    const int count = std::min<int>(settings.UncodeToneCount, settings.UncodeTones.capacity);
    settings.UncodeTones = slot.numerals(5, count, 10);
}

constexpr auto settingsBlock = [](auto& slot, auto& s) {
    slot.bytes(0, s.Reserved0, s.UncodeAck, s.UncodeToneSet, s.UncodeToneCount, s.UncodeToneLong);
    // Has to follow the line above, which on reading fills in the UncodeToneCount that ownCode
    // needs.
    ownCode(slot, s);
    slot.bytes(11, s.EncodeDelay, s.EndTM, s.LockOutTM, s.UncodeResetTime, s.FirstDelay, s.Beep,
               s.ANI_InterChar, s.StopTimeCode, s.StopTime, s.DecodeTime, s.FirstDelayAfterStop);
};

// A code to send: two tones a byte.

void sentTones(SlotWriter& slot, int offset, const Tone5InfoData& code)
{
    // An odd count is rounded up to fill the last byte: 5 tones are fitted to 6 and take three
    // bytes.
    slot.from(code.Tones)
        .digitPairs(offset,
                    fittedTones(code.Tones.view().left(code.ToneCount), code.ToneCount + code.ToneCount % 2));
}

void sentTones(SlotReader& slot, int offset, Tone5InfoData& code)
{
    // The reverse of the rounding above: a count of 5 reads (5 + 1) / 2 = 3 bytes, and left()
    // drops the sixth digit.
    code.Tones = slot.digitPairs(offset, (code.ToneCount + 1) / 2).left(code.ToneCount);
}

/// The name goes to the radio as it is stored, with its padding.
void codeName(SlotWriter& slot, int offset, const Tone5InfoData& code)
{
    slot.characters(offset, code.ToneShow.raw().first(NameLength));
}

void codeName(SlotReader& slot, int offset, Tone5InfoData& code)
{
    slot.ansiText(offset, NameLength, code.ToneShow);
}

constexpr auto codeEntry = [](auto& slot, auto& code) {
    // Lengths from 30 to 100 stay, and others become 70, so 20 and 101 both turn into 70. It is
    // applied in both directions.
    const auto toneLength = [](std::int64_t ms) { return ms >= 30 && ms <= 100 ? ms : 70; };
    slot.byte(1, code.ToneSet);
    // Stands before sentTones, which relies on the count when reading.
    slot.count(2, code.Tones.capacity, code.ToneCount);
    slot.coded(3, 1, code.ToneLong, toneLength, toneLength);
    sentTones(slot, 4, code);
};

constexpr auto namedCodeEntry = [](auto& slot, auto& code) {
    codeEntry(slot, code);
    // The name starts at byte 24, which leaves the tones bytes 4 to 23, room for 40 at two a byte.
    codeName(slot, 24, code);
};

// An information code: one tone a byte.

void infoTones(SlotWriter& slot, int offset, const Tone5InfoCodeData& code)
{
    slot.from(code.Tones).digits(offset, fittedTones(code.Tones.view(), code.ToneCount), 16);
}

void infoTones(SlotReader& slot, int offset, Tone5InfoCodeData& code)
{
    code.Tones = slot.numerals(offset, code.ToneCount, 16).left(code.ToneCount);
}

constexpr auto infoCodeEntry = [](auto& slot, auto& code) {
    // Used for reading only: an erased FFh becomes 0, while writing passes the value on unchanged.
    const auto erasedAsZero = [](std::int64_t stored) { return stored == Erased ? 0 : stored; };
    slot.coded(0, 1, code.CodeType, std::identity(), erasedAsZero);
    slot.coded(1, 1, code.UncodeAck, std::identity(), erasedAsZero);
    slot.count(2, code.Tones.capacity, code.ToneCount);
    // The tones have bytes 3 to 15 before the name begins at 16, and the reader needs the count
    // from the line above.
    infoTones(slot, 3, code);
    slot.ansiText(16, NameLength, code.ToneShow, code.ToneShow.isEmpty() ? 0 : ' ');
};

// The code of a decode entry: seven digit bytes, then its length.

constexpr int DecodeDigits = decltype(Tone5DecodeData::UncodeTones)::capacity;

void decodeCode(SlotWriter& slot, const Tone5DecodeData& entry)
{
    decimalCode(slot, 0, DecodeDigits, entry.UncodeTones);
    // The length goes into byte 7, right after the digits; a code of three digits stores 3 there.
    slot.byte(DecodeDigits, entry.UncodeTones.view().size());
}

void decodeCode(SlotReader& slot, Tone5DecodeData& entry)
{
    // An erased length byte reads as 255 and is cut to seven, so the read never runs into the
    // length byte itself.
    decimalCode(slot, 0, std::min(static_cast<int>(slot.stored(DecodeDigits)), DecodeDigits),
                entry.UncodeTones);
}

constexpr auto decodeEntry = [](auto& slot, auto& entry) {
    decodeCode(slot, entry);
    slot.bytes(8, entry.UncodeToneSet, entry.UncodeToneLong, entry.UncodeAck);
    slot.text(11, {16, 17}, entry.ToneShow);
};

void fiveTone(auto& io, auto& data)
{
    auto& settings = data.Head.Tone5Data;
    io.section(node::FiveTone);
    io.record(memory::Tone5Settings, settings, settingsBlock);
    io.allRecords(UserTones, settings.DefineTS, [](auto& slot, auto& tone) {
        slot.named(field::UserToneFrequency, field::UserTones).word(0, tone);
    });
    // The settings name the two codes.
    for (int place = 0; const auto code : {&Tone5Data::InfoStart, &Tone5Data::InfoEnd})
        io.record(memory::Tone5PttIDs[place++], settings,
                  [&](auto& slot, auto& s) { codeEntry(slot, s.*code); });
    io.allRecords(memory::Tone5InfoCodes, settings.InfoCode, infoCodeEntry);
    io.usedRecords(memory::Tone5CodeBitmap, memory::Tone5Codes, settings.Info, namedCodeEntry);
    io.usedRecords(memory::Tone5DecodeBitmap, memory::Tone5Decodes, data.Tone5_Decodes, decodeEntry);
}

} // namespace

void SetCommDataBy5Tone(Encoder& out, const DataSet& data)
{
    fiveTone(out, data);
}

void Get5ToneFromCommData(Decoder& in, DataSet& data)
{
    try {
        fiveTone(in, data);
    } catch (const BadValue&) {
        // The row alone does not tell which list failed, so the same row is dumped from several.
        // Slots takes numbers beyond its count, so row 99 still gives a region in the shorter
        // lists.
        const int row = in.row();
        const QStringList dumps{in.dump(memory::Tone5Settings), in.dump(UserTones[row]),
                                in.dump(memory::Tone5PttIDs.all()), in.dump(memory::Tone5InfoCodes[row]),
                                in.dump(memory::Tone5Codes[row])};
        throw DecodeFailure{QString("Get5ToneFromCommData_Error:%1---\r\n").arg(row) + dumps.join("\r\n")};
    }
}

} // namespace radio::codec
