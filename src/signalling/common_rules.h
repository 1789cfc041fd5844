#pragma once

#include <QString>

// Rules that hold for more than one kind of signalling.

namespace radio {

inline constexpr int ShortestPttIDPause = 5; // s

/// How much of a tone code's name can be typed. The fields hold more.
inline constexpr int ToneNameLength = 7;

/// A typed code of the DTMF ID list or the 5-tone decode list as it is stored: at least three digits, and no
/// further leading zeros. Empty for anything but digits.
QString Format_DecodeCode(QStringView text);

} // namespace radio
