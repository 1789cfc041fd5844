/*
 * Edits the ID and the name of one radio ID record. Storing works on a copy that is written back
 * after the checks have passed, so a refused entry leaves the stored record unchanged.
 */
#include "editors/radio_id_editor.h"

#include "editors/entry_rules.h"
#include "model/formatters.h"
#include "model/lookups.h"
#include "model/reference_upkeep.h"
#include "model/text_ids.h"
#include "platform/numbers.h"

namespace radio {

namespace {

constexpr TextId Title = T(20100, "Radio ID");

// Brings a number into the range from 1 to MaxDmrId, so 0 becomes 1. A text that is not made of
// digits becomes empty, which storeRecord takes as a deletion.
QString heldToDmrIds(const QString& text)
{
    return isDigits(text) ? QString::number(std::clamp<qint64>(text.toLongLong(), 1, MaxDmrId)) : QString();
}

} // namespace

Frm_X_Person::Frm_X_Person(Workspace& workspace, QWidget* parent)
    : RecordEditor("Frm_X_Person", Title, ListKind::RadioIDs, workspace, parent)
{
    setHelpPage("Frm_X_Person");
    m_idField = &body()
                     .text(T(20110, "Radio ID"), "RadioID", m_id, TextRule::digits(DmrIdDigits))
                     .onLeave(heldToDmrIds);
    m_nameField = &nameField(body(), T(20111, "Name"), "RadioIDName", m_name,
                             TextRule::anyText(PCData().Name.capacity));
}

void Frm_X_Person::loadRecord()
{
    const PCData* record = data().Person.used(row());
    m_id = record ? NumToStr(record->Code) : QString();
    m_name = record ? record->Name.text() : QString();
}

bool Frm_X_Person::storeRecord()
{
    PCData record = data().Person[row()];
    // Kept because UpdatePersonRefs is told the former state after the record has been
    // overwritten.
    const int oldValid = record.Valid;
    if (!m_id.isEmpty()) {
        if (!CheckIDRepeat(data(), row(), kind(), m_id))
            return refuse(Message::IDRepeated, m_idField);
        if (!checkName(m_name, m_nameField))
            return false;
        record.Code = m_id.toInt();
        record.Name = m_name.isEmpty() ? freeName() : m_name;
        // No window shows the colour code of a radio ID; a sound one is carried along.
        if (!isUsed(record) || record.CC < 0 || record.CC > HighestColourCode)
            record.CC = 0;
    }
    // Set after the colour code is dealt with, so that isUsed above judges the record as it was
    // before.
    record.Valid = !m_id.isEmpty();
    data().Person.edit(row()) = record;
    UpdatePersonRefs(data(), row(), oldValid);
    return true;
}

} // namespace radio
