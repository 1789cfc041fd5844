#pragma once

#include "platform/language.h"

#include <QStringList>

#include <cstdint>

// The words for the settings of channels and contacts, which editors, grids and CSV files must agree on. Each
// list holds the text of a stored value at that value's position.

namespace radio {

namespace Text {

// A channel's own wording of Off and On.
inline constexpr TextId ChannelOff = T(20050, "Off");
inline constexpr TextId ChannelOn = T(20085, "On");

// The titles of CHData::RepLock for a channel that transmits analog, and digital.
inline constexpr TextId BusyLock = T(20027, "Busy Lock");
inline constexpr TextId TxPermit = T(20081, "TX Permit");

inline constexpr TextId ContactNumber = T(10500, "No."); // the row, not the DMR ID

} // namespace Text

namespace Message {

inline constexpr TextId NothingSelectedOrEntered = T(99130, "Select or enter a value first.");

} // namespace Message

QStringList texts(std::initializer_list<TextId> ids);
QStringList consecutiveTexts(TextId first, int count);

QStringList channelOffOnTexts();
QStringList channelTypeTexts();
QStringList powerTexts();
QStringList bandwidthTexts();
QStringList busyLockTexts();
QStringList txPermitTexts();
QStringList squelchTexts();
QStringList signallingTexts();
QStringList pttIdTexts();

QStringList callTypeTexts();

/// ContactData::Ring.
enum CallAlert : std::int16_t { NoAlert, RingAlert, OnlineAlert };

/// OnlineAlert is worded differently for a friend.
QStringList callAlertTexts(bool ofFriend);

} // namespace radio
