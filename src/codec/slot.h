#pragma once

#include "codec/image_text.h"
#include "codec/memory_image.h"
#include "model/field_captions.h"
#include "model/fixed_text.h"
#include "model/frequencies.h"
#include "model/index_codecs.h"
#include "platform/language.h"

#include <optional>
#include <utility>

// The bytes of one record. SlotWriter and SlotReader have the same calls, so that one function states a
// record's layout for both directions. Offsets count from the slot's start, numbers are little-endian, and
// bytes that a layout leaves out are 00h.

namespace radio::codec {

/// Thrown for a value that does not fit its place in the image, or its field in the record.
struct BadValue {
    std::optional<FieldCaption> field; // how a message names it, where the layout or the encoder says
    const void* source = nullptr; // the field of the record in hand that held it, which its captions name
    QString value; // as the record holds it; empty where no single value is at fault
};

inline void require(bool fits)
{
    if (!fits)
        throw BadValue();
}

/// A value of a record, as a message shows it.
QString valueText(std::integral auto value)
{
    return QString::number(static_cast<std::int64_t>(value));
}
QString valueText(std::floating_point auto value)
{
    return QString::number(static_cast<double>(value), 'g', 10);
}
inline QString valueText(QStringView text)
{
    return text.toString();
}
template <int N>
QString valueText(const FixedText<N>& text)
{
    return text.text();
}

/// Erased flash, and "none" in a one-byte reference.
inline constexpr std::uint8_t Erased = 0xFF;

/// The nearest whole number, a half going to the even neighbour.
std::int64_t rounded(double value);

/// The decimal digits of a number that is not negative, one in each four bits.
std::int64_t toBcd(std::int32_t value);

struct Bits {
    int first = 0;
    int count = 1;
};

/// A 1-based reference in one byte: the highest number that is written and the highest index that is read.
struct IndexLimits {
    int lastNumber = 255;
    int lastIndex = 0;
};

/// A text's place. Some are read one or two bytes further, into the 00h that follows them.
struct TextSize {
    int written = 0;
    int read = written;
};

/// A member array: the bytes of an entry, and the lowest value that ends the list when it is read.
struct MemberCoding {
    int size = 0;
    std::int64_t limit = 0;
};

class SlotBytes {
public:
    std::span<std::uint8_t> content() { return std::span(m_bytes).first(m_size); }

protected:
    explicit SlotBytes(Address size);

    std::span<std::uint8_t> place(int offset, int size)
    {
        require(offset >= 0 && size >= 0 && offset + size <= m_size);
        return std::span(m_bytes).subspan(offset, size);
    }

private:
    int m_size;
    std::array<std::uint8_t, 512> m_bytes;
};

class SlotWriter : public SlotBytes {
public:
    explicit SlotWriter(Address size) : SlotBytes(size) {}

    // A value that does not fit is named in the message by the caption of the field that the call is given,
    // among the captions of the record that the encoder hands to the layout (model/field_captions.cpp). The
    // calls take their fields by reference for it, and a text by a view of its characters.

    /// Names the value of the call that follows where it is no field of a record: an entry of a list whose
    /// entries are bare numbers, `slot.named(field::Offset).coded(0, 4, offset, ...)`. `group`: the part of
    /// the dialog that shows it, where the caption alone is unclear.
    SlotWriter& named(TextId field, std::optional<TextId> group = std::nullopt)
    {
        m_field = FieldCaption{field, group};
        return *this;
    }

    /// The field of the record that the value of the call that follows is made from, where the call is given
    /// that value rather than the field: `slot.from(code.Tones).digitPairs(4, fittedTones(...))`.
    SlotWriter& from(const auto& field)
    {
        m_source = &field;
        return *this;
    }

    /// An unsigned number of `size` bytes.
    void number(int offset, int size, const auto& value)
    {
        call([&] { putNumber(offset, size, value); }, value);
    }
    void byte(int offset, const auto& value) { number(offset, 1, value); }
    void word(int offset, const auto& value) { number(offset, 2, value); }
    void signed32(int offset, std::int32_t value) { putNumber(offset, 4, static_cast<std::uint32_t>(value)); }

    /// One byte for each field or element, in order.
    void bytes(int offset, const auto&... values)
    {
        call([&] { (byte(offset++, values), ...); });
    }
    void run(int offset, const auto& values)
    {
        call([&] {
            for (const auto& value : values)
                byte(offset++, value);
        });
    }

    /// A number that is stored as `encode(field)` and read as `decode(stored)`.
    void coded(int offset, int size, const auto& field, auto encode, auto /*decode*/)
    {
        call([&] { number(offset, size, encode(field)); }, field);
    }

    void bits(int offset, Bits bits, const auto& value)
    {
        call([&] { putBits(offset, bits, value); }, value);
    }

    /// One bit for each field, from `firstBit` upward.
    void flags(int offset, int firstBit, const auto&... values)
    {
        call([&] { (bits(offset, {firstBit++}, values), ...); });
    }

    /// Whole bytes, of which only the low `count` bits are read back.
    void lowBits(int offset, int /*count*/, const auto&... values) { bytes(offset, values...); }

    /// The low `count` bits, in both directions.
    void masked(int offset, int count, int value) { byte(offset, value & ((1 << count) - 1)); }

    void index(int offset, IndexLimits limits, int value)
    {
        byte(offset, GetByteFromIndex(value, limits.lastNumber));
    }

    /// The length of a code. One above `width` cannot be written; it reads as `width`, and FFh as 0.
    void count(int offset, int width, const auto& value)
    {
        call(
            [&] {
                require(value <= width);
                putNumber(offset, 1, value);
            },
            value);
    }

    /// Two decimal digits a byte, the first pair first.
    void bcd(int offset, int size, const auto& value)
    {
        call([&] { putBcd(offset, size, value); }, value);
    }

    /// A decimal as the nearest whole number of units, in two decimal digits a byte.
    void bcdUnits(int offset, int size, const auto& value, double unitsPerOne)
    {
        call([&] { putBcd(offset, size, rounded(value * unitsPerOne)); }, value);
    }
    void bcdFrequency(int offset, const auto& mhz) { bcdUnits(offset, 4, mhz, UnitsPerMHz); }

    /// A value that the radio takes only where `fits` holds, by a rule of the layout's own.
    void accept(bool fits, const auto& value)
    {
        call([&] { require(fits); }, value);
    }

    /// Bytes that are never read.
    void fill(int offset, int size, std::uint8_t value)
    {
        call([&] { std::ranges::fill(place(offset, size), value); });
    }

    /// The first `count` entries of the array, and FFh bytes for the others.
    void members(int offset, MemberCoding coding, const auto& array, const auto& count)
    {
        call([&] {
            accept(count <= std::ssize(array), count);
            fill(offset, coding.size * static_cast<int>(array.size()), Erased);
            for (int i = 0; i < count; ++i)
                number(offset + i * coding.size, coding.size, array[i]);
        });
    }

    /// A name. Returns the bytes that it takes with its ending 00h.
    int text(int offset, TextSize size, const auto& field)
    {
        int bytes = 0;
        call([&] { bytes = SetCommDataByStr(place(offset, size.written), field.view()) + 1; });
        return bytes;
    }

    /// As text, but read back without the NUL that follows the other texts of the radio.
    void trimmedText(int offset, TextSize size, const auto& field) { text(offset, size, field); }

    /// A text of one ANSI byte a character; a two-byte character does not fit.
    void ansiText(int offset, int size, const auto& field, char padding = 0)
    {
        call(
            [&] {
                fill(offset, size, padding);
                characters(offset, field.view().left(size));
            },
            field);
    }

    /// As ansiText, but blanks at its end survive a read.
    void verbatimText(int offset, int size, const auto& field) { ansiText(offset, size, field); }

    void characters(int offset, QStringView text);

    /// One digit a byte.
    void digits(int offset, QStringView text, int base);

    /// Two hexadecimal digits a byte; the last of an odd number stands alone in its byte.
    void digitPairs(int offset, QStringView text);

private:
    void putNumber(int offset, int size, std::int64_t value);
    void putBits(int offset, Bits bits, std::int64_t value);
    void putBcd(int offset, int size, std::int64_t value);

    /// Runs one call of a layout. A value that fails it is told as the value of `field`, where the call has
    /// one field, rather than as the number that became of it, and by that field's caption; the outermost
    /// call that has a field tells it. named() and from() stand for the field of the outermost call.
    void call(auto body, const auto&... field)
    {
        static_assert(sizeof...(field) <= 1);
        ++m_depth;
        try {
            body();
        } catch (BadValue& bad) {
            ((bad.value = valueText(field), bad.source = sourceOf(field)), ...);
            if (m_source)
                bad.source = m_source;
            if (m_field && !bad.field)
                bad.field = m_field;
            endCall();
            throw;
        }
        endCall();
    }

    void endCall()
    {
        if (--m_depth == 0) {
            m_field.reset();
            m_source = nullptr;
        }
    }

    static const void* sourceOf(QStringView text) { return text.data(); }
    static const void* sourceOf(const auto& field) { return &field; }

    std::optional<FieldCaption> m_field;
    const void* m_source = nullptr;
    int m_depth = 0;
};

class SlotReader : public SlotBytes {
public:
    explicit SlotReader(Address size) : SlotBytes(size) {}
    SlotReader(const MemoryImage& image, Region region);

    /// A read names no field.
    SlotReader& named(TextId /*field*/, std::optional<TextId> /*group*/ = std::nullopt) { return *this; }

    std::int64_t stored(int offset, int size = 1);

    /// Nothing unless all digits are 0 to 9.
    std::optional<std::int32_t> decimal(int offset, int size);

    /// Two capital hexadecimal digits for each byte.
    QString digitPairs(int offset, int size);

    /// Each byte as a numeral without leading zeros.
    QString numerals(int offset, int size, int base);

    /// Each byte as one decimal digit, "0" when it is none.
    QString decimalDigits(int offset, int size);

    QString characters(int offset, int size) { return ansiCharacters(place(offset, size)); }

    template <std::integral Field>
    void number(int offset, int size, Field& field)
    {
        const std::int64_t value = stored(offset, size);
        require(std::in_range<Field>(value));
        field = static_cast<Field>(value);
    }
    void byte(int offset, auto& field) { number(offset, 1, field); }
    void word(int offset, auto& field) { number(offset, 2, field); }
    void signed32(int offset, std::int32_t& field) { field = static_cast<std::int32_t>(stored(offset, 4)); }

    void bytes(int offset, auto&... fields) { (byte(offset++, fields), ...); }
    void run(int offset, auto&& fields)
    {
        for (auto& field : fields)
            byte(offset++, field);
    }

    void coded(int offset, int size, auto& field, auto /*encode*/, auto decode)
    {
        field = decode(stored(offset, size));
    }

    void bits(int offset, Bits bits, auto& field)
    {
        field = stored(offset) >> bits.first & ((1 << bits.count) - 1);
    }
    void flags(int offset, int firstBit, auto&... fields) { (bits(offset, {firstBit++}, fields), ...); }
    void lowBits(int offset, int count, auto&... fields) { (bits(offset++, {0, count}, fields), ...); }
    void masked(int offset, int count, auto& field) { lowBits(offset, count, field); }

    void index(int offset, IndexLimits limits, auto& field)
    {
        field = GetIndexFromByte(place(offset, 1).front(), limits.lastIndex);
    }

    void count(int offset, int width, auto& field)
    {
        const auto value = static_cast<int>(stored(offset));
        field = value == Erased ? 0 : std::min(value, width);
    }

    void bcd(int offset, int size, std::int32_t& field);
    void bcdFrequency(int offset, double& mhz);

    void fill(int /*offset*/, int /*size*/, std::uint8_t /*value*/) {}

    /// The entries after the last member keep their values.
    void members(int offset, MemberCoding coding, auto& array, std::int16_t& count)
    {
        for (count = 0; count < std::ssize(array); ++count) {
            const std::int64_t member = stored(offset + count * coding.size, coding.size);
            if (member >= coding.limit)
                break;
            array[count] = member;
        }
    }

    int text(int offset, TextSize size, auto& field)
    {
        const std::span<const std::uint8_t> bytes = place(offset, size.read);
        field = QStringView(GetStrFromCommData(bytes));
        return std::min(static_cast<int>(textBytes(bytes).size()) + 1, size.read);
    }

    void trimmedText(int offset, TextSize size, auto& field)
    {
        text(offset, size, field);
        field = field.view(); // without its NUL
    }

    void ansiText(int offset, int size, auto& field, char /*padding*/ = 0)
    {
        field = ansiCharacters(textBytes(place(offset, size)));
    }

    void verbatimText(int offset, int size, auto& field)
    {
        field = ansiCharacters(textBytes(place(offset, size))).append(u'\0');
    }
};

/// A decimal code of one digit a byte. A short one is filled with 0 digits, and a byte above 9 reads as one.
void decimalCode(SlotWriter& slot, int offset, int size, const auto& field)
{
    slot.digits(offset, field.view().left(size), 10);
}

void decimalCode(SlotReader& slot, int offset, int size, auto& field)
{
    field = slot.decimalDigits(offset, size);
}

/// A DMR ID as eight decimal digits. Any eight are read, also an ID above 16,777,215, which a data file
/// cannot keep: the save names it.
inline void dmrId(auto& slot, int offset, auto& id)
{
    slot.bcd(offset, 4, id);
}

} // namespace radio::codec
