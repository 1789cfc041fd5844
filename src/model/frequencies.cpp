/*
 * Checks frequencies in MHz against their bands, rounds them to the step and formats them.
 * FormatBandFre() and FormatFMFre() parse typed text and let CheckBandFre() or CheckFMFre()
 * replace a value out of range. The outOfRange flag travels with the result, so that
 * warnIfOutOfRange() can tell the user and still hand back the usable text.
 */
#include "model/frequencies.h"

#include "model/data_set.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

#include <cmath>

namespace radio {
namespace {

constexpr int UnitsPerStep = 5;

double GetNearestFre(const FreRanges& ranges, double fre)
{
    double nearest = ranges[UHF].min;
    double distance = 999; // a frequency further from every edge gets the first one
    for (const FreRange& range : ranges) {
        for (const double edge : {range.min, range.max}) {
            // Ranges that are not present are passed over, and of two edges equally far the first
            // one met stays.
            if (range.isPresent() && std::abs(edge - fre) < distance) {
                distance = std::abs(edge - fre);
                nearest = edge;
            }
        }
    }
    return nearest;
}

} // namespace

double RoundFreStep(double fre)
{
    const auto above = roundTo<std::int64_t>(fre * UnitsPerMHz).value_or(0) % UnitsPerStep;
    // A value that roundTo() cannot convert counts as 0 and so also comes back unchanged.
    if (above == 0)
        return fre;
    // Takes the shorter way to a step: 2 units above one moves down 2, 3 units above moves up 2.
    const auto move = above <= UnitsPerStep - above ? -above : UnitsPerStep - above;
    return fre + static_cast<double>(move) / UnitsPerMHz;
}

QString warnIfOutOfRange(const Checked<QString>& frequency, Messenger& messenger)
{
    if (frequency.outOfRange)
        messenger.tell(GetLangText(Message::FreOutOfRange), Messenger::Severity::Warning);
    return frequency.value;
}

Checked<double> CheckBandFre(double fre, double fallback, const FreRanges& ranges)
{
    if (std::ranges::any_of(ranges, [fre](const FreRange& range) { return range.contains(fre); }))
        return {RoundFreStep(fre)};
    // A fallback of 0 means there is none, and the nearest band edge is used. The fallback itself
    // is neither rounded nor checked.
    return {fallback != 0 ? fallback : GetNearestFre(ranges, fre), true};
}

Checked<QString> FormatBandFre(QStringView text, double fallback, Direction direction, const BandLimits& band)
{
    const bool receive = direction == Direction::Receive;
    const std::optional<double> typed = toNumber(text);
    // Text that is no number raises no flag, so no warning follows; the transmit side then takes
    // the lower UHF edge, not the fallback.
    if (!typed)
        return {FreToStr(receive ? fallback : band.tx[UHF].min)};
    const auto [fre, outOfRange] = CheckBandFre(*typed, fallback, receive ? band.rx : band.tx);
    return {FreToStr(fre), outOfRange};
}

Checked<double> CheckFMFre(double fre)
{
    // The flag is taken from the value as typed, since the clamped one is within the limits.
    return {std::clamp(fre, FMFreMin, FMFreMax), fre < FMFreMin || fre > FMFreMax};
}

Checked<QString> FormatFMFre(QStringView text)
{
    const std::optional<double> typed = toNumber(text);
    if (!typed)
        return {};
    const auto [fre, outOfRange] = CheckFMFre(*typed);
    return {FmFreToStr(fre), outOfRange};
}

QString FreToStr(double fre)
{
    return formatFixed(fre, 5);
}

QString FmFreToStr(double fre)
{
    return formatFixed(fre, 2);
}

double txFrequency(const CHData& channel)
{
    switch (channel.Dup) {
    case PlusOffset:
        return channel.RX_Fre + channel.Offset_Fre;
    case MinusOffset:
        return channel.RX_Fre - channel.Offset_Fre;
    default:
        return channel.RX_Fre;
    }
}

QString OffsetFreToStr(double offset)
{
    if (offset < MinAutoRepOffset)
        return {};
    // Below 1 MHz the offset is shown in KHz: 0.6 reads "600.00 KHz", and 5 reads "5.00000 MHz".
    return offset < 1 ? formatFixed(offset * 1000, 2) + " KHz" : FreToStr(offset) + " MHz";
}

} // namespace radio
