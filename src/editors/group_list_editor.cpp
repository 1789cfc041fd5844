/*
 * Edits the name and the members of a receive group list. loadRecord() has GroupListContacts sort
 * the contacts into members and available ones, the picker is set up on these two lists, and
 * storeRecord() hands the members to storeGroupList().
 */
#include "editors/group_list_editor.h"

#include "editors/member_picker.h"
#include "model/lookups.h"

#include <QTimer>

namespace radio {

namespace {

constexpr TextId Title = T(21500, "Receive Group List");

} // namespace

Frm_X_GCall::Frm_X_GCall(Workspace& workspace, QWidget* parent)
    : RecordEditor("Frm_X_GCall", Title, ListKind::GroupLists, workspace, parent)
{
    setHelpPage("Frm_X_GCall");
    m_nameField = &body().text(T(21503, "Group List Name"), "GroupListName", m_name,
                               TextRule::anyText(GCallData().G_Name.capacity));
    constexpr auto ByName = MemberPicker::Order::ByName;
    MemberPicker::add(
        body(),
        {.available = {m_contacts.available, T(21501, "Available Talk Groups"), "AvailableGroups", ByName},
         .members = {m_contacts.members, T(21502, "Group List Members"), "GroupListMember", ByName},
         .capacity = GCallData().ContactID.size(),
         .name = [this](int contact) { return GetContactName(data(), contact); },
         .number = [this](int contact) { return GetContactID(data(), contact); },
         .numberTitle = T(108021, "ContactCode"),
         .nameTitle = T(108020, "ContactName"),
         .nameFirst = true,
         .orderButtons = false});
}

void Frm_X_GCall::loadRecord()
{
    const GCallData* list = data().GCall_List.used(row());
    m_name = list ? list->G_Name.text() : freeName();
    m_contacts = GroupListContacts::of(data(), row());
    if (m_contacts.clashes.isEmpty())
        return;
    // A dialog cannot close before it is open.
    QTimer::singleShot(0, this, [this] {
        for (const QString& clash : std::as_const(m_contacts.clashes))
            warn(clash);
        reject();
    });
}

bool Frm_X_GCall::storeRecord()
{
    // The dialog is open for a moment before it closes itself. After a clash the member list may
    // have been cut short, so storing it would lose members.
    if (!m_contacts.clashes.isEmpty())
        return false;
    const QString name = m_name.isEmpty() ? freeName() : m_name;
    // Without members the list is deleted and its name cleared, so the name needs no check then.
    if (!m_contacts.members.empty() && !checkName(name, m_nameField))
        return false;
    storeGroupList(data(), row(), name, m_contacts.members);
    return true;
}

} // namespace radio
