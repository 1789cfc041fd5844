#pragma once

#include "platform/language.h"

#include <QStringList>

#include <cstdint>

// The words for the settings of channels and contacts, which editors, grids and CSV files must agree on. Each
// list holds the text of a stored value at that value's position.

namespace radio {

namespace Text {

// A channel's own wording of Off and On.
inline constexpr TextId ChannelOff = 20050;
inline constexpr TextId ChannelOn = 20085;

// The titles of CHData::RepLock for a channel that transmits analog, and digital.
inline constexpr TextId BusyLock = 20027;
inline constexpr TextId TxPermit = 20081;

inline constexpr TextId ContactNumber = 10500; // the row, not the DMR ID

} // namespace Text

namespace Message {

inline constexpr TextId NothingSelectedOrEntered = 99130;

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
