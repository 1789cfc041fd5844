#pragma once

#include "model/data_set.h"

// What keeps references sound after a record became used or empty. The caller stores the record first, and
// passes its 0-based row and what it was before.

namespace radio {

void UpdateChannelRefs(DataSet& data, int row, int oldValid);
void UpdatePersonRefs(DataSet& data, int row, int oldValid);
void UpdateContactRefs(DataSet& data, int row, int oldValid, int oldCallType);

/// After a zone was stored, emptied or pasted: the work and priority zones name used zones, scan-list
/// members that no used zone holds leave their lists, and the channel slots and priority channels that named
/// what they left follow.
void UpdateZoneRefs(DataSet& data);

/// Closes up the scan-list slots of every channel over the lists that are not used.
void CompactChannelScanLists(DataSet& data);

void UpdateGCallRefs(DataSet& data);
void UpdateFMRef(DataSet& data);
void UpdateAutoRepFreqRefs(DataSet& data);
void UpdateToneRefs(DataSet& data);

/// Drops a roaming channel that is now empty from the roaming zones; a zone left without members is emptied.
void UpdateRoamingChannelRefs(DataSet& data, int row);

/// Clears the priority channels that are no members of their scan list.
void CheckScanPriorityChannels(DataSet& data);

enum class Transmits { Analog, Digital };

/// The channel row when it is used and transmits that way, else the first that does, else 0.
int GetValidChannelOrFirst(const DataSet& data, int row, Transmits transmits);

/// The HotKeyCallKind that calls a contact of the given CallType.
HotKeyCallKind GetOneKeyCallKind(int callType);

} // namespace radio
