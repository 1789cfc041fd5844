#pragma once

#include "model/data_set.h"
#include "model/list_kind.h"

#include <QString>

#include <vector>

// Between the rows that records hold and the names and IDs that the user sees. A row outside its table counts
// as an empty one. Names are compared exactly, and the first match wins.

namespace radio {

QString GetChannelName(const DataSet& data, int row, const QString& fallback = {});
QString GetRadioIDName(const DataSet& data, int row);
QString GetZoneName(const DataSet& data, int row);
QString GetScanName(const DataSet& data, int row);

// A channel names up to eight scan lists. That is apart from the members that those lists have themselves.
using ChScanListSlots = decltype(CHData::ScanList);

/// The rows of the scan lists that the slots name, without repeats and without lists that are not in use.
std::vector<int> Load_ChScanList(const DataSet& data, const ChScanListSlots& stored);
ChScanListSlots Save_ChScanList(const std::vector<int>& rows);

QString GetContactName(const DataSet& data, int row);
QString GetContactTypeName(const DataSet& data, int row);

/// -1 for an empty row.
std::int32_t GetContactID(const DataSet& data, int row);

/// The text of a scan list's PriorityChannel value.
QString GetPriorityChName(const DataSet& data, int priority, const QString& fallback = {});

/// The name of the group list with a 1-based number, or the text for none.
QString GetGroupListName(const DataSet& data, int number);

/// The first used zone that holds each channel, found in one pass over the zones.
class ZonesOfChannels {
public:
    explicit ZonesOfChannels(const DataSet& data);

    /// -1 for an empty channel and for one that no zone holds.
    int FindZoneByChannel(int channel) const
    {
        return channel >= 0 && channel < std::ssize(m_zones) ? m_zones[channel] : -1;
    }

private:
    std::vector<int> m_zones;
};

/// The first group call of Contacts with that ID; -1 for none.
int FindGroupCallByID(const DataSet& data, std::int32_t id);

/// True when no other used channel has the name together with both frequencies of `channel`.
bool CheckChannelNameFre(const DataSet& data, int exceptRow, QStringView name, const CHData& channel);

/// True when no other used record has the ID (contacts: with the same call type). The address book compares
/// texts, so leading zeros count; for the other lists a text that is no number is never free.
bool CheckIDRepeat(const DataSet& data, int exceptRow, ListKind kind, QStringView id, int callType = 0);

} // namespace radio
