#pragma once

#include "model/pick_lists.h"

namespace radio {

/// The bits of ScanSetData::Scn_PriorityCh.
enum ScanPriorities { FirstPriority = 1, SecondPriority = 2 };

/// A scan list while it is edited.
struct ScanListDraft {
    QString name;
    MemberChannels channels;
    ScanSetData settings;

    static ScanListDraft of(const DataSet& data, int row);

    bool isEmpty() const { return name.isEmpty() || channels.members.empty(); }

    /// None, the selected channel and the members, as PriorityChannel values.
    Choices priorityChannels(const DataSet& data) const;

    /// The revert choices, without those that name a priority channel that is not selected.
    Choices revertChoices() const;

    void store(DataSet& data, int row) const;
};

} // namespace radio
