/*
 * Does the byte work behind SlotWriter and SlotReader: numbers, bits, decimal digits and texts go
 * into the slot's buffer or come out of it. They reach their bytes through place(), which refuses
 * a range outside the slot. What does not fit throws BadValue, at times after some bytes are
 * already in the buffer, so a slot whose call failed holds no complete record.
 */
#include "codec/slot.h"

#include "platform/code_page.h"
#include "platform/numbers.h"

namespace radio::codec {
namespace {

template <typename Value>
Value required(std::optional<Value> value)
{
    if (!value)
        throw BadValue();
    return *value;
}

int digitValue(QChar digit, int base)
{
    const char16_t code = digit.unicode();
    const int value = code >= u'0' && code <= u'9'   ? code - u'0'
                      : code >= u'A' && code <= u'F' ? code - u'A' + 10
                      : code >= u'a' && code <= u'f' ? code - u'a' + 10
                                                     : base;
    // A character that is no digit was given the value `base`, so one test refuses it and also an
    // A in base 10.
    require(value < base);
    return value;
}

} // namespace

std::int64_t rounded(double value)
{
    return required(roundTo<std::int64_t>(value));
}

std::int64_t toBcd(std::int32_t value)
{
    std::int64_t digits = 0;
    // 1234 becomes 1234h. Ten digits need 40 bits, hence the 64-bit result; 0 and negative numbers
    // give 0.
    for (int shift = 0; value > 0; value /= 10, shift += 4)
        digits |= std::int64_t{value % 10} << shift;
    return digits;
}

SlotBytes::SlotBytes(Address size) : m_size(static_cast<int>(size))
{
    require(size <= m_bytes.size());
    // Only the slot's own bytes are cleared; they supply the 00h of places that a layout leaves
    // out.
    std::fill_n(m_bytes.begin(), size, 0);
}

void SlotWriter::putNumber(int offset, int size, std::int64_t value)
{
    std::int64_t rest = value;
    for (std::uint8_t& byte : place(offset, size)) {
        byte = static_cast<std::uint8_t>(rest);
        rest >>= 8;
    }
    // 300 in one byte leaves 1 here, and a negative number leaves -1, so both throw.
    require(rest == 0);
}

void SlotWriter::putBits(int offset, Bits bits, std::int64_t value)
{
    require(value >> bits.count == 0);
    // Or-ed in, so that fields sharing a byte add up on the zeroed buffer.
    place(offset, 1).front() |= value << bits.first;
}

void SlotWriter::putBcd(int offset, int size, std::int64_t value)
{
    // Refused here, because toBcd would quietly turn a negative number into 0.
    require(value >= 0 && std::in_range<std::int32_t>(value));
    putNumber(offset, size, toBcd(static_cast<std::int32_t>(value)));
    // 43350000 (433.5 MHz) lies as 00 00 35 43 after putNumber and turns into 43 35 00 00.
    std::ranges::reverse(place(offset, size));
}

void SlotWriter::characters(int offset, QStringView text)
{
    call(
        [&] {
            const QByteArray codes = ansiCodePage().encode(text);
            require(codes.size() == text.size());
            std::ranges::copy(codes, place(offset, static_cast<int>(codes.size())).begin());
        },
        text);
}

void SlotWriter::digits(int offset, QStringView text, int base)
{
    call(
        [&] {
            for (int at = offset; const QChar digit : text)
                byte(at++, digitValue(digit, base));
        },
        text);
}

void SlotWriter::digitPairs(int offset, QStringView text)
{
    call(
        [&] {
            int at = offset;
            QStringView rest = text;
            for (; rest.size() >= 2; rest = rest.sliced(2))
                byte(at++, digitValue(rest[0], 16) << 4 | digitValue(rest[1], 16));
            // An odd digit is left over: "ABC" gives ABh, then 0Ch.
            digits(at, rest, 16);
        },
        text);
}

SlotReader::SlotReader(const MemoryImage& image, Region region) : SlotBytes(region.size)
{
    image.read(region.start, content());
}

std::int64_t SlotReader::stored(int offset, int size)
{
    std::int64_t value = 0;
    int shift = 0;
    for (const std::int64_t byte : place(offset, size)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

std::optional<std::int32_t> SlotReader::decimal(int offset, int size)
{
    std::int32_t value = 0;
    for (const int pair : place(offset, size)) {
        if (pair / 16 > 9 || pair % 16 > 9)
            return std::nullopt;
        // Each byte brings two digits: 43h and 35h give 43, then 4335. Four bytes reach at most
        // 99,999,999, which the type holds.
        value = value * 100 + pair / 16 * 10 + pair % 16;
    }
    return value;
}

QString SlotReader::digitPairs(int offset, int size)
{
    return QString::fromLatin1(QByteArrayView(place(offset, size)).toByteArray().toHex().toUpper());
}

QString SlotReader::numerals(int offset, int size, int base)
{
    QString text;
    for (const int byte : place(offset, size))
        text += QString::number(byte, base).toUpper();
    return text;
}

QString SlotReader::decimalDigits(int offset, int size)
{
    QString text;
    for (const int byte : place(offset, size))
        text += QString::number(byte <= 9 ? byte : 0);
    return text;
}

void SlotReader::bcd(int offset, int size, std::int32_t& field)
{
    // On a bad digit the field keeps its value, as required() throws before the assignment.
    field = required(decimal(offset, size));
}

void SlotReader::bcdFrequency(int offset, double& mhz)
{
    std::int32_t units = 0;
    bcd(offset, 4, units);
    mhz = units / UnitsPerMHz;
}

} // namespace radio::codec
