/*
 * Holds one contact during editing and keeps its number, call type and alert in line with each
 * other. load() has to come first, as it sets the row that the checks leave out and that store()
 * writes. Both correctNumber() and followCallType() can empty the number; they note why in
 * m_emptiedNumber, so that check() can tell this from a deletion by the user.
 */
#include "editors/contact_rules.h"

#include "forms/choices.h"
#include "model/choice_texts.h"
#include "model/formatters.h"
#include "model/list_editing.h"
#include "model/lookups.h"
#include "model/reference_upkeep.h"
#include "model/unique_names.h"
#include "platform/numbers.h"

namespace radio {

const ContactData& ContactDraft::stored() const
{
    return isDatabase() ? m_data.RX_Contacts[m_row] : m_data.Contacts[m_row];
}

void ContactDraft::load(int row)
{
    m_row = row;
    m_emptiedNumber = Fault::None;
    m_replacedNumber.reset();
    contact = stored();
    if (isUsed(contact)) {
        number = NumToStr(contact.Code);
        return;
    }
    // A new contact takes nothing from the one that the row once held.
    number.clear();
    contact = {.ID = row + 1, .Call_Type = isDatabase() ? PrivateCall : GroupCall};
    contact.Name = defaultName(m_data, m_kind, row);
}

QString ContactDraft::correctNumber(const QString& typed)
{
    if (!isDigits(typed))
        return {};
    const qint64 id = typed.toLongLong();
    if (id != AllCallId)
        return QString::number(heldToCallIds(id));
    if (IsAllCallFree()) {
        setCallType(AllCall);
        return QString::number(AllCallId);
    }
    // A second all call is refused: the contact falls back to a group call with an empty number,
    // and the noted fault makes check() report it.
    setCallType(GroupCall);
    m_emptiedNumber = Fault::AllCallTaken;
    return {};
}

void ContactDraft::followCallType()
{
    contact.Ring = NoAlert;
    if (contact.Call_Type == AllCall && IsAllCallFree()) {
        // If "1234" stood here, it is kept while the number shows the all call ID. Choosing
        // another call type puts "1234" back, unless settleCallType() came in between.
        m_replacedNumber = std::exchange(number, QString::number(AllCallId));
        return;
    }
    if (contact.Call_Type == AllCall)
        contact.Call_Type = GroupCall;
    if (const std::optional<QString> replaced = std::exchange(m_replacedNumber, std::nullopt))
        number = *replaced;
    // Reached when a contact loaded as the all call gets another type: no replaced number exists,
    // and the all call ID must not stay.
    if (hasAllCallNumber()) {
        number.clear();
        m_emptiedNumber = Fault::NumberMissing;
    }
}

void ContactDraft::setCallType(CallType type)
{
    if (std::exchange(contact.Call_Type, type) != type)
        contact.Ring = NoAlert;
}

bool ContactDraft::hasAllCallNumber() const
{
    return number.toInt() == AllCallId;
}

bool ContactDraft::IsAllCallFree() const
{
    // The contact's own row is left out, so that an existing all call does not block itself.
    const auto isOtherAllCall = [this](int row, const ContactData& other) {
        return row != m_row && other.Code == AllCallId;
    };
    return (isDatabase() ? m_data.RX_Contacts.findUsed(isOtherAllCall)
                         : m_data.Contacts.findUsed(isOtherAllCall)) < 0;
}

Choices ContactDraft::alertChoices() const
{
    const bool isPrivate = contact.Call_Type == PrivateCall;
    Choices choices = numbered(callAlertTexts(isPrivate && contact.MyFriend == 1));
    if (!isPrivate)
        choices.erase(choices.begin() + RingAlert);
    return choices;
}

ContactDraft::Fault ContactDraft::check(bool sameNameAllowed) const
{
    if (number.isEmpty() && isUsed(stored()) && m_emptiedNumber != Fault::None)
        return m_emptiedNumber;
    // Deleting the contact and changing its call type both take a group call away, so either is
    // refused for the last one.
    if (!isDatabase() && (isEmpty() || contact.Call_Type != GroupCall) && IsLastGroupCall(m_data, m_row))
        return Fault::LastGroupCall;
    if (isEmpty())
        return Fault::None;
    if (!CheckIDRepeat(m_data, m_row, m_kind, number, contact.Call_Type))
        return Fault::NumberRepeated;
    if (!sameNameAllowed && !CheckNameRepeat(m_data, m_row, m_kind, contact.Name.view()))
        return Fault::NameRepeated;
    return Fault::None;
}

void ContactDraft::store() const
{
    const ContactData before = stored();
    // An emptied contact keeps its stored fields and only loses Valid.
    ContactData after = isEmpty() ? before : contact;
    after.Valid = !isEmpty();
    if (isUsed(after)) {
        after.Code = number.toInt();
        if (after.Call_Type != PrivateCall)
            after.MyFriend = 0;
    }
    if (!isDatabase()) {
        m_data.Contacts.edit(m_row) = after;
        // The record is already overwritten here, so the former state is passed along from the
        // copy.
        UpdateContactRefs(m_data, m_row, before.Valid, before.Call_Type);
    } else if (after != before) { // stepping through empty rows must not cost memory
        m_data.RX_Contacts.edit(m_row) = after;
    }
}

} // namespace radio
