/*
 * Turns text ids into the word lists for channel and contact settings. Most lists pass their ids
 * to texts(), which keeps the given order, so the position of an id is the stored value it stands
 * for. Nothing is cached here: each call looks the words up again.
 */
#include "model/choice_texts.h"

#include "model/formatters.h"

namespace radio {

QStringList texts(std::initializer_list<TextId> ids)
{
    QStringList list;
    for (const TextId id : ids)
        list << GetLangText(id);
    return list;
}

// Suits texts whose ids follow each other without a gap: first 100 and count 3 look up 100, 101
// and 102. A count of 0 or less gives an empty list.
QStringList consecutiveTexts(TextId first, int count)
{
    QStringList list;
    for (int offset = 0; offset < count; ++offset)
        list << GetLangText(first + offset);
    return list;
}

QStringList channelOffOnTexts()
{
    return texts({Text::ChannelOff, Text::ChannelOn});
}

QStringList channelTypeTexts()
{
    return texts({T(20053, "Analog"), T(20054, "Digital"), T(20055, "Mixed, TX Analog"),
                  T(20056, "Mixed, TX Digital")});
}

QStringList powerTexts()
{
    return texts({T(20057, "Low"), T(20058, "Medium"), T(20059, "High"), T(20060, "Maximum")});
}

QStringList bandwidthTexts()
{
    return texts({T(20061, "12.5 kHz"), T(20062, "25 kHz")});
}

QStringList busyLockTexts()
{
    return texts({Text::ChannelOff, T(20066, "Lock Type 1"), T(20067, "Lock Type 2")});
}

QStringList txPermitTexts()
{
    return texts({T(20082, "Always"), T(20083, "Permit Type 1"), T(20084, "Permit Type 2"),
                  T(20088, "Permit Type 3")});
}

QStringList squelchTexts()
{
    return texts({T(20068, "Carrier"), T(20069, "CTCSS/DCS"), T(20070, "Optional Signalling"),
                  T(20071, "Tone and Signalling, Type 1"), T(20072, "Tone and Signalling, Type 2")});
}

QStringList signallingTexts()
{
    return texts({Text::ChannelOff, T(20063, "DTMF"), T(20064, "2-Tone"), T(20065, "5-Tone")});
}

QStringList pttIdTexts()
{
    return texts({Text::ChannelOff, T(20073, "Mode 1"), T(20074, "Mode 2"), T(20075, "Mode 3")});
}

QStringList callTypeTexts()
{
    return {GetCallTypeName(PrivateCall), GetCallTypeName(GroupCall), GetCallTypeName(AllCall)};
}

// Only the word at position 2, OnlineAlert, depends on ofFriend, so a stored value keeps its
// position in both lists.
QStringList callAlertTexts(bool ofFriend)
{
    return texts({T(20553, "None"), T(20554, "Ring"),
                  ofFriend ? T(20558, "Friend Online Alert") : T(20557, "Online Alert")});
}

} // namespace radio
