#pragma once

#include <QString>

#include <array>

namespace radio {

/// A published set of tones, one for each digit of a five-tone code.
struct FiveToneStandard {
    const char* name;
    int toneLength; // ms
    std::array<const char*, 16> frequencies; // Hz as shown, for the digits 0 to F; empty for no tone
};

/// The standard code after those of the built-in standards. Its tones are Tone5Data::DefineTS.
inline constexpr int UserToneSet = 15;

/// Tone lengths in ms.
inline constexpr int MinToneLength = 30;
inline constexpr int MaxToneLength = 100;
inline constexpr int DefaultToneLength = 70;

/// The built-in standards, by the code that records store.
extern const std::array<FiveToneStandard, UserToneSet> FiveToneStandards;

/// The name of a standard or of the user tone set; empty for any other code.
QString Get_5ToneStdName(int standard);

/// The tone length that goes with a standard.
int Get_5ToneStdTime(int standard);

} // namespace radio
