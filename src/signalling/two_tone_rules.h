#pragma once

#include "model/signalling_records.h"

// The rules of the 2-tone dialog that need no widgets.

namespace radio {

// Tone1, Tone2 and LongTone, in 0.1 s.
inline constexpr int ShortestTone2Duration = 5;
inline constexpr int LongestTone2Duration = 100;

inline constexpr int LongestTone2Gap = 20; // in 100 ms

/// A frequency with one decimal.
QString firstToneText(double hz);

/// The same, but empty for an entry without a second tone.
QString secondToneText(double hz);

/// A number makes the entry used, anything else makes it empty. An entry that becomes used has no second tone
/// and no name, as its row shows none.
void setFirstTone(Tone2InfData& entry, QStringView text);
void setFirstTone(Tone2DecodeData& entry, QStringView text);

/// A typed 0 is the lowest tone in an encode entry, but no tone in a decode entry.
void setSecondTone(Tone2InfData& entry, QStringView text);
void setSecondTone(Tone2DecodeData& entry, QStringView text);

/// Repairs the settings that have no field, and those whose default is not the first entry of their list.
void repairTone2Data(Tone2Data& settings);

} // namespace radio
