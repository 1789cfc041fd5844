/*
 * Carries the roaming channels and zones, which travel with the optional settings, to the image
 * and back. In both directions the channels go before the zones, whose members are one-byte
 * channel indexes, ended on a read by the first value that is no channel.
 */
#include "codec/record_codecs.h"

namespace radio::codec {
namespace {

constexpr int ReceiveOffset = 0;
constexpr int TransmitOffset = 4;

constexpr auto channelSlot = [](auto& slot, auto& channel) {
    slot.bcdFrequency(ReceiveOffset, channel.RX_Freq);
    slot.bcdFrequency(TransmitOffset, channel.TX_Freq);
    slot.bytes(8, channel.CC, channel.Slot);
    slot.text(10, {16}, channel.WCName);
};

constexpr auto zoneSlot = [](auto& slot, auto& zone) {
    slot.members(0, {.size = 1, .limit = memory::RoamingChannels.count}, zone.RomaCH_Index,
                 zone.RomaCH_Count);
    slot.text(64, {16}, zone.Name);
};

void decodeChannel(SlotReader& slot, WanderCHData& channel)
{
    // Checked first, because bcdFrequency throws on a digit above 9; erased bytes (FFh) thus make
    // the channel unused rather than failing the read.
    channel.Valid = slot.decimal(ReceiveOffset, 4) && slot.decimal(TransmitOffset, 4);
    if (isUsed(channel))
        channelSlot(slot, channel);
}

} // namespace

void encodeRoaming(Encoder& out, const DataSet& data)
{
    out.section(node::RoamingChannelList);
    out.usedRecords(memory::RoamingChannelBitmap, memory::RoamingChannels, data.Wander_CHs, channelSlot);
    out.section(node::RoamingZoneList);
    out.usedRecords(memory::RoamingZoneBitmap, memory::RoamingZones, data.RomaZones, zoneSlot);
}

void decodeRoaming(Decoder& in, DataSet& data)
{
    in.usedRecords(memory::RoamingChannelBitmap, memory::RoamingChannels, data.Wander_CHs, decodeChannel);
    in.usedRecords(memory::RoamingZoneBitmap, memory::RoamingZones, data.RomaZones, zoneSlot);
    // The image holds no ID, so it follows from the place: row 0 gets 1.
    data.RomaZones.editAll([](int row, RomaZoneData& zone) { zone.ID = static_cast<std::int16_t>(row + 1); });
}

} // namespace radio::codec
