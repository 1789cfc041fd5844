/*
 * Edits a contact through a draft that holds the typed values and the rules. The fields are bound
 * to the draft, and their handlers pass each edit on to it. loadRecord fills the draft from the
 * current row, and storeRecord writes it back once its check finds no fault.
 */
#include "editors/contact_editor.h"

#include "editors/entry_rules.h"
#include "model/choice_texts.h"
#include "model/text_ids.h"

namespace radio {

namespace {

constexpr TextId ContactTitle = T(20500, "Contact / Talk Group");
constexpr TextId DatabaseTitle = T(20599, "Database Contact");
constexpr TextId LastGroupCallStays = T(99006, "The last group call cannot be deleted or given…");

} // namespace

Frm_X_Contact::Frm_X_Contact(Workspace& workspace, ListKind kind, QWidget* parent)
    : RecordEditor("Frm_X_Contact", kind == ListKind::Contacts ? ContactTitle : DatabaseTitle, kind,
                   workspace, parent),
      m_contact(workspace.data(), kind)
{
    setHelpPage("Frm_X_Contact");
    // The fields below are bound to this object inside the draft, so it must stay in place while
    // the form exists.
    ContactData& contact = m_contact.contact;
    // Bound to the draft's own number, not to a member of the contact record. It is locked while
    // the draft holds the all call number.
    m_numberField =
        &body().text(T(20510, "DMR ID"), "Number", m_contact.number, TextRule::digits(DmrIdDigits));
    m_numberField->onLeave([this](const QString& typed) { return m_contact.correctNumber(typed); })
        .onEdit([this] { m_contact.numberEdited(); })
        .enabledWhen([this] { return !m_contact.hasAllCallNumber(); });
    m_nameField =
        &body().text(T(20511, "Name"), "Name", contact.Name, TextRule::anyText(contact.Name.capacity));
    // The call type is handled in two steps: the draft follows each change at once and settles the
    // type when the field is left.
    body()
        .choice(T(20521, "Call Type"), "CallType", contact.Call_Type, numbered(callTypeTexts()))
        .onChange([this] { m_contact.followCallType(); })
        .onLeave([this] { m_contact.settleCallType(); });
    // The choices come from a function, so the draft can offer others as its contact changes. An
    // all call has no choice of alert.
    body()
        .choice(T(20520, "Call Alert"), "CallAlert", contact.Ring,
                [this] { return m_contact.alertChoices(); })
        .enabledWhen([&contact] { return contact.Call_Type != AllCall; });
    addDetails();
}

void Frm_X_Contact::addDetails()
{
    // The text parameter is generic, so each field takes its limit from its own capacity. Database
    // entries show every detail, while for contacts the extended flags in the settings decide. The
    // flag affects visibility alone; a hidden field keeps its value.
    const auto add = [this](TextId label, const QString& key, auto& text, ContactField field) {
        body().text(label, key, text, TextRule::anyText(text.capacity)).visibleWhen([this, field] {
            return kind() == ListKind::ContactDatabase || workspace().settings().extendedFlags().shows(field);
        });
    };
    ContactData& contact = m_contact.contact;
    add(T(20513, "Call Sign"), "CallSign", contact.CallSign, ContactField::CallSign);
    add(T(20512, "City"), "City", contact.City, ContactField::City);
    add(T(20514, "State"), "State", contact.Prov, ContactField::Prov);
    add(T(20515, "Country"), "Country", contact.Country, ContactField::Country);
    add(T(20516, "Remarks"), "Remarks", contact.Remarks, ContactField::Remarks);
}

void Frm_X_Contact::loadRecord()
{
    m_contact.load(row());
}

bool Frm_X_Contact::storeRecord()
{
    using enum ContactDraft::Fault;
    // The check comes before any writing, so a refused draft leaves the record untouched and the
    // form open for correction. The setting for equal names is passed along because it bears on
    // the check.
    switch (m_contact.check(workspace().settings().SameName())) {
    // A missing number gives no message; the cursor just moves to the field.
    case NumberMissing:
        m_numberField->focus();
        return false;
    case AllCallTaken:
    case NumberRepeated:
        return refuse(Message::IDRepeated, m_numberField);
    // No single field is at fault here, so none is passed with the message.
    case LastGroupCall:
        return refuse(LastGroupCallStays);
    case NameRepeated:
        return refuse(Message::NameRepeated, m_nameField);
    case None:
        break;
    }
    m_contact.store();
    return true;
}

} // namespace radio
