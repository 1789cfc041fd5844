/*
 * Edits one prefab message through a copy of its text, limited to the capacity of the record's
 * text field. A record that is not in use loads as an empty text.
 */
#include "editors/message_editor.h"

#include "editors/entry_rules.h"
#include "forms/text_area.h"

namespace radio {

namespace {

constexpr TextId Title = T(20903, "Prefab Message");

} // namespace

Frm_X_SMS::Frm_X_SMS(Workspace& workspace, QWidget* parent)
    : RecordEditor("Frm_X_SMS", Title, ListKind::Messages, workspace, parent)
{
    setHelpPage("Frm_X_SMS");
    TextArea::add(body(), T(20911, "Text"), "Message", m_text, PreSMSData().Context.capacity);
}

void Frm_X_SMS::loadRecord()
{
    const PreSMSData* message = data().PreSMSs.used(row());
    m_text = message ? message->Context.text() : QString();
}

bool Frm_X_SMS::storeRecord()
{
    PreSMSData& message = data().PreSMSs.edit(row());
    // Set before isUsed looks at the record. A blank text clears Valid and leaves the other fields
    // as they were.
    message.Valid = !isBlankMessage(m_text);
    if (isUsed(message)) {
        message.Context = m_text;
        message.Number = 0;
        message.Status = 0;
        message.SendType = 0;
    }
    return true;
}

} // namespace radio
