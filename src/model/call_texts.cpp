/*
 * Builds the word lists for quick calls, hot keys and signalling by passing text ids to texts(),
 * which looks them up in order. A stored value is an index into its list, so entries may be
 * reworded but not moved.
 */
#include "model/call_texts.h"

#include "model/choice_texts.h"
#include "model/text_ids.h"

namespace radio {

QStringList quickCallKindTexts()
{
    return texts({Text::NothingChosen, T(30351, "DTMF"), T(30352, "2-Tone"), T(30353, "5-Tone")});
}

QStringList hotKeyKindTexts()
{
    return texts({T(30354, "Call"), T(30355, "Menu")});
}

QStringList hotKeyMenuTexts()
{
    return texts({Text::NothingChosen, T(30370, "Menu 1"), T(30371, "Menu 2"), T(30372, "Menu 3"),
                  T(30373, "Menu 4"), T(30374, "Menu 5"), T(30375, "Menu 6"), T(30376, "Menu 7"),
                  T(30377, "Menu 8"), T(30378, "Menu 9"), T(30379, "Menu 10"), T(30380, "Menu 11"),
                  T(30381, "Menu 12"), T(30382, "Menu 13")});
}

QStringList hotKeyCallModeTexts()
{
    return texts({Text::NothingChosen, T(30356, "Analog"), T(30357, "Digital")});
}

// Position counts here, not the id: "All Call" has id 30383 but stands at 3, between ids 30359 and
// 30360. Sorting by id would change what stored values mean.
QStringList hotKeyCallKindTexts()
{
    return texts({Text::NothingChosen, T(30358, "Group Call"), T(30359, "Private Call"), T(30383, "All Call"),
                  T(30360, "Message"), T(30361, "Type 5"), T(30362, "Status Text")});
}

QStringList dtmfAnswerTexts()
{
    return texts({T(1650, "Answer Type 1"), T(1651, "Answer Type 2"), T(1653, "Answer Type 3")});
}

QStringList decodeResponseTexts()
{
    return texts({T(60057, "Response 1", TextId::Option), T(60058, "Response 2", TextId::Option),
                  T(60059, "Response 3", TextId::Option)});
}

} // namespace radio
