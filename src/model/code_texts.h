#pragma once

#include <QString>

// Signalling codes between the way they are typed and the way they are stored.

namespace radio {

/// The frequencies in Hz that an entry of a two-tone list can be given.
inline constexpr double LowestTwoTone = 288;
inline constexpr double HighestTwoTone = 3106;

/// A stored DTMF code holds E for "*" and F for "#".
QString DTMFCodeToText(QStringView code);
QString DTMFTextToCode(QStringView text);

/// Replaces a five-tone digit that repeats the tone before it by the repeat tone E, so that the radio never
/// sends one tone twice in a row. A code that begins with "E1" is copied unchanged after its eighth digit.
QString InsertRepeatTone(QStringView code);

} // namespace radio
