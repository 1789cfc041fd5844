/*
 * Builds lists to choose from out of the used rows of a data set: names paired with the value each
 * choice stands for, and channels split into members and those still available. What the value
 * means differs between the functions, being a row, a row plus one or a position, so results are
 * not interchangeable.
 */
#include "model/pick_lists.h"

#include "model/lookups.h"
#include "model/text_ids.h"

#include <bitset>

namespace radio {
namespace {

Choices usedNames(const auto& table, auto name, Choices choices = {})
{
    table.forEachUsed([&](int row, const auto& record) { choices.push_back({(record.*name).text(), row}); });
    return choices;
}

/// Puts each used channel into one of the two lists at most.
class ChannelDealer {
public:
    explicit ChannelDealer(const DataSet& data) : m_data(data) {}

    void deal(int channel, std::vector<int>& list)
    {
        if (m_data.ChannelDadas.used(channel) && !m_dealt[channel]) {
            m_dealt[channel] = true;
            list.push_back(channel);
        }
    }

private:
    const DataSet& m_data;
    std::bitset<decltype(DataSet::ChannelDadas)::size()> m_dealt;
};

} // namespace

Choices ShowCBL_Zone(const DataSet& data)
{
    return usedNames(data.Zones, &ZoneData::ZoneName);
}

Choices ShowCBL_RadioID(const DataSet& data)
{
    return usedNames(data.Person, &PCData::Name);
}

// Values are the row plus one, since 0 stands for None. Empty lists are skipped without
// renumbering: with only rows 0 and 2 filled, the values are 1 and 3.
Choices ShowCBL_GroupList(const DataSet& data)
{
    Choices choices{{GetLangText(Text::None), 0}};
    data.GCall_List.forEachUsed([&](int row, const GCallData& list) {
        if (list.G_Count > 0)
            choices.push_back({list.G_Name.text(), row + 1});
    });
    return choices;
}

Choices ShowCBL_RoamZone(const DataSet& data)
{
    Choices choices = usedNames(data.RomaZones, &RomaZoneData::Name);
    // Replaces the rows with positions among the used zones, so rows 2 and 5 become 0 and 1.
    for (int position = 0; Choice & choice : choices)
        choice.value = position++;
    return choices;
}

Choices ShowCBL_ZoneChannel(const DataSet& data, int zoneRow)
{
    Choices choices{{"VFO", 0}};
    const ZoneData* zone = data.Zones.used(zoneRow);
    if (!zone)
        return choices;
    for (int position = 0; const int member : firstSlots(zone->CH_Index, zone->CHs)) {
        // Counted before the check, so an unused member leaves a gap: if the second of three is
        // unused, the values are 1 and 3.
        ++position;
        if (const CHData* channel = data.ChannelDadas.used(member))
            choices.push_back({channel->Name.text(), position});
    }
    return choices;
}

Choices usedEntryNumbers(const DataSet& data, Target list, int base)
{
    Choices choices;
    for (int row = 0; row < rowCount(data, list); ++row) {
        if (isRowUsed(data, list, row))
            choices.push_back({QString::number(row + 1), base + row});
    }
    return choices;
}

MemberChannels ShowLV_ZoneMember(const DataSet& data, const ZoneData& zone)
{
    MemberChannels channels;
    ChannelDealer dealer(data);
    // Members are dealt first; otherwise the loop over all channels would claim them as available.
    for (const int member : firstSlots(zone.CH_Index, zone.CHs))
        dealer.deal(member, channels.members);
    for (int channel = 0; channel < ChannelCount; ++channel)
        dealer.deal(channel, channels.available);
    return channels;
}

MemberChannels ShowLV_ScanMember(const DataSet& data, const ScanData& list)
{
    MemberChannels channels;
    ChannelDealer dealer(data);
    const ZonesOfChannels zones(data);
    // Members that no zone holds are left out, and a channel in several zones is offered once.
    for (const int member : firstSlots(list.CH_Index, list.CHs)) {
        if (zones.FindZoneByChannel(member) >= 0)
            dealer.deal(member, channels.members);
    }
    data.Zones.forEachUsed([&](int, const ZoneData& zone) {
        for (const int channel : firstSlots(zone.CH_Index, zone.CHs))
            dealer.deal(channel, channels.available);
    });
    return channels;
}

} // namespace radio
