#pragma once

#include "model/signalling_records.h"

// The rules of the DTMF dialog that need no widgets.

namespace radio {

inline constexpr int DTMFIDLength = decltype(DTMFData::ID)::capacity;

// The keys that are no digits, as InterCode and GroupCode store them.
inline constexpr int DTMFKeyA = 10;
inline constexpr int DTMFKeyStar = 14;
inline constexpr int DTMFKeyHash = 15;
inline constexpr int NoGroupCode = 255;

// The last values of the settings that begin at 0.
inline constexpr int LastDTMFSpeed = 4;
inline constexpr int LastDTMFAnswer = 2;
inline constexpr int LongestDTMFTime = 250;

/// "A" to "D", "*" or "#".
QString dtmfKeyText(int key);

/// A code as the user sees and types it, with "*" and "#".
QString dtmfCodeText(const DTMFEncInfoData& code);
void setDTMFCodeText(DTMFEncInfoData& code, QStringView text);

/// The own ID and the called party of an ANI code are filled with zeros on the right.
QString filledDTMFID(const QString& digits);

/// The repairs that opening the dialog makes in the live record. They stay after Cancel.
void repairDTMFData(DTMFData& settings);

/// The called party, the interval character and the own ID.
QString aniCode(const DTMFData& settings, const QString& calledParty);

/// Puts the interval character into the ANI codes among M1 to M16 and the PTT ID codes.
void applyIntervalCharacter(DTMFData& settings);

} // namespace radio
