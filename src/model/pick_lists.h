#pragma once

#include "model/data_set.h"
#include "model/references.h"

#include <QString>

#include <vector>

namespace radio {

/// An entry of a choice list. It carries the value that choosing it stores, and is never found by its text.
struct Choice {
    QString text;
    int value = 0;

    bool operator==(const Choice&) const = default;
};

using Choices = std::vector<Choice>;

/// The used records by name; the value is the 0-based row.
Choices ShowCBL_Zone(const DataSet& data);
Choices ShowCBL_RadioID(const DataSet& data);

/// "None" with 0, then the used group lists that have members, with their 1-based numbers.
Choices ShowCBL_GroupList(const DataSet& data);

/// The used roaming zones; the value is the position among them.
Choices ShowCBL_RoamZone(const DataSet& data);

/// "VFO" with 0, then the zone's used channels with their 1-based member positions.
Choices ShowCBL_ZoneChannel(const DataSet& data, int zoneRow);

/// The 1-based numbers of the used FM channels or signalling entries; the value is `base` + the 0-based row.
Choices usedEntryNumbers(const DataSet& data, Target list, int base = 0);

/// The channel rows that the zone and scan-list editors offer, and those that they list as members.
struct MemberChannels {
    std::vector<int> available;
    std::vector<int> members;
};

/// The zone's used members in their order; every other used channel is available.
MemberChannels ShowLV_ZoneMember(const DataSet& data, const ZoneData& zone);

/// The list's members that lie in a used zone; the zones' other channels are available, zone by zone.
MemberChannels ShowLV_ScanMember(const DataSet& data, const ScanData& list);

} // namespace radio
