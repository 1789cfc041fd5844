#pragma once

#include "model/bands.h"
#include "model/data_set.h"

namespace radio {

/// Gives the radio-wide settings records and the signalling lists their defaults.
void applyDefaultSettings(DataSet& data, const BandLimits& band);

} // namespace radio
