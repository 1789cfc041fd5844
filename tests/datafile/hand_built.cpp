#include "datafile/hand_built.h"

namespace radio::test {
namespace {

QByteArray ones(int count)
{
    return QByteArray(count, 1);
}

QByteArray zeros(int count)
{
    return QByteArray(count, 0);
}

/// What the bytes of a field hold: 1, or the low byte of the version that brought the field, so that a reader
/// that takes a field from the wrong version reads a value of another.
enum class Fill { Ones, VersionByte };

/// The bytes that a version has of fields given as {first version, bytes}.
QByteArray since(int version, std::initializer_list<std::pair<int, int>> fields, Fill fill = Fill::Ones)
{
    QByteArray bytes;
    for (const auto& [first, count] : fields) {
        const char byte = fill == Fill::Ones ? 1 : static_cast<char>(first % 256);
        bytes += QByteArray(version >= first ? count : 0, byte);
    }
    return bytes;
}

QByteArray firstSettings(int v)
{
    const QByteArray fiveTone = ones(4) + hex("3100") + ones(11) + zeros(4);
    const QByteArray dtmf = zeros(5) + ones(6) + "123" + ones(6);
    const QByteArray twoTone = ones(6) + zeros(1);
    const QByteArray options =
        ones(56) + zeros(2) + ones(11) + zeros(1) +
        // three bytes to the auto-repeater, the second auto-repeater since 1241, four more
        ones(3) + since(v, {{1241, 1}}, Fill::VersionByte) + ones(4) + littleEndian(13600000, 4).repeated(4) +
        ones(v == 1230 ? 14 : 15);
    const QByteArray alarm = ones(27);
    const QByteArray oneTouch = zeros(6);
    return fiveTone + dtmf + twoTone + options + alarm + oneTouch;
}

QByteArray channels(int v)
{
    return hex("0100 0500 e22fde00") + ones(42) + hex("4300") + ones(1) +
           since(v, {{1233, 10}, {1235, 1}, {1237, 1}, {1243, 2}}) + QByteArray(v == 1245 ? 4 : 0, 9) +
           since(v, {{1247, 4}, {1251, 3}, {1252, 1}, {1255, 2}, {1259, 2}});
}

QByteArray laterSettings(int v)
{
    using enum Fill;
    QByteArray bytes = ones(60) + zeros(1) + since(v, {{1240, 16}});
    bytes += since(v, {{1232, 1}, {1233, 2}, {1234, 2}, {1235, 1}}, VersionByte);
    bytes += v >= 1238 ? since(v, {{1238, 3}}, VersionByte) : v >= 1235 ? hex("01 00 01") : QByteArray();
    bytes += since(v, {{1236, 1}, {1239, 1}}, VersionByte);
    if (v >= 1233) {
        bytes += hex("01 02") + "789" + ones(1) + zeros(1);
        bytes += hex("01 03") + (v >= 1235 ? "1234567" : "123456") + ones(3) + zeros(1);
    }
    bytes += since(v, {{1242, 6}, {1243, 1}, {1244, 1}}, VersionByte) + QByteArray(v == 1246 ? 3 : 0, 9);
    bytes += since(v, {{1247, 16}, {1248, 1}, {1249, 3}, {1250, 1}, {1251, 1}, {1253, 4}, {1254, 13}},
                   VersionByte);
    return bytes + since(v, {{1256, 2}, {1258, 1}, {1260, 1}, {1261, 3}}, VersionByte) +
           since(v, {{1243, 33}});
}

QByteArray aprsAndRoaming(int v)
{
    if (v < 1247)
        return {};
    QByteArray bytes = ones(22) + hex("00 01 00 01 00 2f 5b 00") + ones(81);
    if (v >= 1254)
        bytes += ones(1) + zeros(1) + ones(14 + 32 * 8);
    return bytes + since(v, {{1256, 1}, {1257, 1}, {1261, 56}}) + zeros(4);
}

} // namespace

QByteArray littleEndian(std::int64_t value, int width)
{
    return pack(value).first(width);
}

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

QByteArray fileHead(const QByteArray& model, const QByteArray& version, int band)
{
    return model.leftJustified(8, '\0') + littleEndian(band, 2) + version;
}

QByteArray framed(const QByteArray& stream, int version)
{
    const QByteArray text = 'V' + QByteArray::number(version);
    return text + littleEndian(stream.size(), 4) + stream + text;
}

QByteArray handBuiltStream(int v, const StreamParts& parts)
{
    // Since 1258 each zone has a byte after the zones.
    return parts.head + firstSettings(v) + channels(v) + zeros(1) + parts.zones +
           since(v, {{1258, static_cast<std::uint8_t>(parts.zones.front())}}) + parts.scanLists + zeros(1) +
           parts.contacts + parts.database + (v >= 1234 ? parts.friends : QByteArray()) + zeros(2) +
           parts.groupLists + zeros(3) + laterSettings(v) + aprsAndRoaming(v) +
           since(v, {{1251, 255 * 66}, {1258, 32 * 12}, {1259, 255 * 11}});
}

QByteArray packedContact(int number, const QByteArray& name)
{
    // The texts are 7-bit codes, each ended by a code 0, one run of bits from the least significant on.
    QByteArray bytes = hex("630000") + littleEndian(number, 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    const auto put = [&](char code) {
        bits |= (static_cast<std::uint8_t>(code) & 0x7FU) << bitCount;
        for (bitCount += 7; bitCount >= 8; bitCount -= 8, bits >>= 8)
            bytes += static_cast<char>(bits);
    };
    for (const char character : name)
        put(character);
    for (int text = 0; text < 6; ++text)
        put(0);
    return bitCount > 0 ? bytes + static_cast<char>(bits) : bytes;
}

QByteArray packedBlock(std::initializer_list<QByteArray> contacts)
{
    QByteArray block;
    for (const QByteArray& contact : contacts)
        block += contact;
    return littleEndian(block.size() + 1, 4) + block + '\0';
}

CountedFile::CountedFile()
{
    head.FileHead.Model = u"DE5VUR2";
    head.FileHead.Version = u"V101";
    head.OptionData.File_Optimization = 1;
}

void CountedFile::put(Table table, int count, const QByteArray& bytes)
{
    counts[table] = count;
    tables[table] = bytes;
}

QByteArray CountedFile::bytes() const
{
    QByteArray file = pack(head).insert(14, afterFileHead) + pack(counts);
    for (const QByteArray& table : tables)
        file += table;
    file += zeros(32 * 8 + 250 * 8 + 16 * 53 + 120) + QByteArray("Here").leftJustified(32) +
            zeros(250 * 31 + 250 * 23) + littleEndian(std::ssize(friends), 4);
    for (const int row : friends)
        file += littleEndian(row, 4);
    // Every byte 1, but for a talk group that the three bytes of a data file can hold, and the words that a
    // data file keeps in one byte.
    const QByteArray aprsBytes = ones(145);
    M71APRSData aprs;
    PackedReader reader(aprsBytes);
    reader(aprs);
    aprs.DigiUpId = 0x010101;
    for (std::int16_t* word : {&aprs.AprsTxSpace, &aprs.AprsFixTime, &aprs.FixPoinsion, &aprs.LatiDegree,
                               &aprs.LatiMinInt, &aprs.LatiMinMark, &aprs.LatiKind, &aprs.LongtiDegree,
                               &aprs.LongtiMinInt, &aprs.LongtiMinMark, &aprs.LongtiKind})
        *word = 1;
    return file + zeros(4 * 8) + ones(170) + pack(aprs);
}

} // namespace radio::test
