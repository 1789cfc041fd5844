/*
 * Turns a scan list row into a draft and back, and works out which priority and revert choices fit
 * the draft's present state. Storing also records a zone for the channel in each slot. It ends
 * with CompactChannelScanLists(), for a deleted list too.
 */
#include "editors/scan_list_rules.h"

#include "editors/member_slots.h"
#include "forms/choices.h"
#include "model/lookups.h"
#include "model/reference_upkeep.h"
#include "model/scan_texts.h"
#include "model/unique_names.h"

namespace radio {

namespace {

/// The priority channel that each revert choice needs.
constexpr std::array<int, 8> RevertNeeds{0, 0, FirstPriority, SecondPriority,
                                         0, 0, FirstPriority, SecondPriority};

} // namespace

ScanListDraft ScanListDraft::of(const DataSet& data, int row)
{
    const ScanData& list = data.Scans[row];
    // An unused row still supplies its ScanSet, so a new list starts with the settings left there.
    if (!isUsed(list))
        return {defaultName(data, ListKind::ScanLists, row), ShowLV_ScanMember(data, {}), list.ScanSet};
    return {list.Name.text(), ShowLV_ScanMember(data, list), list.ScanSet};
}

Choices ScanListDraft::priorityChannels(const DataSet& data) const
{
    Choices choices;
    const auto offer = [&](int value) { choices.push_back({GetPriorityChName(data, value), value}); };
    offer(NoPriorityChannel);
    offer(SelectedPriorityChannel);
    for (const int channel : channels.members)
        offer(FirstPriorityChannel + channel);
    return choices;
}

Choices ScanListDraft::revertChoices() const
{
    Choices choices = numbered(scanRevertTexts());
    std::erase_if(choices, [this](const Choice& choice) {
        // With Scn_PriorityCh 1, the values 3 and 7 go, as they need bit 2. The value is the index
        // into RevertNeeds, so each revert text needs an entry there.
        return (RevertNeeds[choice.value] & ~settings.Scn_PriorityCh) != 0;
    });
    return choices;
}

void ScanListDraft::store(DataSet& data, int row) const
{
    ScanData& list = data.Scans.edit(row);
    list.Valid = !isEmpty();
    if (isUsed(list)) {
        list.Name = name;
        list.ScanSet = settings;
        list.CHs = fillSlots(list.CH_Index, channels.members);
        const ZonesOfChannels zones(data);
        // Reads the slots just filled, and covers the whole array, not only the first CHs entries.
        std::ranges::transform(list.CH_Index, list.Zone_Index.begin(),
                               [&](int channel) { return zones.FindZoneByChannel(channel); });
    }
    CompactChannelScanLists(data);
}

} // namespace radio
