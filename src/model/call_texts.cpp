#include "model/call_texts.h"

#include "model/choice_texts.h"
#include "model/text_ids.h"

namespace radio {

QStringList quickCallKindTexts()
{
    return texts({Text::NothingChosen, 30351, 30352, 30353});
}

QStringList hotKeyKindTexts()
{
    return texts({30354, 30355});
}

QStringList hotKeyMenuTexts()
{
    return texts({Text::NothingChosen, 30370, 30371, 30372, 30373, 30374, 30375, 30376, 30377, 30378, 30379,
                  30380, 30381, 30382});
}

QStringList hotKeyCallModeTexts()
{
    return texts({Text::NothingChosen, 30356, 30357});
}

QStringList hotKeyCallKindTexts()
{
    return texts({Text::NothingChosen, 30358, 30359, 30383, 30360, 30361, 30362});
}

QStringList dtmfAnswerTexts()
{
    return texts({1650, 1651, 1653});
}

QStringList decodeResponseTexts()
{
    return texts({optionText(60057), optionText(60058), optionText(60059)});
}

} // namespace radio
