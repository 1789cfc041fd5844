#include "editors/contact_editor.h"

#include "editors/entry_rules.h"
#include "model/choice_texts.h"
#include "model/text_ids.h"

namespace radio {

namespace {

constexpr TextId ContactTitle = 20500;
constexpr TextId DatabaseTitle = 20599;
constexpr TextId LastGroupCallStays = 99006;

} // namespace

Frm_X_Contact::Frm_X_Contact(Workspace& workspace, ListKind kind, QWidget* parent)
    : RecordEditor("Frm_X_Contact", kind == ListKind::Contacts ? ContactTitle : DatabaseTitle, kind,
                   workspace, parent),
      m_contact(workspace.data(), kind)
{
    setHelpPage("Frm_X_Contact");
    ContactData& contact = m_contact.contact;
    m_numberField = &body().text(20510, "Number", m_contact.number, TextRule::digits(DmrIdDigits));
    m_numberField->onLeave([this](const QString& typed) { return m_contact.correctNumber(typed); })
        .onEdit([this] { m_contact.numberEdited(); })
        .enabledWhen([this] { return !m_contact.hasAllCallNumber(); });
    m_nameField = &body().text(20511, "Name", contact.Name, TextRule::anyText(contact.Name.capacity));
    body()
        .choice(20521, "CallType", contact.Call_Type, numbered(callTypeTexts()))
        .onChange([this] { m_contact.followCallType(); })
        .onLeave([this] { m_contact.settleCallType(); });
    body()
        .choice(20520, "CallAlert", contact.Ring, [this] { return m_contact.alertChoices(); })
        .enabledWhen([&contact] { return contact.Call_Type != AllCall; });
    addDetails();
}

void Frm_X_Contact::addDetails()
{
    const auto add = [this](TextId label, const QString& key, auto& text, ContactField field) {
        body().text(label, key, text, TextRule::anyText(text.capacity)).visibleWhen([this, field] {
            return kind() == ListKind::ContactDatabase || workspace().settings().extendedFlags().shows(field);
        });
    };
    ContactData& contact = m_contact.contact;
    add(20513, "CallSign", contact.CallSign, ContactField::CallSign);
    add(20512, "City", contact.City, ContactField::City);
    add(20514, "State", contact.Prov, ContactField::Prov);
    add(20515, "Country", contact.Country, ContactField::Country);
    add(20516, "Remarks", contact.Remarks, ContactField::Remarks);
}

void Frm_X_Contact::loadRecord()
{
    m_contact.load(row());
}

bool Frm_X_Contact::storeRecord()
{
    using enum ContactDraft::Fault;
    switch (m_contact.check(workspace().settings().SameName())) {
    case NumberMissing:
        m_numberField->focus();
        return false;
    case AllCallTaken:
    case NumberRepeated:
        return refuse(Message::IDRepeated, m_numberField);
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
