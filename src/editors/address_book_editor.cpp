/*
 * Edits one row of the address book through two strings bound to the text fields: loading fills
 * them from the row, and storing checks them, then writes number, digit count and name back
 * together.
 */
#include "editors/address_book_editor.h"

#include "model/formatters.h"
#include "model/lookups.h"
#include "model/text_ids.h"

namespace radio {

namespace {

constexpr TextId Title = T(20400, "Address Book Entry");

} // namespace

Frm_X_CB::Frm_X_CB(Workspace& workspace, QWidget* parent)
    : RecordEditor("Frm_X_CB", Title, ListKind::AddressBook, workspace, parent)
{
    setHelpPage("Frm_Analog Address Book");
    m_numberField =
        &body().text(T(20410, "Number"), "Number", m_number, TextRule::digits(CBData().CallID.capacity));
    // The digits A to F cannot be typed, but a code read from a radio may hold them.
    m_numberField->onLeave([](const QString& text) { return isCallCode(text) ? text : QString(); });
    m_nameField = &body().text(T(20411, "Name"), "Name", m_name,
                               TextRule::anyText(CBData().CBName.capacity).withoutByteLimit());
}

void Frm_X_CB::loadRecord()
{
    const CBData* entry = data().CBs.used(row());
    m_number = entry ? callNumber(*entry).toString() : QString();
    m_name = entry ? entry->CBName.text() : QString();
}

bool Frm_X_CB::storeRecord()
{
    CBData entry = data().CBs[row()];
    // Valid is set on the copy before the test, so an emptied number skips both checks, and the
    // row keeps its old digits and name.
    entry.Valid = !m_number.isEmpty();
    if (isUsed(entry)) {
        if (!CheckIDRepeat(data(), row(), kind(), m_number))
            return refuse(Message::IDRepeated, m_numberField);
        if (!checkName(m_name, m_nameField))
            return false;
        entry.CallID = m_number;
        // The stream writer sizes the stored number by Num, so it must match CallID: "12345" gives
        // 5.
        entry.Num = static_cast<std::int16_t>(m_number.size());
        entry.CBName = m_name;
    }
    data().CBs.edit(row()) = entry;
    return true;
}

} // namespace radio
