/*
 * Keeps the band settings as texts and gets both the display lines and the numeric limits by
 * cutting those texts apart. GetBandText and ParseBandInfo share rangeBody, which finds the braces
 * of one range. A part that is missing becomes an empty view and in the end an absent range, not
 * an error.
 */
#include "model/bands.h"

#include "platform/numbers.h"

#include <QStringList>

namespace radio {
namespace {

// A data set stores the position in this list, so entries must keep their order. The parser
// depends on the spelling of "UHF{", "Rx(", "-" and "MHz".
constexpr std::array<QStringView, BandCount> bandNames{
    u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}",
    u"UHF{400 - 480 MHz} VHF{144 - 146 MHz}",
    u"UHF{430 - 440 MHz} VHF{136 - 174 MHz}",
    u"UHF{430 - 440 MHz} VHF{144 - 146 MHz}",
    u"UHF{440 - 480 MHz} VHF{136 - 174 MHz}",
    u"UHF{440 - 480 MHz} VHF{144 - 146 MHz}",
    u"UHF{446 - 447 MHz} VHF{136 - 174 MHz}",
    u"UHF{446 - 447 MHz} VHF{144 - 146 MHz}",
    u"UHF{400 - 470 MHz} VHF{136 - 174 MHz}",
    u"UHF{430 - 432 MHz} VHF{144 - 146 MHz}",
    u"UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}",
    u"UHF{Rx(400 - 480 MHz) Tx(430 - 440 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}",
    u"UHF{403 - 470 MHz} VHF{136 - 174 MHz}",
    u"UHF{400 - 520 MHz}\r\nVHF{136 - 174 MHz}\r\nMHF{220 - 225 MHz}",
};

constexpr std::array<QStringView, 3> rangeNames{u"UHF", u"VHF", u"MHF"};

/// What lies between `open` and the next `close`; empty when either is missing.
QStringView between(QStringView text, QStringView open, QStringView close)
{
    const qsizetype start = text.indexOf(open);
    if (start < 0)
        return {};
    text = text.sliced(start + open.size());
    // Without a closing mark indexOf gives -1, which max turns into 0, so the result is empty.
    return text.first(std::max<qsizetype>(text.indexOf(close), 0));
}

// The result points into bandInfo, so that text must outlive it.
QStringView rangeBody(QStringView bandInfo, int range)
{
    return between(bandInfo, rangeNames[range].toString() + u'{', u"}");
}

/// "400 - 480 MHz"
FreRange ParseBandRange(QStringView text)
{
    // For "400 - 480 MHz" the two parts are "400 " and " 480 ". Unless both are numbers, the range
    // is absent.
    const std::optional<double> min = toNumber(text.left(text.indexOf(u'-')));
    const std::optional<double> max = toNumber(between(text, u"-", u"MHz"));
    return min && max ? FreRange{*min, *max} : FreRange{};
}

} // namespace

QString GetBandName(int index)
{
    return isBandIndex(index) ? bandNames[index].toString() : QString();
}

QString GetBandText(int index)
{
    const QString name = GetBandName(index);
    QStringList lines;
    for (const BandRange range : {UHF, VHF, MHF}) {
        const QStringView body = rangeBody(name, range);
        if (body.contains(u"Rx(")) {
            // Setting 10 gives "UHF Rx(400 - 480 MHz)" and "UHF Tx(430 - 450 MHz)" as two lines.
            lines << QString("%1 Rx(%2)").arg(rangeNames[range], between(body, u"Rx(", u")"))
                  << QString("%1 Tx(%2)").arg(rangeNames[range], between(body, u"Tx(", u")"));
        } else if (!body.isEmpty()) {
            lines << QString("%1{%2}").arg(rangeNames[range], body);
        }
    }
    return lines.join("\r\n");
}

BandLimits ParseBandInfo(QStringView bandInfo)
{
    BandLimits limits;
    for (const BandRange range : {UHF, VHF, MHF}) {
        const QStringView body = rangeBody(bandInfo, range);
        const bool apart = body.contains(u"Rx(");
        const QStringView rx = apart ? between(body, u"Rx(", u")") : body;
        const QStringView tx = apart ? between(body, u"Tx(", u")") : body;
        limits.rx[range] = ParseBandRange(rx);
        // A transmit part that reads "Off" takes over the receive limits instead of becoming
        // absent.
        limits.tx[range] = ParseBandRange(tx == u"Off" ? rx : tx);
    }
    return limits;
}

} // namespace radio
