/*
 * Packs channels into slots of the radio's memory image and unpacks them again. One generic layout
 * serves both directions: with a SlotWriter it stores the fields, with a SlotReader it fills them
 * in. A bitmap tells which slots are in use, and one more byte per channel lies in a region of its
 * own. A read first resets the channels, then overwrites those that decode; a bad value in a
 * channel slot ends the whole read with a DecodeFailure.
 */
#include "codec/record_codecs.h"
#include "model/defaults.h"
#include "model/dmr_mode.h"
#include "model/unique_names.h"

namespace radio::codec {
namespace {

// Named because decodeChannel tests these same bytes before the layout reads them.
constexpr int FrequencyOffset = 0;
constexpr int ShiftOffset = 4;

void transmitContact(SlotWriter& slot, int offset, const CHData& channel)
{
    slot.signed32(offset, channel.Call_ID);
}

/// A contact beyond the contact list names none, as does one whose high byte is 7Fh or more.
void transmitContact(SlotReader& slot, int offset, CHData& channel)
{
    constexpr int FirstNoneHighByte = 0x7F;
    slot.signed32(offset, channel.Call_ID);
    channel.Call_ID_Index = channel.Call_ID;
    // The byte test catches what the count cannot: FFFFFFFFh reads as -1, which is below the
    // count. Call_ID 0 is also the first contact's row, so only the index of -1 says that there is
    // none.
    if (slot.stored(offset + 3) >= FirstNoneHighByte || channel.Call_ID >= memory::Contacts.count) {
        channel.Call_ID = 0;
        channel.Call_ID_Index = -1;
    }
}

constexpr auto channelSlot = [](auto& slot, auto& channel) {
    slot.bcdFrequency(FrequencyOffset, channel.RX_Fre);
    slot.bcdFrequency(ShiftOffset, channel.Offset_Fre);
    // The braces give the first bit, counted from the lowest, and the width, 1 if left out. Type 1
    // and Power 2, with WN and Dup 0, make 1 + 2 * 4 = 09h.
    slot.bits(8, {0, 2}, channel.Type);
    slot.bits(8, {2, 2}, channel.Power);
    slot.bits(8, {4, 2}, channel.WN);
    slot.bits(8, {6, 2}, channel.Dup);
    slot.bits(9, {0, 2}, channel.Dec_Type);
    slot.bits(9, {2, 2}, channel.Enc_Type);
    slot.bits(9, {4}, channel.Invert);
    slot.bits(9, {5}, channel.OVIE);
    slot.bits(9, {6}, channel.OacsuSet);
    slot.bits(9, {7}, channel.TalkAround);
    slot.byte(10, channel.Enc_CTCSS);
    slot.byte(11, channel.Dec_CTCSS);
    slot.word(12, channel.Enc_DCS);
    slot.word(14, channel.Dec_DCS);
    slot.word(16, channel.Define_CTCSS);
    slot.index(18, {.lastNumber = 16, .lastIndex = 15}, channel.R2ToneDecGroup);
    slot.byte(19, channel.AES_Key);
    transmitContact(slot, 20, channel);
    slot.byte(24, channel.Own_ID);
    slot.bits(25, {0, 4}, channel.Ptt_ID);
    slot.bits(25, {4, 4}, channel.SQLCON);
    slot.bits(26, {0, 4}, channel.RepLock);
    slot.bits(26, {4, 4}, channel.RPGA);
    slot.bits(27, {0}, channel.link_measure);
    slot.bits(27, {1}, channel.simplex);
    slot.bits(27, {2}, channel.DigiAprsUpDate);
    slot.bits(27, {3}, channel.mul_emg);
    slot.bits(27, {4}, channel.random_emg);
    slot.bits(27, {5}, channel.DataAckDis);
    slot.bits(27, {6}, channel.ex_emg_kind);
    slot.index(28, {.lastIndex = 249}, channel.GroupID);
    slot.byte(29, channel.RPGRCODE_2T);
    slot.byte(30, channel.RPGRCODE_5T);
    slot.byte(31, channel.DTMFCode);
    slot.byte(32, channel.CC);
    slot.bits(33, {0, 2}, channel.Slot);
    slot.bits(33, {2, 2}, channel.TDMA);
    slot.bits(33, {4}, channel.TRUNK);
    slot.bits(33, {5}, channel.BS_Mode); // shown nowhere
    slot.bits(33, {6}, channel.EMG_Kind);
    slot.bits(33, {7}, channel.Alone);
    slot.byte(34, channel.EMG_Key);
    slot.trimmedText(35, {16}, channel.Name);
    slot.bytes(52, channel.DtmfOwnId, channel.R5toneOwnId);
    slot.run(54, channel.ScanList);
    slot.byte(62, channel.DigiAprsUpNum);
    slot.bits(63, {0, 2}, channel.AprsUpDateKind);
    slot.bits(63, {2, 2}, channel.AnaAprsUpDate);
    slot.bits(63, {4}, channel.DigiAprsUpDate1);
    slot.bits(63, {5}, channel.aprs_rec);
    slot.bits(63, {6}, channel.AnaAprsMute);
};

constexpr auto extraSlot = [](auto& slot, auto& channel) { slot.byte(0, channel.ARC4); };

/// False, with the channel unchanged, for a slot that holds no frequencies.
bool decodeChannel(const Decoder& in, int row, CHData& channel)
{
    SlotReader slot(in.image, memory::Channels[row]);
    // Tested before the layout runs, because the layout writes straight into the channel and could
    // leave it half changed.
    if (!slot.decimal(FrequencyOffset, 4) || !slot.decimal(ShiftOffset, 4))
        return false;
    try {
        channelSlot(slot, channel);
    } catch (const BadValue&) {
        throw DecodeFailure{QString("GetFreFromCommData_Error:%1---").arg(row) +
                            in.dump(memory::Channels[row])};
    }
    in.record(memory::ChannelExtras[row], channel, extraSlot);
    channel.Slot &= 1; // only the low bit of its place is read back
    // Neither layout stores the mode, so it is worked out once both have filled the channel.
    channel.DmrMode = static_cast<std::uint8_t>(effectiveDmrMode(channel));
    return true;
}

} // namespace

void SetCommDataByChannel(Encoder& out, const DataSet& data)
{
    // The scan-list slots go as they are stored, so that what was read from a radio goes back unchanged.
    out.section(node::ChannelList);
    out.usedRecords(memory::ChannelBitmap, memory::Channels, data.ChannelDadas, channelSlot);
    out.forEachUsed(data.ChannelDadas, [&](int row, const CHData& channel) {
        out.record(memory::ChannelExtras[row], channel, extraSlot);
    });
}

void GetFreFromCommData(Decoder& in, DataSet& data)
{
    InitChannelData(data);
    NameSet names(ListKind::Channels);
    data.ChannelDadas.editAll([&](int row, CHData& channel) {
        const bool isVfo = row >= ChannelCount;
        const auto oldName = channel.Name;
        // A cleared bit keeps the slot from being read at all. Rows from ChannelCount on skip the
        // bitmap and depend on their frequencies alone.
        channel.Valid =
            (isVfo || in.image.bit(memory::ChannelBitmap, row)) && decodeChannel(in, row, channel);
        if (!isUsed(channel))
            return;
        // The layout has overwritten the name, so a VFO row gets back the one it had after
        // InitChannelData, which stays out of the set of names.
        if (isVfo)
            channel.Name = oldName;
        else if (channel.Name.isEmpty())
            channel.Name = names.claimUnique(firstDefaultName(ListKind::Channels));
        else
            names.insert(channel.Name.view());
    });
}

} // namespace radio::codec
