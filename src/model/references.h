#pragma once

#include "model/data_set.h"
#include "model/list_kind.h"

#include <functional>

// Which field points into which list, and in what coding, is written down once: in references.cpp.

namespace radio {

/// A list that other records point into.
enum class Target {
    Channels,
    RadioIDs,
    Zones,
    ScanLists,
    Contacts,
    GroupLists,
    Messages,
    FMChannels,
    AutoRepeaterOffsets,
    RoamingChannels,
    DtmfCodes,
    TwoToneCodes,
    FiveToneCodes,
    DtmfOwnIDs,
    TwoToneDecodes,
    FiveToneOwnIDs,
};

/// How many rows of the list a reference may name.
int rowCount(const DataSet& data, Target target);

/// Whether a 0-based row is in use; false for one outside the list.
bool isRowUsed(const DataSet& data, Target target, std::int64_t row);

/// The row when it is used, else the first used row, else 0.
int validOrFirst(const DataSet& data, Target target, int row);

/// Makes every reference to a row of the list name `newRow(row)`, in one pass. References that name nothing
/// stay as they are.
void remapReferences(DataSet& data, Target target, const std::function<int(int)>& newRow);

/// Re-points or clears, each by its own rule, the single references that name an empty row of the list.
void repairReferences(DataSet& data, Target target);

/// Lets the references follow two records that have just exchanged their 0-based rows.
void SwapRecordRefs(DataSet& data, int a, int b, ListKind kind);

} // namespace radio
