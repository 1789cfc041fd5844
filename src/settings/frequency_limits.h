#pragma once

#include "model/bands.h"

namespace radio {

/// The two ends of a stretch of one band, in MHz.
struct FrequencyLimits {
    double lower = 0;
    double upper = 0;
    FreRange band;

    /// The nearest frequency of the band that lies on the 50 Hz grid.
    double checked(double frequency) const;

    void order();

    /// Checks both ends, and only then puts them in order.
    void settle();
};

} // namespace radio
