/*
 * Holds the set-up, the last step of storing and the choice lists that the signalling dialogs
 * share. A dialog writes its edited copies to the live data first and then calls finishStoring,
 * which works on that data.
 */
#include "signalling/signalling_dialog.h"

#include "model/call_texts.h"
#include "model/reference_upkeep.h"
#include "signalling/common_rules.h"

#include <QPushButton>

namespace radio {

namespace {

constexpr TextId ToneOk = T(60024, "OK", TextId::Option);
constexpr TextId ToneCancel = T(60025, "Cancel", TextId::Option);

} // namespace

SignallingDialog::SignallingDialog(const QString& name, const Caption& title, const QString& helpPage,
                                   Workspace& workspace, QWidget* parent)
    : FormDialog(name, title, parent), m_workspace(workspace)
{
    setHelpPage(helpPage);
    setEnterMovingOn();
}

void SignallingDialog::finishStoring()
{
    // The notification comes last, so that whatever reacts to it reads references that are already
    // adjusted.
    UpdateToneRefs(liveData());
    m_workspace.notifyChanged();
}

void SignallingDialog::useToneButtonTexts()
{
    okButton()->setText(GetLangText(ToneOk));
    cancelButton()->setText(GetLangText(ToneCancel));
}

Choices decodeResponses()
{
    return numbered(decodeResponseTexts());
}

Choices tensOfMilliseconds(int first, int last)
{
    // A stored 5 is offered as 50.
    return numbers(first, last, {.times = 10});
}

Choices tenthsOfSecond(int first, int last)
{
    // A stored 15 is offered as 1.5.
    return numbers(first, last, {.times = 0.1, .decimals = 1});
}

Choices pttIDPauses(int longest)
{
    return listOf({SignallingOff}) + numbers(ShortestPttIDPause, longest);
}

TextRule toneNameRule()
{
    return TextRule::ascii(ToneNameLength).except("\\~");
}

} // namespace radio
