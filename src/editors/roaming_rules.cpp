/*
 * Moves roaming channels and roaming zones between the data set and the drafts that the dialogs
 * edit. of() builds a draft from a row, with a default name when the row is unused, and store()
 * writes it back. Storing an empty draft clears Valid, which deletes the record. A channel draft
 * can refuse to be stored, while a zone draft writes whatever it holds, so its name must be
 * checked beforehand.
 */
#include "editors/roaming_rules.h"

#include "editors/member_slots.h"
#include "model/frequencies.h"
#include "model/reference_upkeep.h"
#include "model/text_ids.h"
#include "model/unique_names.h"
#include "platform/numbers.h"

namespace radio {

namespace {

// The text is corrected in place and the number is read back from it, so draft and record agree.
// The callers pass the frequency that the row held before as the fallback.
double holdToReceiveBands(QString& text, double fallback, const BandLimits& band, Messenger& messenger)
{
    text = warnIfOutOfRange(FormatBandFre(text, fallback, Direction::Receive, band), messenger);
    return text.toDouble();
}

} // namespace

RoamingChannelDraft RoamingChannelDraft::of(const DataSet& data, int row)
{
    const WanderCHData* channel = data.Wander_CHs.used(row);
    if (!channel)
        return {.name = defaultName(data, ListKind::RoamingChannels, row)};
    return {FreToStr(channel->RX_Freq), FreToStr(channel->TX_Freq), channel->WCName.text(), channel->CC,
            channel->Slot};
}

void RoamingChannelDraft::fillFrom(const CHData& channel)
{
    rx = FreToStr(channel.RX_Fre);
    tx = GetTxFreStr(channel);
    colourCode = static_cast<std::uint8_t>(channel.CC);
    slot = static_cast<std::uint8_t>(channel.Slot);
}

RoamingChannelDraft::Fault RoamingChannelDraft::store(DataSet& data, int row, Messenger& messenger)
{
    // Work on a copy, so that a fault leaves the row as it was, though rx and tx may already be
    // corrected in the draft.
    WanderCHData channel = data.Wander_CHs[row];
    channel.Valid = !rx.isEmpty() || !tx.isEmpty() || !name.isEmpty();
    if (isUsed(channel)) {
        if (!isNumeric(rx))
            return Fault::NoRxFrequency;
        if (!isNumeric(tx))
            return Fault::NoTxFrequency;
        if (!CheckNameRepeat(data, row, ListKind::RoamingChannels, name))
            return Fault::NameRepeated;
        const BandLimits band = bandLimits(data.BandIndex());
        channel.RX_Freq = holdToReceiveBands(rx, channel.RX_Freq, band, messenger);
        channel.TX_Freq = holdToReceiveBands(tx, channel.TX_Freq, band, messenger);
        if (rx == tx)
            return Fault::SameFrequencies;
        channel.WCName = name;
        channel.CC = colourCode;
        channel.Slot = slot;
    }
    data.Wander_CHs.edit(row) = channel;
    UpdateRoamingChannelRefs(data, row);
    return Fault::None;
}

Choices duplexChannels(const DataSet& data)
{
    Choices choices;
    data.ChannelDadas.forEachUsed([&](int row, const CHData& channel) {
        // The label joins name and ID, so "Relay" with ID 12 reads "Relay|12".
        if (channel.Valid == 1 && GetTxFreStr(channel) != FreToStr(channel.RX_Fre))
            choices.push_back({channel.Name.text() + u'|' + QString::number(channel.ID), row});
    });
    return choices;
}

RoamingZoneDraft RoamingZoneDraft::of(const DataSet& data, int row)
{
    const RomaZoneData& zone = data.RomaZones[row];
    RoamingZoneDraft draft{.name = isUsed(zone) ? zone.Name.text()
                                                : defaultName(data, ListKind::RoamingZones, row)};
    const auto isMember = [&](int channel) {
        return std::ranges::count(draft.channels.members, channel) > 0;
    };
    // Slots that name an unused channel or repeat an earlier one are dropped: 4, 9, 4 with row 9
    // unused gives just 4.
    for (const int channel : firstSlots(zone.RomaCH_Index, isUsed(zone) ? zone.RomaCH_Count : 0)) {
        if (data.Wander_CHs.used(channel) && !isMember(channel))
            draft.channels.members.push_back(channel);
    }
    data.Wander_CHs.forEachUsed([&](int channel, const WanderCHData&) {
        if (!isMember(channel))
            draft.channels.available.push_back(channel);
    });
    return draft;
}

void RoamingZoneDraft::store(DataSet& data, int row) const
{
    RomaZoneData& zone = data.RomaZones.edit(row);
    // For an empty draft only Valid changes; the old name and slots stay in the row.
    zone.Valid = !isEmpty();
    if (isUsed(zone)) {
        zone.Name = name;
        zone.RomaCH_Count = fillSlots(zone.RomaCH_Index, channels.members);
    }
}

} // namespace radio
