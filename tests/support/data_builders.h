#pragma once

#include "model/data_set.h"

#include <vector>

// Each of these fills one 0-based row and returns it for further changes. None runs any upkeep.

namespace radio::test {

CHData& putChannel(DataSet& data, int row, const QString& name, double rxFre = 439.5,
                   ChannelType type = DigitalChannel);
PCData& putRadioID(DataSet& data, int row, const QString& name, std::int32_t id);
ContactData& putContact(DataSet& data, int row, const QString& name, std::int32_t id,
                        CallType type = GroupCall);
ZoneData& putZone(DataSet& data, int row, const QString& name, const std::vector<int>& channels);
/// The members are taken from the first zone that holds them.
ScanData& putScanList(DataSet& data, int row, const QString& name, const std::vector<int>& channels);
/// A call code of `code.size()` digits.
CBData& putAddress(DataSet& data, int row, QStringView code, const QString& name = "Book");
GCallData& putGroupList(DataSet& data, int row, const QString& name, const std::vector<int>& contacts);
WanderCHData& putRoamingChannel(DataSet& data, int row, const QString& name, double rxFre = 439.5);
RomaZoneData& putRoamingZone(DataSet& data, int row, const QString& name, const std::vector<int>& channels);
PreSMSData& putMessage(DataSet& data, int row, const QString& text);

/// Fills the first rows of the contact database with private calls of about 45 characters of text each, their
/// IDs distinct and out of order.
void fillContactDatabase(DataSet& data, int count);

/// A new data set whose lists of channels, radio IDs, zones, scan lists, contacts, group lists, messages and
/// roaming records are all full. The contact database stays empty.
DataSet fullDataSet();

/// The members that a list's count covers, for comparing.
std::vector<int> members(const auto& array, int count)
{
    return {array.begin(), array.begin() + count};
}

} // namespace radio::test
