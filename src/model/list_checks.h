#pragma once

#include "model/data_set.h"

#include <QString>

#include <optional>

namespace radio {

/// The radio needs a radio ID, a contact and a zone. This is the message for the first list without one.
std::optional<QString> emptyListMessage(const DataSet& data);

/// Drops repeated channels and holes from a list's members; the others keep their order.
void Check_ZoneMembers(ZoneData& zone);
void Check_ScanMembers(ScanData& list);

/// Does so for every used zone and scan list, after a load, a read or an import.
void Check_ListMembers(DataSet& data);

/// Ends a group list before its first hole, and empties one that is left without members.
void CheckGCallMembers(GCallData& list);

/// Whether an entry of the contact database is in the friends list; only a private call can be.
inline bool isFriend(const ContactData& contact)
{
    return isUsed(contact) && contact.Call_Type == PrivateCall && contact.MyFriend != 0;
}

} // namespace radio
