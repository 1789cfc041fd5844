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

/// Calls `use(member...)` with the members that lead from a `DataSet` to the rows of the list: one for a
/// table of the data set, three for a list within its settings.
constexpr auto withTargetMembers(Target target, auto use)
{
    switch (target) {
    case Target::Channels:
        return use(&DataSet::ChannelDadas);
    case Target::RadioIDs:
        return use(&DataSet::Person);
    case Target::Zones:
        return use(&DataSet::Zones);
    case Target::ScanLists:
        return use(&DataSet::Scans);
    case Target::Contacts:
        return use(&DataSet::Contacts);
    case Target::GroupLists:
        return use(&DataSet::GCall_List);
    case Target::Messages:
        return use(&DataSet::PreSMSs);
    case Target::FMChannels:
        return use(&DataSet::FMDadas);
    case Target::AutoRepeaterOffsets:
        return use(&DataSet::AutoRepFreqs);
    case Target::RoamingChannels:
        return use(&DataSet::Wander_CHs);
    case Target::DtmfCodes:
        return use(&DataSet::Head, &HeadData::DTMFData, &DTMFData::EncInfo);
    case Target::TwoToneCodes:
        return use(&DataSet::Head, &HeadData::Tone2Data, &Tone2Data::Inf);
    case Target::FiveToneCodes:
        return use(&DataSet::Head, &HeadData::Tone5Data, &Tone5Data::Info);
    case Target::DtmfOwnIDs:
        return use(&DataSet::DTMF_Decodes);
    case Target::TwoToneDecodes:
        return use(&DataSet::Tone2_Decodes);
    case Target::FiveToneOwnIDs:
        break;
    }
    return use(&DataSet::Tone5_Decodes);
}

/// Calls `visit(target, field, value)` for every field of `data` that points into a list, with its address
/// and what it holds as stored, base and all: for checks that follow each reference through a format.
void forEachReferenceField(
    DataSet& data, const std::function<void(Target target, const void* field, std::int64_t value)>& visit);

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
