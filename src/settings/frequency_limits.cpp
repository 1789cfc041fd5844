#include "settings/frequency_limits.h"

#include "model/frequencies.h"
#include "platform/numbers.h"

namespace radio {

double FrequencyLimits::checked(double frequency) const
{
    const double inBand = frequency >= band.min ? std::min(frequency, band.max) : band.min;
    // What is stored is exactly what the five decimals say.
    return toNumber(FreToStr(RoundFreStep(inBand))).value_or(band.min);
}

void FrequencyLimits::order()
{
    if (lower > upper)
        std::swap(lower, upper);
}

void FrequencyLimits::settle()
{
    lower = checked(lower);
    upper = checked(upper);
    order();
}

} // namespace radio
