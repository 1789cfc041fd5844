#pragma once

#include "support/simulated_radio.h"

namespace radio::test {

/// Gives the radio a small configuration, a contact database, factory information and APRS reports. Throws,
/// naming the rows, when a read of the radio does not give back the rows in use of the configuration, and
/// only those.
void fillWithSamples(SimulatedRadio& radio);

} // namespace radio::test
