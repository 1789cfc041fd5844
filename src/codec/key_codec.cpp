/*
 * Carries privacy codes and keys between a DataSet and the radio's memory, with one layout shared
 * by writing and reading. Codes pass through conversions that undo each other, while key digits
 * are packed two to a byte behind an id byte. Reading an AES key depends on its stored digit
 * count, so that is read first.
 */
#include "codec/record_codecs.h"

// The privacy codes and the AES and ARC4 keys. They have no bitmaps: every entry travels.

namespace radio::codec {
namespace {

// Byte 0 of a key slot holds the id.
constexpr int KeyOffset = 1;

/// Privacy codes are stored high byte first.
std::int64_t swapBytes(std::int64_t code)
{
    require(std::in_range<std::uint16_t>(code));
    // 1234h becomes 3412h. A second swap restores it, so the same function serves writing and
    // reading.
    return code % 256 * 256 + code / 256;
}

void privacyCodes(auto& io, auto& data)
{
    const auto ScrambleCodeE = [&](std::int64_t code) { return code ^ io.context.privacyValue; };
    const auto encode = [&](std::int32_t code) {
        require(code >= 0);
        // The order is XOR, mask, swap, and decode goes back through swap and XOR. The mask keeps
        // the low 16 bits, the range swapBytes requires.
        return swapBytes(ScrambleCodeE(code) & 0xFFFF);
    };
    const auto decode = [&](std::int64_t stored) { return ScrambleCodeE(swapBytes(stored)); };

    io.allRecords(memory::BasicPrivacyCodes, data.EMG_Codes,
                  [](auto& slot, auto& codes) { slot.coded(0, 2, codes.Code_N, swapBytes, swapBytes); });
    // The second pass goes over the same entries as the first, but puts Code_E at byte 16 of
    // another region's slots.
    io.allRecords(memory::EnhancedPrivacyCodes, data.EMG_Codes,
                  [&](auto& slot, auto& codes) { slot.coded(16, 2, codes.Code_E, encode, decode); });
}

void keyDigits(SlotWriter& slot, const auto& digits, int /*count*/)
{
    slot.digitPairs(KeyOffset, digits.view().trimmed());
}

/// Reads `count` digits. A short key that stands at the right end of its place is taken with all its zeros.
void keyDigits(SlotReader& slot, auto& digits, int count)
{
    const int keyBytes = digits.capacity / 2;
    count = std::min(count, digits.capacity);
    // These are the key bytes that `count` digits do not reach: 5 digits cover three bytes, and
    // the rest is looked at.
    const std::span uncovered = slot.content().subspan(KeyOffset, keyBytes).subspan((count + 1) / 2);
    // A byte other than zero there means the key goes on past its count, so the whole place is
    // read. A count of 0 stays an empty key.
    if (count > 0 && std::ranges::any_of(uncovered, [](int byte) { return byte != 0; }))
        count = digits.capacity;
    // Five digits are two pairs from the first two key bytes and one single digit from the third.
    digits =
        slot.digitPairs(KeyOffset, count / 2).append(slot.numerals(KeyOffset + count / 2, count % 2, 16));
}

constexpr auto aesSlot = [](auto& slot, auto& key) {
    slot.byte(0, key.id);
    // Has to come before keyDigits, which on reading takes key.num as the digit count.
    slot.byte(34, key.num);
    keyDigits(slot, key.aeskey, key.num);
};

constexpr auto arc4Slot = [](auto& slot, auto& key) {
    slot.byte(0, key.id);
    // These slots store no digit count, so reading takes the full capacity.
    keyDigits(slot, key.arc4key, key.arc4key.capacity);
};

} // namespace

void SetCommDataByEMG_Code(Encoder& out, const DataSet& data)
{
    out.section(node::PrivacyCodeList);
    privacyCodes(out, data);
}

void GetEMG_CodeFromCommData(Decoder& in, DataSet& data)
{
    privacyCodes(in, data);
}

void SetCommDataByEMG_Code1(Encoder& out, const DataSet& data)
{
    out.section(node::AesKeyList);
    out.allRecords(memory::AESKeys, data.AESKeys, aesSlot);
    // Marks the whole area for sending, including the last slot, which holds no key.
    out.image.mark(memory::AESKeys.all());
}

void GetEMG_Code1FromCommData(Decoder& in, DataSet& data)
{
    in.allRecords(memory::AESKeys, data.AESKeys, aesSlot);
}

void SetCommDataByARC4(Encoder& out, const DataSet& data)
{
    out.section(node::Arc4KeyList);
    out.allRecords(memory::ARC4Keys, data.ARC4Keys, arc4Slot);
}

void GetARC4FromCommData(Decoder& in, DataSet& data)
{
    in.allRecords(memory::ARC4Keys, data.ARC4Keys, arc4Slot);
}

} // namespace radio::codec
