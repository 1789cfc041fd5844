#pragma once

#include "model/data_set.h"

#include <QString>

// Record values as the texts that grids, dialogs and CSV cells show.

namespace radio {

inline constexpr std::array<QStringView, 51> CTCSS_Table{
    u"62.5",  u"67.0",  u"69.3",  u"71.9",  u"74.4",  u"77.0",  u"79.7",  u"82.5",  u"85.4",
    u"88.5",  u"91.5",  u"94.8",  u"97.4",  u"100.0", u"103.5", u"107.2", u"110.9", u"114.8",
    u"118.8", u"123.0", u"127.3", u"131.8", u"136.5", u"141.3", u"146.2", u"151.4", u"156.7",
    u"159.8", u"162.2", u"165.5", u"167.9", u"171.3", u"173.8", u"177.3", u"179.9", u"183.5",
    u"186.2", u"189.9", u"192.8", u"196.6", u"199.5", u"203.5", u"206.5", u"210.7", u"218.1",
    u"225.7", u"229.1", u"233.6", u"241.8", u"250.3", u"254.1",
};

/// The CTCSS index that stands for the channel's own tone, Define_CTCSS.
inline constexpr int CustomCtcss = CTCSS_Table.size();

/// The custom tone of a new channel, in 0.1 Hz.
inline constexpr std::int16_t DefaultCustomTone = 2511;

/// A DCS value is its code, plus this when it is inverted.
inline constexpr int InvertedDcs = 512;

/// "D023N", "D023I"
QString dcsText(int dcs);

/// A sub-tone of the given SubToneType; `customTone` is in 0.1 Hz.
QString GetToneStr(int type, int ctcss, int dcs, int customTone);

/// A channel's optional signalling with its 1-based entry, such as "DTMF 3".
QString GetOptSignalStr(const CHData& channel);

inline constexpr int HighestColourCode = 15;

/// The colour code and the slot of a roaming channel that stand for "not used".
inline constexpr std::uint8_t UnusedColourCode = 16;
inline constexpr std::uint8_t UnusedSlot = 2;

/// The colour code and the slot of a roaming channel.
QString GetColorCodeStr(int colourCode);
QString GetSlotStr(int slot);

/// The auto-repeater offset with a 1-based number; 0 is "Off", an empty entry the empty text.
QString GetAutoRepFreqStr(const DataSet& data, int number);

/// The number of an address-book entry.
QStringView callNumber(const CBData& entry);

/// Whether a text is a whole address-book code: digits 0 to 9, or A to F, which a radio may hold beside them.
bool isCallCode(QStringView code);

/// A message on one line.
QString SmsToGridText(QStringView message);

/// The nearest ID that can be called: 0 to MaxDmrId, or the all call.
constexpr std::int32_t heldToCallIds(std::int64_t id)
{
    return id == AllCallId ? AllCallId : static_cast<std::int32_t>(std::clamp<std::int64_t>(id, 0, MaxDmrId));
}

/// The name of hot key 1 to 18; empty for any other number.
QString GetKeyName(int key);

/// The name of a CallType; empty for any other value.
QString GetCallTypeName(int callType);

} // namespace radio
