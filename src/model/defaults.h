#pragma once

#include "model/bands.h"
#include "model/data_set.h"

namespace radio {

/// A channel that is made anew, the default channel among them, is in no scan list, so its slots name none.
CHData inNoScanList(CHData channel);

/// The default channel of a program folder that has no "Default.ini".
CHData BuildDefaultChannel(const BandLimits& band);

/// The record that an empty channel row starts from: the default channel, unused, under a free name and in
/// no scan list.
CHData GetDefaultChannel(const DataSet& data, const CHData& defaultChannel, int row);

/// Names this model in the head; the band stays.
void SetFileHead(FileHead& head);

void InitScanSetData(ScanSetData& settings);
void InitZoneBarsData(DataSet& data);

inline constexpr EMGCodeData DefaultEMGCodes{.Code_N = 0xFFFF, .Code_E = 0xFFFF};
void InitEMGCodeList(DataSet& data);

/// Numbers and empties every row, and lets `reset` set further fields.
void emptyRows(auto& table, auto reset)
{
    table.editAll([&](int row, auto& record) {
        record.ID = row + 1;
        record.Valid = 0;
        reset(record);
    });
}

void emptyRows(auto& table)
{
    emptyRows(table, [](auto&) {});
}

// Each of these leaves its list without a used row.
void InitChannelData(DataSet& data);
void InitZoneData(DataSet& data);
void InitScanData(DataSet& data);
void InitCBData(DataSet& data);
void InitGCallData(DataSet& data);
void emptyContactLists(DataSet& data);
void emptyMessages(DataSet& data);

/// Turns `data` into a new data set of its own band. Fields that have no default keep their values, as do
/// most fields of emptied rows.
void applyDefaults(DataSet& data, const CHData& defaultChannel);

/// A new data set made from nothing, with the built default channel.
DataSet newDataSet(int bandIndex = 0);

} // namespace radio
