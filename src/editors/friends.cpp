/*
 * Keeps the rows of the friends in name order and writes the changes back only in store(). Until
 * then the MyFriend marks in the database stay as they were, so the list can be dropped without a
 * trace.
 */
#include "editors/friends.h"

#include "model/list_checks.h"
#include "platform/numbers.h"

namespace radio {

namespace {

bool matches(const QString& wanted, const auto& text)
{
    return wanted.isEmpty() || text.view().compare(wanted, Qt::CaseInsensitive) == 0;
}

} // namespace

bool FriendQuery::isEmpty() const
{
    // An ID that is no number sets no condition, so a query with nothing but "abc" counts as
    // empty.
    return name.isEmpty() && callSign.isEmpty() && !isNumeric(id);
}

FriendList::FriendList(DataSet& data) : m_data(data)
{
    data.RX_Contacts.forEachUsed([this](int row, const ContactData& contact) {
        if (!isFriend(contact))
            return;
        // Rows beyond the capacity go into neither list, so store() leaves their marks alone.
        if (isFull())
            m_incomplete = true;
        else
            add(row);
    });
}

std::optional<int> FriendList::Search_FriendContact(const FriendQuery& query) const
{
    // A numeric ID that does not fit 32 bits can match no entry. Without this exit it would count
    // as no condition.
    const std::optional<std::int32_t> id = toWhole<std::int32_t>(query.id);
    if (!id && isNumeric(query.id))
        return std::nullopt;
    const int found = m_data.RX_Contacts.findUsed([&](int row, const ContactData& contact) {
        return contact.Call_Type == PrivateCall && (!id || contact.Code == *id) &&
               matches(query.name, contact.Name) && matches(query.callSign, contact.CallSign) &&
               std::ranges::count(m_rows, row) == 0;
    });
    return found < 0 ? std::nullopt : std::optional(found);
}

int FriendList::add(int row)
{
    // An equal name goes behind those already listed.
    const auto place = std::ranges::upper_bound(m_rows, row, [this](int a, int b) {
        return m_data.RX_Contacts[a].Name.view().compare(m_data.RX_Contacts[b].Name.view(),
                                                         Qt::CaseInsensitive) < 0;
    });
    const auto position = static_cast<int>(place - m_rows.begin());
    m_rows.insert(place, row);
    return position;
}

void FriendList::removeAt(int position)
{
    m_removed.push_back(m_rows[position]);
    m_rows.erase(m_rows.begin() + position);
}

void FriendList::store() const
{
    // Removed rows come first: one that was removed and added again is in both lists and must end
    // up marked.
    for (const int row : m_removed)
        m_data.RX_Contacts.edit(row).MyFriend = 0;
    for (const int row : m_rows) {
        if (m_data.RX_Contacts[row].MyFriend != 1) // writing would copy a page that the file copy shares
            m_data.RX_Contacts.edit(row).MyFriend = 1;
    }
}

} // namespace radio
