#include "platform/numbers.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>

namespace radio {
namespace {

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

QString lastDigits(std::int32_t value, int base, int width)
{
    return QString::number(static_cast<std::uint32_t>(value), base).rightJustified(width, u'0').right(width);
}

} // namespace

std::optional<double> toNumber(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    // from_chars would also take a second sign, "inf" and "nan".
    if (text.isEmpty() || (!isDigit(text.front()) && text.front() != u'.'))
        return std::nullopt;

    QVarLengthArray<char, 32> characters;
    for (const QChar character : text)
        characters.append(character.toLatin1());
    double value = 0;
    const auto [end, error] = std::from_chars(characters.cbegin(), characters.cend(), value);
    if (error != std::errc() || end != characters.cend())
        return std::nullopt;
    return negative ? -value : value;
}

bool isDigits(QStringView text)
{
    return !text.isEmpty() && std::ranges::all_of(text, isDigit);
}

QString formatFixed(double value, int decimals)
{
    const std::optional<std::int64_t> units =
        roundTo<std::int64_t>(std::round(value * std::pow(10, decimals)));
    if (!units)
        return QString::number(value, 'f', decimals);
    QString text = formatPadded(*units, decimals + 1);
    if (decimals > 0)
        text.insert(text.size() - decimals, u'.');
    return text;
}

QString formatPadded(std::int64_t value, int width)
{
    const QString text = QString::number(value);
    return value < 0 ? u'-' + text.sliced(1).rightJustified(width, u'0') : text.rightJustified(width, u'0');
}

QString NumToStr(std::int32_t value)
{
    return value < 0 ? QString() : QString::number(value);
}

QString LongToHexStr(std::int32_t value, int width)
{
    return lastDigits(value, 16, width).toUpper();
}

QString LongToOctStr(std::int32_t value, int width)
{
    return lastDigits(value, 8, width);
}

QString ByteToHexStr(std::uint8_t value)
{
    return LongToHexStr(value, 2);
}

} // namespace radio
