/*
 * Compacts the member lists of zones and scan lists in place, cuts receive group lists at their
 * first hole, and names the first required list that has no used row. Zones and scan lists share
 * one helper, which keeps parallel arrays in step.
 */
#include "model/list_checks.h"

#include "model/text_ids.h"

namespace radio {
namespace {

void dropRepeats(std::int16_t& count, auto& members, auto&... parallel)
{
    const auto oldCount = std::ssize(firstSlots(members, count));
    // The count restarts as the write position. It never passes the read position, so no member is
    // overwritten before it is read: 4, 7, 4, 9 becomes 4, 7, 9 with count 3.
    count = 0;
    for (int position = 0; position < oldCount; ++position) {
        if (members[position] == NoMember ||
            std::ranges::count(firstSlots(members, count), members[position]) > 0)
            continue;
        members[count] = members[position];
        ((parallel[count] = parallel[position]), ...);
        ++count;
    }
    // Slots freed at the end are reset in every array.
    std::fill(members.begin() + count, members.begin() + oldCount, NoMember);
    (std::fill(parallel.begin() + count, parallel.begin() + oldCount, NoMember), ...);
}

} // namespace

std::optional<QString> emptyListMessage(const DataSet& data)
{
    const auto message = [](TextId list) {
        return GetLangText(list) + u' ' + GetLangText(Message::ListIsEmpty);
    };
    if (data.Person.firstUsed() < 0)
        return message(Text::RadioIDList);
    if (data.Contacts.firstUsed() < 0)
        return message(Text::ContactList);
    if (data.Zones.firstUsed() < 0)
        return message(Text::ZoneList);
    return std::nullopt;
}

void Check_ZoneMembers(ZoneData& zone)
{
    dropRepeats(zone.CHs, zone.CH_Index);
}

void Check_ScanMembers(ScanData& list)
{
    dropRepeats(list.CHs, list.CH_Index, list.Zone_Index);
}

void Check_ListMembers(DataSet& data)
{
    data.Zones.editUsed(Check_ZoneMembers);
    data.Scans.editUsed(Check_ScanMembers);
}

void CheckGCallMembers(GCallData& list)
{
    const auto members = firstSlots(list.ContactID, list.G_Count);
    // Members behind the hole are not moved up: rows 3, -1, 5 leave a count of 1.
    list.G_Count = std::ranges::find_if(members, [](int row) { return row < 0; }) - members.begin();
    if (list.G_Count == 0)
        list.Valid = 0;
}

} // namespace radio
