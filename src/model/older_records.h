#pragma once

#include "model/list_records.h"

#include <QByteArray>

#include <array>
#include <cstdint>

namespace radio {

// Records that only the older fixed-record data files hold.

/// The channel of fixed-record files; the fields mean what they mean in CHData.
struct OldCHData {
    std::int16_t ID = 0;
    std::int16_t Valid = 0;
    double RX_Fre = 0;
    std::int16_t Dup = 0;
    double Offset_Fre = 0;
    std::int16_t Type = 0;
    std::int16_t Power = 0;
    std::int16_t WN = 0;
    std::int16_t Invert = 0;
    std::int16_t OVIE = 0;
    std::int16_t OacsuSet = 0;
    std::int16_t TalkAround = 0;
    std::int16_t Dec_Type = 0;
    std::int16_t Dec_CTCSS = 0;
    std::int16_t Dec_DCS = 0;
    std::int16_t Enc_Type = 0;
    std::int16_t Enc_CTCSS = 0;
    std::int16_t Enc_DCS = 0;
    std::int16_t Define_CTCSS = 0;
    std::int32_t Call_ID = 0;
    std::int16_t Own_ID = 0;
    std::int16_t Ptt_ID = 0;
    std::int16_t RepLock = 0;
    std::int16_t SQLCON = 0;
    std::int16_t ScanList_Old = 0;
    std::int16_t GroupID = 0;
    std::int16_t RPGA = 0;
    std::int16_t RPGRCODE_2T = 0;
    std::int16_t RPGRCODE_5T = 0;
    std::int16_t DTMFCode = 0;
    std::int16_t CC = 0;
    std::int16_t Slot = 0;
    std::int16_t TDMA = 0;
    std::int16_t TRUNK = 0;
    std::int16_t BS_Mode = 0;
    std::int16_t EMG_Key = 0;
    std::int16_t Alone = 0;
    std::int16_t Reserve1 = 0;
    std::int16_t EMG_Kind = 0;
    FixedText<16> Name;
    std::int32_t Call_ID_Index = 0;
    std::int16_t Reserve2 = 0;
    std::int16_t R2ToneDecGroup = 0;
    std::uint8_t DtmfOwnId = 0;
    std::uint8_t R5toneOwnId = 0;
    Bytes<8> ScanList{};
    std::uint8_t link_measure = 0;
    std::uint8_t simplex = 0;
    std::uint8_t DigiAprsUpDate = 0;
    std::uint8_t DigiAprsUpNum = 0;
    std::uint8_t AprsUpDateKind = 0;
    std::uint8_t AnaAprsUpDate = 0;
    std::uint8_t DigiAprsUpDate1 = 0;
    std::uint8_t aprs_rec = 0;
    Bytes<80> Reserve{};

    bool operator==(const OldCHData&) const = default;
};

/// An entry of the radio's voice-recording list.
struct RecordData {
    std::int32_t ID = 0; // row + 1
    std::int16_t Valid = 0;
    std::int32_t RecNo = 0; // recording number
    std::int32_t ByteCount = 0; // bytes of audio data
    std::int32_t Duration = 0; // length in seconds
    std::int16_t Year = 0; // recording date and time: year
    std::int16_t Month = 0;
    std::int16_t Day = 0;
    std::int16_t Hour = 0;
    std::int16_t Minute = 0;
    std::int16_t RxTxType = 0; // receive/transmit type 0..2
    std::int16_t CallType = 0; // call type 0..2
    std::int32_t Extra = 0;
    std::int32_t CallID = 0; // caller ID
    Bytes<6> Reserve{};

    bool operator==(const RecordData&) const = default;
};

/// The sound of a recording. It has no fixed packed size.
struct RecordAudioData {
    std::int16_t Loaded = 0; // 1 when Audio was read
    QByteArray Audio;

    bool operator==(const RecordAudioData&) const = default;
};

/// A record whose content nothing interprets.
struct AuxRecordData {
    std::int16_t ID = 0; // row + 1
    std::int16_t Valid = 0;
    Bytes<40> Content{};

    bool operator==(const AuxRecordData&) const = default;
};

} // namespace radio
