#pragma once

#include "model/pick_lists.h"

namespace radio {

/// A zone while it is edited.
struct ZoneDraft {
    QString name; // as typed: blanks alone count as a name
    MemberChannels channels;
    int channelA = NoMember;
    int channelB = NoMember;
    bool hidden = false;

    static ZoneDraft of(const DataSet& data, int row);

    bool isEmpty() const { return name.isEmpty() || channels.members.empty(); }

    /// After the members changed: keeps A and B on members, and on different ones where it can.
    void followMembers(const DataSet& data);

    void store(DataSet& data, int row) const;
};

/// The channels by name; the value is the row.
Choices channelChoices(const DataSet& data, const std::vector<int>& rows);

void hideAllZones(DataSet& data, bool hidden);

} // namespace radio
