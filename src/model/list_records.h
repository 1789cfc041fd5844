#pragma once

#include "model/fixed_text.h"

#include <array>
#include <cstdint>
#include <span>

namespace radio {

// A row is in use when its Valid is above 0; an emptied row keeps its other fields. The order and the
// widths of the fields are those of the packed form, which stored files rely on.

template <std::size_t N>
using Bytes = std::array<std::uint8_t, N>;

/// CHData::Type. The mixed types receive both ways and transmit in one.
enum ChannelType : std::int16_t { AnalogChannel, DigitalChannel, MixedAnalogChannel, MixedDigitalChannel };

/// CHData::Dup.
enum Duplex : std::int16_t { NoOffset, PlusOffset, MinusOffset };

/// CHData::Dec_Type and Enc_Type.
enum SubToneType : std::int16_t { NoSubTone, CtcssTone, DcsCode };

/// CHData::RPGA and QCallData::Kind.
enum Signalling : std::int16_t { NoSignalling, DtmfSignalling, TwoToneSignalling, FiveToneSignalling };

/// ContactData::Call_Type.
enum CallType : std::int16_t { PrivateCall, GroupCall, AllCall };

inline constexpr std::int32_t MaxDmrId = 16776415;
inline constexpr std::int32_t AllCallId = 16777215;

/// An unused slot of CHData::ScanList.
inline constexpr std::uint8_t NoScanList = 255;

/// ZoneBarsData::Zone of an entry that switches to no zone.
inline constexpr std::uint8_t NoZone = 255;

/// An unused slot of a member array.
inline constexpr std::int16_t NoMember = -1;

/// ScanSetData::Scn_PriorityCH1 and 2: none, the selected channel, or FirstPriorityChannel + channel row.
enum PriorityChannel : std::int16_t { NoPriorityChannel, SelectedPriorityChannel, FirstPriorityChannel };

/// One channel, analog or DMR.
struct CHData {
    std::int16_t ID = 0; // row + 1
    std::int16_t Valid = 0;
    double RX_Fre = 0; // receive frequency, MHz
    std::int16_t Dup = 0; // 0: TX = RX; 1: TX = RX + Offset_Fre; 2: TX = RX - Offset_Fre
    double Offset_Fre = 0; // transmit offset, MHz
    std::int16_t Type = 0; // 0..3; even types transmit analog, odd ones digital
    std::int16_t Power = 0; // transmit power 0..3
    std::int16_t WN = 0; // bandwidth 0..1
    std::int16_t Invert = 0; // reverse flag
    std::int16_t OVIE = 0; // transmit-prohibited flag
    std::int16_t OacsuSet = 0; // call-confirmation flag
    std::int16_t TalkAround = 0; // talk-around flag
    std::int16_t Dec_Type = 0; // receive tone type: 0 off, 1 CTCSS, 2 DCS
    std::int16_t Dec_CTCSS = 0; // entry of CTCSS_Table; 51 = Define_CTCSS
    std::int16_t Dec_DCS = 0; // 0..511 normal code, 512..1023 inverted code + 512
    std::int16_t Enc_Type = 0; // transmit tone type, as Dec_Type
    std::int16_t Enc_CTCSS = 0; // transmit CTCSS, as Dec_CTCSS
    std::int16_t Enc_DCS = 0; // transmit DCS, as Dec_DCS
    std::int16_t Define_CTCSS = 0; // custom CTCSS tone in 0.1 Hz, 500..2600
    std::int32_t Call_ID = 0; // transmit contact: 0-based row of Contacts
    std::int16_t Own_ID = 0; // radio ID used on the channel: 0-based row of Person
    std::int16_t Ptt_ID = 0; // PTT ID mode 0..3, 0 = off
    std::int16_t RepLock = 0; // busy lock 0..3, 0 = off
    std::int16_t SQLCON = 0; // squelch mode 0..4
    std::int16_t ScanList_Old = 0; // kept in files only; neither edited nor sent
    std::int16_t GroupID = 0; // receive group list: 1-based row of GCall_List, 0 = none
    std::int16_t RPGA = 0; // optional signalling: 0 none, 1 DTMF, 2 two-tone, 3 five-tone
    std::int16_t RPGRCODE_2T = 0; // two-tone encode entry, 0-based
    std::int16_t RPGRCODE_5T = 0; // five-tone encode entry, 0-based
    std::int16_t DTMFCode = 0; // DTMF code entry, 0-based
    std::int16_t CC = 0; // DMR colour code 0..15
    std::int16_t Slot = 0; // DMR time slot 0..1
    std::int16_t TDMA = 0; // 0 simplex or repeater, 1 dual slot, 2 slot split
    std::int16_t TRUNK = 0;
    std::int16_t BS_Mode = 0; // repeater flag
    std::int16_t EMG_Key = 0; // basic encryption: 0 off, 1..32 = row + 1 of EMG_Codes
    std::int16_t Alone = 0; // work-alone flag
    std::int16_t Reserve1 = 0;
    std::int16_t EMG_Kind = 0; // encryption-kind flag
    FixedText<16> Name;
    std::int32_t Call_ID_Index = 0; // the contact as the radio last held it, -1 = none
    std::int16_t Reserve2 = 0;
    std::int16_t R2ToneDecGroup = 0; // two-tone decode entry: 1-based row of Tone2_Decodes, 0 = none
    std::uint8_t DtmfOwnId = 0; // DTMF own ID: 0-based row of DTMF_Decodes (shown n + 1)
    std::uint8_t R5toneOwnId = 0; // five-tone own ID: 0-based row of Tone5_Decodes (shown n + 1)
    Bytes<8> ScanList{}; // 0-based rows of Scans, 255 = unused slot
    std::uint8_t link_measure = 0; // ranging flag
    std::uint8_t simplex = 0; // 1 for DMR modes 0, 2 and 3; 0 for mode 1 (repeater)
    std::uint8_t DigiAprsUpDate = 0; // flag: exclude this channel from automatic roaming
    std::uint8_t DigiAprsUpNum = 0; // APRS report channel 0..7 (shown 1..8)
    std::uint8_t AprsUpDateKind = 0; // APRS report type: 0 off, 1 analog, 2 digital
    std::uint8_t AnaAprsUpDate = 0; // analog APRS PTT mode 0..2
    std::uint8_t DigiAprsUpDate1 = 0; // digital APRS PTT mode 0..1
    std::uint8_t aprs_rec = 0; // APRS-receive flag
    std::uint8_t AES_Key = 0; // 1-based row of AESKeys, 0 = none
    std::uint8_t mul_emg = 0; // multiple-key flag
    std::uint8_t random_emg = 0; // random-key flag
    std::uint8_t DataAckDis = 0; // data-acknowledgement-disabled flag
    std::uint8_t DmrMode = 0; // 0 simplex, 1 repeater, 2 dual slot, 3 slot split
    std::uint8_t AnaAprsMute = 0; // analog APRS mute flag
    std::uint8_t ex_emg_kind = 0; // extended encryption type: 0 AES, 1 ARC4
    std::uint8_t ARC4 = 0; // 1-based row of ARC4Keys, 0 = none
    Bytes<79> Reserve{};

    bool operator==(const CHData&) const = default;
};

/// One of the radio's own DMR IDs.
struct PCData {
    std::int16_t ID = 0; // row + 1
    std::int16_t Valid = 0;
    std::int32_t Code = 0; // DMR radio ID 1..16776415
    std::int16_t CC = 0; // colour code 0..15
    FixedText<16> Name;
    FixedText<1> Reserve1;
    Bytes<10> Reserve{};

    bool operator==(const PCData&) const = default;
};

/// A named list of channels.
struct ZoneData {
    std::int16_t ID = 0; // row + 1
    std::int16_t Valid = 0;
    std::int16_t CHs = 0; // member count 0..250
    std::array<std::int16_t, 250> CH_Index{}; // 0-based rows of ChannelDadas, -1 = unused
    std::int16_t CurWorkCH = 0; // A-side current channel: 0-based channel row
    std::int16_t CurWorkCH_Sub = 0; // B-side current channel, as CurWorkCH
    Bytes<10> Reserve1{};
    FixedText<16> ZoneName;
    Bytes<11> Reserve2{};
    std::uint8_t ZoneHide = 0; // 1 = zone hidden on the radio
    Bytes<64> Reserve3{};

    bool operator==(const ZoneData&) const = default;
};

/// The settings of one scan list.
struct ScanSetData {
    std::uint8_t Scn_Mode = 0; // scan mode
    std::uint8_t Scn_PriorityCh = 0; // priority-channel selection
    std::int16_t Scn_PriorityCH1 = 0; // 0 none, 1 the selected channel, else channel row + 2
    std::int16_t Scn_PriorityCH2 = 0; // priority channel 2, as Scn_PriorityCH1
    std::uint8_t Scn_RevertCh = 0; // revert-channel choice
    std::uint8_t Scn_LookBackTimeA = 0; // look-back time A in 0.1 s, 5..50
    std::uint8_t Scn_LookBackTimeB = 0; // look-back time B in 0.1 s, 5..50
    std::uint8_t Scn_DropoutDelay = 0; // drop-out delay in 0.1 s
    std::uint8_t Scn_DwellTime = 0; // dwell time in 0.1 s

    bool operator==(const ScanSetData&) const = default;
};

/// A scan list: channels, each with the zone that it is taken from.
struct ScanData {
    std::int16_t ID = 0; // row + 1
    std::int16_t Valid = 0;
    FixedText<16> Name;
    FixedText<1> Reserve1;
    ScanSetData ScanSet; // the list's scan settings
    std::int16_t CHs = 0; // member count 0..50
    std::array<std::int16_t, 50> Zone_Index{}; // the zone that each member is taken from
    std::array<std::int16_t, 50> CH_Index{}; // 0-based rows of ChannelDadas, -1 = unused
    Bytes<64> Reserve{};

    bool operator==(const ScanData&) const = default;
};

/// An entry of the analog address book.
struct CBData {
    std::int16_t ID = 0; // row + 1
    std::int16_t Valid = 0;
    FixedText<14> CallID; // call code, digits 0..9
    std::int16_t Num = 0; // number of digits in CallID
    FixedText<15> CBName;
    FixedText<1> Reserve1;
    Bytes<16> Reserve{};

    bool operator==(const CBData&) const = default;
};

/// A digital contact or talk group.
struct ContactData {
    std::int32_t ID = 0; // row + 1
    std::int16_t Valid = 0;
    std::int16_t Call_Type = 0; // 0 private call, 1 group call, 2 all call
    FixedText<16> Name;
    FixedText<2> Reserve1;
    FixedText<15> City;
    FixedText<1> Reserve2;
    std::int32_t Code = 0; // DMR ID; 16777215 is the all call
    std::int16_t Ring = 0; // alert setting 0..2
    FixedText<8> CallSign;
    FixedText<1> Reserve3;
    FixedText<16> Prov; // state or province
    FixedText<1> Reserve4;
    FixedText<16> Country;
    FixedText<1> Reserve5;
    FixedText<16> Remarks;
    FixedText<1> Reserve6;
    std::uint8_t MyFriend = 0; // 1 = in the friends list (private calls of the database)

    bool operator==(const ContactData&) const = default;
};

/// A receive group list.
struct GCallData {
    std::int16_t ID = 0; // row + 1
    std::int16_t Valid = 0;
    FixedText<35> G_Name;
    std::int16_t G_Count = 0; // member count 0..64
    std::array<std::int32_t, 64> ContactID{}; // 0-based rows of Contacts, -1 = unused

    bool operator==(const GCallData&) const = default;
};

/// A text message.
struct PreSMSData {
    std::int16_t ID = 0; // row + 1
    std::int16_t Valid = 0;
    std::int16_t Reserve1 = 0;
    std::int16_t Status = 0;
    std::int16_t NextIndex = 0; // next used message in the radio's chain
    std::int16_t TextSlot = 0; // the radio text block that holds the message
    Bytes<16> Reserve2{};
    std::int16_t SendType = 0; // send type 0..2
    std::int32_t Number = 0; // number 0..99999999
    Bytes<16> Reserve3{};
    FixedText<200> Context; // message text; CR and LF are removed when it is stored
    Bytes<56> Reserve{};

    bool operator==(const PreSMSData&) const = default;
};

/// An FM broadcast channel.
struct FMData {
    std::int16_t ID = 0; // row + 1
    std::int16_t Valid = 0;
    std::int16_t Scan = 0; // 0 = not in the FM scan, 1 = in the FM scan
    double RxFre = 0; // frequency, MHz, 76..108
    Bytes<16> Reserve{};

    bool operator==(const FMData&) const = default;
};

/// A pair of digital privacy codes.
struct EMGCodeData {
    std::int32_t Code_N = 0; // basic code 1..FFFFh
    std::int32_t Code_E = 0; // enhanced code 1..FFFFh

    bool operator==(const EMGCodeData&) const = default;
};

/// An AES key, in use when its id is not 0.
struct AESKeyData {
    std::uint8_t id = 0; // key number 1..255, unique among the AES keys; 0 = entry off
    FixedText<64> aeskey; // hexadecimal digits, padded with "0" on the left
    std::uint8_t num = 0; // number of hexadecimal digits typed
    Bytes<30> Reserve{};

    bool operator==(const AESKeyData&) const = default;
};

/// An ARC4 key, in use when its id is not 0.
struct ARC4KeyData {
    std::uint8_t id = 0; // key number 1..255; 0 = entry off; not tested for uniqueness
    FixedText<10> arc4key; // hexadecimal digits, padded with "0" on the left
    Bytes<11> Reserve{};

    bool operator==(const ARC4KeyData&) const = default;
};

/// A roaming channel: the frequency pair of a DMR repeater.
struct WanderCHData {
    std::int16_t Valid = 0;
    double RX_Freq = 0; // receive frequency, MHz
    double TX_Freq = 0; // transmit frequency, MHz; must differ from RX_Freq
    std::uint8_t CC = 0; // colour code 0..15, 16 = not used
    std::uint8_t Slot = 0; // 0, 1; 2 = not used
    FixedText<16> WCName;

    bool operator==(const WanderCHData&) const = default;
};

/// A named list of roaming channels.
struct RomaZoneData {
    std::int16_t ID = 0; // row + 1
    std::int16_t Valid = 0;
    FixedText<16> Name;
    std::int16_t RomaCH_Count = 0; // member count 0..64
    std::array<std::int16_t, 64> RomaCH_Index{}; // 0-based rows of Wander_CHs, -1 = unused
    Bytes<100> Reserve{};

    bool operator==(const RomaZoneData&) const = default;
};

/// A zone that the radio switches to when it enters a circle around a point.
struct ZoneBarsData {
    std::uint8_t OnOff = 0; // 0 off, 1 on
    std::uint8_t Zone = 0; // 0-based row of Zones, 255 = none
    std::int16_t LatiDegree = 0; // latitude degrees 0..90
    std::int16_t LatiMinInt = 0; // latitude whole minutes 0..59
    std::int16_t LatiMinMark = 0; // latitude hundredths of a minute 0..99
    std::int16_t LatiKind = 0; // 0 north, 1 south
    std::int16_t LongtiDegree = 0; // longitude degrees 0..180
    std::int16_t LongtiMinInt = 0; // longitude whole minutes 0..59
    std::int16_t LongtiMinMark = 0; // longitude hundredths of a minute 0..99
    std::int16_t LongtiKind = 0; // 0 east, 1 west
    Bytes<4> Reserve1{};
    std::int32_t Radius = 0; // metres
    FixedText<16> Reserve;

    bool operator==(const ZoneBarsData&) const = default;
};

inline bool isUsed(const AESKeyData& key)
{
    return key.id != 0;
}

inline bool isUsed(const ARC4KeyData& key)
{
    return key.id != 0;
}

/// The first `count` slots of a member array. Files and radios supply counts, so it is held to the array.
auto firstSlots(auto& array, int count)
{
    return std::span(array).first(std::clamp<int>(count, 0, array.size()));
}

} // namespace radio
