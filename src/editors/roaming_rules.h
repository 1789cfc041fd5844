#pragma once

#include "model/formatters.h"
#include "model/messenger.h"
#include "model/pick_lists.h"

namespace radio {

/// A roaming channel while it is edited.
struct RoamingChannelDraft {
    enum class Fault { None, NoRxFrequency, NoTxFrequency, NameRepeated, SameFrequencies };

    QString rx;
    QString tx;
    QString name;
    std::uint8_t colourCode = UnusedColourCode;
    std::uint8_t slot = UnusedSlot;

    static RoamingChannelDraft of(const DataSet& data, int row);

    /// Takes all but the name from a memory channel.
    void fillFrom(const CHData& channel);

    /// Stores it unless it has a fault. Before they are compared, both frequencies are held to the receive
    /// bands, with a warning for each that lies outside.
    Fault store(DataSet& data, int row, Messenger& messenger);
};

/// The channels that transmit on another frequency than they receive on; the value is the row.
Choices duplexChannels(const DataSet& data);

/// A roaming zone while it is edited.
struct RoamingZoneDraft {
    QString name; // as typed: blanks alone count as a name
    MemberChannels channels; // rows of Wander_CHs

    static RoamingZoneDraft of(const DataSet& data, int row);

    bool isEmpty() const { return name.isEmpty() || channels.members.empty(); }
    void store(DataSet& data, int row) const;
};

} // namespace radio
