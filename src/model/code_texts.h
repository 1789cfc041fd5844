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

/// A five-tone code as the radio sends it: cut to `count` tones, or filled up to them with the repeat tone.
QString fittedTones(QStringView code, int count);

/// The last `count` digits of a code, with its repeat tones turned back into digits.
QString ExpandRepeatTone(QStringView code, int count);

/// Whether a code ends with the own five-digit ID or with its placeholder "SelfID".
bool IsSelfIDCode(QStringView code, QStringView ownID);

/// InsertRepeatTone, except that a code ending in the own ID keeps its sixth and seventh digit.
QString EncodeRepeatTone(QStringView code, QStringView ownID);

} // namespace radio
