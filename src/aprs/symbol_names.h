#pragma once

#include <QString>

#include <cstdint>

namespace radio {

/// The name of an APRS symbol; empty when `table` is 0 or the code has none. A table other than "/" and "\"
/// is an overlay character on the alternate table, and follows the name.
QString aprsSymbolName(std::uint8_t table, std::uint8_t code);

} // namespace radio
