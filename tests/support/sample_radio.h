#pragma once

#include "support/simulated_radio.h"

namespace radio::test {

/// Gives the radio a small configuration, a contact database, factory information and APRS reports.
void fillWithSamples(SimulatedRadio& radio);

} // namespace radio::test
