#pragma once

#include "forms/section.h"
#include "model/option_records.h"

namespace radio {

/// Adds the two lines of the power-on text, one box for each place on the radio's screen. Two blank lines
/// become the default text.
void addPowerOnText(Section& section, OptionData& option);

} // namespace radio
