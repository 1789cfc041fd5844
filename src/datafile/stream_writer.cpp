#include "datafile/stream_writer.h"

#include "model/list_checks.h"
#include "platform/numbers.h"

#include <cmath>

namespace radio::datafile {
namespace {

std::uint8_t Get_Byte_Value(std::int64_t value)
{
    return static_cast<std::uint8_t>(std::max<std::int64_t>(value, 0));
}

void putLowBytes(char* out, std::int64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out[i] = static_cast<char>(value >> 8 * i);
}

/// A number that has more decimals than `decimals`, with the fewest that give it back to within `margin`:
/// as it was written or typed, without the noise that arithmetic leaves in the last digits of a double, as
/// that of a transmit offset worked out from two frequencies.
QString finerNumber(double value, int decimals, double margin)
{
    constexpr int MostDecimals = 15;
    for (int shown = decimals + 1; shown < MostDecimals; ++shown) {
        if (std::abs(std::round(value * std::pow(10.0, shown)) / std::pow(10.0, shown) - value) <= margin)
            return QString::number(value, 'f', shown);
    }
    return QString::number(value, 'g', MostDecimals);
}

/// A text as a message of the save shows it, so that its blanks can be seen.
QString quoted(QStringView text)
{
    return u'"' + text.toString() + u'"';
}

} // namespace

void StreamWriter::whole(std::int64_t value, int width)
{
    if (width == 1 && (value < 0 || value > 0xFF)) {
        if (m_exactBytes) {
            refuse(QString::number(value), false);
        } else {
            // A negative value, which stands for "on" in some older records, is stored as 0, a larger one
            // modulo 256; both are named where an older file opens, and at each save.
            m_changes.push_back({ChangedValue::ByteRemainder, place(), QString::number(Get_Byte_Value(value)),
                                 QString::number(value)});
        }
        value = Get_Byte_Value(value);
    }
    if (value < 0 || value >> 8 * width != 0)
        refuse(QString::number(value), value > 0);
    char bytes[sizeof value];
    putLowBytes(bytes, value, width);
    m_bytes.append(bytes, width);
}

void StreamWriter::scaledUnits(double value, Scale scale, bool named)
{
    // Far below the units of any scale, and far above the error of a product of two doubles.
    constexpr double SameUnits = 1e-4;
    const std::optional<std::int64_t> units = storedUnits(value, scale);
    if (!units) {
        refuse(QString::number(value, 'g', 10), value > 0 && std::isfinite(value));
    } else if (named && std::abs(value * scale.unitsPerOne - double(*units)) > SameUnits) {
        const int decimals = int(std::lround(std::log10(scale.unitsPerOne)));
        m_changes.push_back({ChangedValue::RoundedNumber, place(),
                             formatFixed(double(*units) / scale.unitsPerOne, decimals),
                             finerNumber(value, decimals, SameUnits / 10 / scale.unitsPerOne)});
    }
    char bytes[sizeof(std::int64_t)];
    putLowBytes(bytes, units.value_or(0), scale.width);
    m_bytes.append(bytes, scale.width);
}

void StreamWriter::refuse(const QString& value, bool tooLarge)
{
    if (!m_unfit)
        m_unfit = UnfitValue{place(), value};
    if (!(tooLarge && radioMayExceed(place())) && !m_damage)
        m_damage = UnfitValue{place(), value};
}

int StreamWriter::exactByte(std::int64_t value)
{
    const bool exact = std::exchange(m_exactBytes, true);
    whole(value, 1);
    m_exactBytes = exact;
    return Get_Byte_Value(value);
}

void StreamWriter::friends(const DataSet& data)
{
    std::vector<int> rows;
    data.RX_Contacts.forEachUsed([&](int row, const ContactData& contact) {
        if (isFriend(contact))
            rows.push_back(row);
    });
    whole(std::ssize(rows), FriendCountWidth);
    for (const int row : rows)
        whole(row, FriendRowWidth);
}

void StreamWriter::putText(QStringView text, int maxBytes, int maxPadding)
{
    const CodePage& page = ansiCodePage();
    const QStringView fitting = page.fitting(text, maxBytes);
    const QByteArray bytes = page.encode(fitting);
    m_bytes.append(bytes).append(std::min<qsizetype>(maxBytes - bytes.size(), maxPadding), '\0');
    // A reader takes the text without the blanks at its end.
    if (const QString stored = page.decode(bytes); RTrimToNull(stored) != text) {
        m_changes.push_back(
            {fitting.size() < text.size() ? ChangedValue::LongText : ChangedValue::LackingCharacters, place(),
             quoted(RTrimToNull(stored)), quoted(text)});
    }
    unnamed();
}

void StreamWriter::noteLostCharacters(int row, const ContactData& contact, int alreadyNamed)
{
    const BeforeList before = beforeList();
    atRow(row);
    forEachContactText(contact, [&](const auto& field, TextId caption) {
        const QString packed = packedText(field.view());
        if (packed != field.view() && alreadyNamed++ < NamedValues)
            m_changes.push_back({ChangedValue::ContactCharacters, this->named(caption).place(),
                                 quoted(packed), quoted(field.view())});
    });
    restore(before);
}

void StreamWriter::endBlock(qsizetype start)
{
    m_bytes.append('\0');
    // A large database outgrows the length field; the reader makes up the rest from the stream's length.
    putLowBytes(m_bytes.data() + start, m_bytes.size() - start - BlockLengthWidth, BlockLengthWidth);
}

} // namespace radio::datafile
