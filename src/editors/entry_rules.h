#pragma once

#include "model/data_set.h"
#include "model/messenger.h"

// What becomes of the single values that the editors take.

namespace radio {

inline constexpr int DmrIdDigits = 8;
inline constexpr int FrequencyLength = 9; // "438.50000"

/// Whether a message holds nothing but blanks and line breaks.
bool isBlankMessage(QString text);

/// The auto-repeater offset for a typed text, 0 for none. The user is told of one that had to be corrected.
double correctedOffset(QStringView typed, Messenger& messenger);

inline constexpr int PrivacyCodeDigits = 4;

/// A typed privacy code as four digits from 0001 to FFFF; "0000" for a text that is no hexadecimal number.
QString Check_Encrypt(const QString& typed);

bool isAesKeyIdTaken(const DataSet& data, int id, int exceptRow);

/// Both pad the key with zeros on the left.
void putKey(AESKeyData& record, std::uint8_t id, QStringView typed);
void putKey(ARC4KeyData& record, std::uint8_t id, QStringView typed);

} // namespace radio
