/*
 * Splits the contacts into members of a group list and those still on offer, and writes an edited
 * list back. Within the two results an ID occurs only once; a second contact with the same ID ends
 * the pass and adds a message to clashes, which the caller has to look at before using the lists.
 */
#include "editors/group_list_rules.h"

#include "model/choice_texts.h"
#include "model/lookups.h"
#include "model/reference_upkeep.h"
#include "model/text_ids.h"

#include <QSet>

namespace radio {

namespace {

/// Another used contact with the same call type and ID; -1 for none.
int Find_SameContact(const DataSet& data, int row)
{
    const ContactData& contact = data.Contacts[row];
    return data.Contacts.findUsed([&](int otherRow, const ContactData& other) {
        return otherRow != row && other.Call_Type == contact.Call_Type && other.Code == contact.Code;
    });
}

QString clashMessage(const DataSet& data, int row, const QString& beforeNumber, const QString& between)
{
    QString error = QStringLiteral("Show Contact List Error");
    const int same = Find_SameContact(data, row);
    // Two members can share an ID with different call types. No such twin is found then, and the
    // message stays without details.
    if (same < 0)
        return error;
    const auto numbered = [&](int contact) -> QString {
        return GetLangText(Text::ContactNumber) + beforeNumber + QString::number(contact + 1);
    };
    // For ID 100 in rows 4 and 7, with "," between them, the second line names contacts 5 and 8.
    return error + u':' + QString::number(data.Contacts[row].Code) + "\r\n" + GetLangText(Text::ContactList) +
           u' ' + numbered(same) + between + numbered(row);
}

/// Whether the ID was not yet in the set.
bool claim(QSet<std::int32_t>& ids, std::int32_t id)
{
    const qsizetype before = ids.size();
    ids.insert(id);
    return ids.size() > before;
}

} // namespace

GroupListContacts GroupListContacts::of(const DataSet& data, int row)
{
    GroupListContacts contacts;
    const GCallData& list = data.GCall_List[row];
    QSet<std::int32_t> memberIds;
    // Slots from G_Count on are not read, and an unused list counts as having none.
    for (const int member : firstSlots(list.ContactID, isUsed(list) ? list.G_Count : 0)) {
        const ContactData* contact = data.Contacts.used(member);
        if (!contact)
            continue;
        if (!claim(memberIds, contact->Code)) {
            contacts.clashes << clashMessage(data, member, {}, ",");
            break;
        }
        contacts.members.push_back(member);
    }

    QSet<std::int32_t> offeredIds;
    // The search doubles as a loop: false goes on to the next contact, true stops at a clash and
    // makes its row the result.
    const int clash = data.Contacts.findUsed([&](int offered, const ContactData& contact) {
        if (contact.Call_Type != GroupCall || memberIds.contains(contact.Code))
            return false;
        if (!claim(offeredIds, contact.Code))
            return true;
        contacts.available.push_back(offered);
        return false;
    });
    if (clash >= 0)
        contacts.clashes << clashMessage(data, clash, "--", "  ");
    return contacts;
}

void storeGroupList(DataSet& data, int row, const QString& name, const std::vector<int>& members)
{
    GCallData& list = data.GCall_List.edit(row);
    // The count is also the next free slot, so the members stay without gaps when one is passed
    // over for want of a group call with its ID.
    list.G_Count = 0;
    for (const int member : members) {
        if (const int group = FindGroupCallByID(data, GetContactID(data, member)); group >= 0)
            list.ContactID.at(list.G_Count++) = group;
    }
    // Valid is set before isUsed() is asked, so the name follows the new state of the list.
    list.Valid = list.G_Count > 0;
    list.G_Name = isUsed(list) ? name : QString();
    UpdateGCallRefs(data);
}

} // namespace radio
