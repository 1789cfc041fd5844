#include "codec/record_codecs.h"
#include "model/defaults.h"
#include "model/dmr_mode.h"
#include "model/unique_names.h"

namespace radio::codec {
namespace {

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
    if (slot.stored(offset + 3) >= FirstNoneHighByte || channel.Call_ID >= memory::Contacts.count) {
        channel.Call_ID = 0;
        channel.Call_ID_Index = -1;
    }
}

constexpr auto channelSlot = [](auto& slot, auto& channel) {
    slot.bcdFrequency(FrequencyOffset, channel.RX_Fre);
    slot.bcdFrequency(ShiftOffset, channel.Offset_Fre);
    slot.bits(8, {0, 2}, channel.Type);
    slot.bits(8, {2, 2}, channel.Power);
    slot.bits(8, {4, 2}, channel.WN);
    slot.bits(8, {6, 2}, channel.Dup);
    slot.bits(9, {0, 2}, channel.Dec_Type);
    slot.bits(9, {2, 2}, channel.Enc_Type);
    slot.flags(9, 4, channel.Invert, channel.OVIE, channel.OacsuSet, channel.TalkAround);
    slot.bytes(10, channel.Enc_CTCSS, channel.Dec_CTCSS);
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
    slot.flags(27, 0, channel.link_measure, channel.simplex, channel.DigiAprsUpDate, channel.mul_emg,
               channel.random_emg, channel.DataAckDis, channel.ex_emg_kind);
    slot.index(28, {.lastIndex = 249}, channel.GroupID);
    slot.bytes(29, channel.RPGRCODE_2T, channel.RPGRCODE_5T, channel.DTMFCode, channel.CC);
    slot.bits(33, {0, 2}, channel.Slot);
    slot.bits(33, {2, 2}, channel.TDMA);
    slot.flags(33, 4, channel.TRUNK, channel.BS_Mode, channel.EMG_Kind, channel.Alone);
    slot.byte(34, channel.EMG_Key);
    slot.trimmedText(35, {16}, channel.Name);
    slot.bytes(52, channel.DtmfOwnId, channel.R5toneOwnId);
    slot.run(54, channel.ScanList);
    slot.byte(62, channel.DigiAprsUpNum);
    slot.bits(63, {0, 2}, channel.AprsUpDateKind);
    slot.bits(63, {2, 2}, channel.AnaAprsUpDate);
    slot.flags(63, 4, channel.DigiAprsUpDate1, channel.aprs_rec, channel.AnaAprsMute);
};

constexpr auto extraSlot = [](auto& slot, auto& channel) { slot.byte(0, channel.ARC4); };

/// False, with the channel unchanged, for a slot that holds no frequencies.
bool decodeChannel(const Decoder& in, int row, CHData& channel)
{
    SlotReader slot(in.image, memory::Channels[row]);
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
    channel.DmrMode = static_cast<std::uint8_t>(effectiveDmrMode(channel));
    return true;
}

} // namespace

void SetCommDataByChannel(Encoder& out, const DataSet& data)
{
    // The scan-list slots go as they are stored, so that what was read from a radio goes back unchanged.
    out.usedRecords(memory::ChannelBitmap, memory::Channels, data.ChannelDadas, channelSlot);
    data.ChannelDadas.forEachUsed(
        [&](int row, const CHData& channel) { out.record(memory::ChannelExtras[row], channel, extraSlot); });
}

void GetFreFromCommData(Decoder& in, DataSet& data)
{
    InitChannelData(data);
    NameSet names(ListKind::Channels);
    data.ChannelDadas.editAll([&](int row, CHData& channel) {
        const bool isVfo = row >= ChannelCount;
        const auto oldName = channel.Name;
        channel.Valid =
            (isVfo || in.image.bit(memory::ChannelBitmap, row)) && decodeChannel(in, row, channel);
        if (!isUsed(channel))
            return;
        if (isVfo)
            channel.Name = oldName;
        else if (channel.Name.isEmpty())
            channel.Name = names.claimUnique(firstDefaultName(ListKind::Channels));
        else
            names.insert(channel.Name.view());
    });
}

} // namespace radio::codec
