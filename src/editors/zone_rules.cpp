/*
 * Reads and stores zones as drafts and settles which members the A and B channels are on.
 * workChannel() picks the member for a side and compares channels by name as well as by row.
 * Loading checks each side alone, whereas followMembers() also tries to keep the two apart.
 * Storing an empty draft deletes the zone, and UpdateZoneRefs() runs either way.
 */
#include "editors/zone_rules.h"

#include "editors/member_slots.h"
#include "model/lookups.h"
#include "model/reference_upkeep.h"
#include "model/unique_names.h"

namespace radio {

namespace {

/// The member for one side of the radio: the wanted one, unless it is gone or the other side is on it.
int workChannel(const DataSet& data, const std::vector<int>& members, int wanted, int other)
{
    if (members.empty())
        return NoMember;
    const QString otherName = GetChannelName(data, other);
    const bool isMember = std::ranges::count(members, wanted) > 0;
    if (isMember && (wanted != other || otherName.isEmpty()))
        return wanted;
    // Names decide here, so a member with the same name as the other side's channel is passed over
    // too.
    const auto different =
        std::ranges::find_if(members, [&](int member) { return GetChannelName(data, member) != otherName; });
    if (different != members.end())
        return *different;
    return isMember ? wanted : members.front();
}

} // namespace

ZoneDraft ZoneDraft::of(const DataSet& data, int row)
{
    const ZoneData* zone = data.Zones.used(row);
    if (!zone)
        return {.name = defaultName(data, ListKind::Zones, row), .channels = ShowLV_ZoneMember(data, {})};
    ZoneDraft draft{.name = zone->ZoneName.text(),
                    .channels = ShowLV_ZoneMember(data, *zone),
                    .hidden = zone->ZoneHide != 0};
    // With NoMember as the other side, a zone stored with A and B on the same member loads
    // unchanged.
    draft.channelA = workChannel(data, draft.channels.members, zone->CurWorkCH, NoMember);
    draft.channelB = workChannel(data, draft.channels.members, zone->CurWorkCH_Sub, NoMember);
    return draft;
}

void ZoneDraft::followMembers(const DataSet& data)
{
    // Several first members that arrive together end as if they had come one by one.
    if (channelA == NoMember && !channels.members.empty())
        channelA = channels.members.front();
    // B gives way first: with members 3 and 5, named differently, and both sides on 3, B moves to
    // 5 and A stays. In the other order A would move.
    channelB = workChannel(data, channels.members, channelB, channelA);
    channelA = workChannel(data, channels.members, channelA, channelB);
}

void ZoneDraft::store(DataSet& data, int row) const
{
    ZoneData& zone = data.Zones.edit(row);
    zone.Valid = !isEmpty();
    if (isUsed(zone)) {
        zone.ZoneName = name;
        zone.ZoneHide = hidden;
        zone.CHs = fillSlots(zone.CH_Index, channels.members);
        zone.CurWorkCH = static_cast<std::int16_t>(channelA);
        zone.CurWorkCH_Sub = static_cast<std::int16_t>(channelB);
    }
    UpdateZoneRefs(data);
}

Choices channelChoices(const DataSet& data, const std::vector<int>& rows)
{
    Choices choices;
    // Rows as values keep channels of the same name apart.
    for (const int row : rows)
        choices.push_back({GetChannelName(data, row), row});
    return choices;
}

void hideAllZones(DataSet& data, bool hidden)
{
    data.Zones.editUsed([hidden](ZoneData& zone) {
        if (zone.Valid == 1)
            zone.ZoneHide = hidden;
    });
}

} // namespace radio
