#pragma once

#include "model/option_records.h"
#include "model/signalling_records.h"

#include <array>
#include <cstdint>

namespace radio {

/// What radio a data set is for.
struct FileHead {
    FixedText<8> Model; // model code
    std::int16_t Band = 0; // band index 0..13
    FixedText<4> Version; // model version

    bool operator==(const FileHead&) const = default;
};

/// The emergency alarm and work-alone settings.
struct AlertData {
    std::int16_t AnaKind = 0; // analog emergency alarm type 0..3
    std::int16_t ToneType = 0; // emergency ID signalling: 0 none, 1 DTMF, 2 five-tone
    std::int16_t Tone_ID = 0; // emergency ID code: code number - 1
    std::int16_t Time = 0; // analog alarm time 1..255 s
    std::int16_t Tx_Time = 0; // analog transmit duration
    std::int16_t Rx_Time = 0; // analog receive duration
    std::int16_t AnaChan = 0; // analog emergency channel: channel number - 1
    std::int16_t Set = 0; // analog channel selection 0..1
    std::int16_t Cycle = 0; // analog emergency cycle
    std::int16_t DigiKind = 0; // digital emergency alarm type 0..3
    std::int16_t DigiChan = 0; // digital emergency channel: channel number - 1
    std::int16_t Digi_Time = 0; // digital alarm time
    std::int16_t Digi_Tx_Time = 0; // digital transmit duration
    std::int16_t Digi_Rx_Time = 0; // digital receive duration
    std::int16_t Digi_Set = 0; // digital channel selection
    std::int16_t Digi_Cycle = 0; // digital cycle
    std::int16_t AloneTime = 0; // work-alone response time
    std::int16_t AloneProTime = 0; // work-alone warning time
    std::int16_t AloneAck = 0; // work-alone response 0..1
    std::int16_t DigiAlarmRevEn = 0; // receive-alarm flag
    ContactData AlarmContact; // the contact that a digital alarm calls
    FixedText<250> AlarmSms; // alarm message text (shown by no window)
    FixedText<250> StunSms; // remote-stun message text
    FixedText<250> KillSms; // remote-kill message text
    FixedText<250> WakeSms; // wake-up message text

    bool operator==(const AlertData&) const = default;
};

/// An analog quick call.
struct QCallData {
    std::int16_t Kind = 0; // 0 none, 1 DTMF, 2 two-tone, 3 five-tone
    std::int16_t Call_ID = 0; // 1-based code of the list that Kind selects, 0 = none

    bool operator==(const QCallData&) const = default;
};

/// A state text.
struct SContentData {
    std::int16_t Valid = 0;
    std::int16_t ID = 0; // state number 1..32
    FixedText<32> Content; // state text

    bool operator==(const SContentData&) const = default;
};

/// OneKeysData::CallAttr of a hot key that makes an analog quick call, or calls a digital contact.
inline constexpr std::int16_t QuickCallAttr = 1;
inline constexpr std::int16_t DigitalCallAttr = 2;

/// OneKeysData::CallKind.
enum HotKeyCallKind : std::int16_t {
    HotKeyGroupCall = 1,
    HotKeyPrivateCall = 2,
    HotKeyAllCall = 3,
    HotKeyMessage = 4,
    HotKeyStateText = 6,
};

/// AlertData::ToneType.
enum AlarmSignalling : std::int16_t { NoAlarmCode, DtmfAlarmCode, FiveToneAlarmCode };

/// What one hot key does.
struct OneKeysData {
    std::int16_t Kind = 0; // entry kind
    std::int16_t MenuType = 0; // menu or function type
    std::int16_t CallAttr = 0; // call attribute
    std::int32_t CallList = 0; // 1-based row of Contacts when CallAttr is 2, 0 = none
    std::int16_t CallKind = 0; // 1 group, 2 private, 3 all call, 4 message, 6 state text
    std::int16_t Content_ID = 0; // 1-based message (CallKind 4) or state text (CallKind 6)
    std::int16_t Reserved1 = 0;
    std::int16_t Reserved2 = 0;

    bool operator==(const OneKeysData&) const = default;
};

/// Quick calls, state texts and hot keys.
struct OneKeyData {
    std::array<QCallData, 4> Q_Call{};
    std::array<SContentData, 32> S_Content{};
    std::array<OneKeysData, 18> OneKeys{};

    bool operator==(const OneKeyData&) const = default;
};

/// The settings that a fixed-record data file stores in one piece.
struct HeadData {
    radio::FileHead FileHead;
    radio::Tone5Data Tone5Data;
    radio::DTMFData DTMFData;
    radio::Tone2Data Tone2Data;
    radio::OptionData OptionData;
    radio::AlertData AlertData;
    radio::OneKeyData OneKeyData;

    bool operator==(const HeadData&) const = default;
};

} // namespace radio
