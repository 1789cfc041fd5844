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
    return texts({20053, 20054, 20055, 20056});
}

QStringList powerTexts()
{
    return texts({20057, 20058, 20059, 20060});
}

QStringList bandwidthTexts()
{
    return texts({20061, 20062});
}

QStringList busyLockTexts()
{
    return texts({Text::ChannelOff, 20066, 20067});
}

QStringList txPermitTexts()
{
    return texts({20082, 20083, 20084, 20088});
}

QStringList squelchTexts()
{
    return texts({20068, 20069, 20070, 20071, 20072});
}

QStringList signallingTexts()
{
    return texts({Text::ChannelOff, 20063, 20064, 20065});
}

QStringList pttIdTexts()
{
    return texts({Text::ChannelOff, 20073, 20074, 20075});
}

QStringList callTypeTexts()
{
    return {GetCallTypeName(PrivateCall), GetCallTypeName(GroupCall), GetCallTypeName(AllCall)};
}

QStringList callAlertTexts(bool ofFriend)
{
    return texts({20553, 20554, ofFriend ? 20558 : 20557});
}

} // namespace radio
