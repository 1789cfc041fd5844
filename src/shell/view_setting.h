#pragma once

#include "platform/program_folder.h"

namespace radio {

/// "Setting.ini" holds one record of four 16-bit switches, for menu entries that are never shown. It keeps
/// what it holds; a missing or short file is filled up with zeros.
void keepViewSetting(const ProgramFolder& folder);

} // namespace radio
