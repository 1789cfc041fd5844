#pragma once

#include "model/list_records.h"

#include <array>
#include <cstdint>

namespace radio {

/// The optional settings.
struct OptionData {
    std::int16_t Beep = 0; // key tone on/off
    std::int16_t DSP = 0; // display mode
    std::int16_t KeyLock = 0; // key-lock mode
    std::int16_t AutoPowerOff = 0; // automatic power-off: 0 off, 1..4
    std::int16_t TOT = 0; // transmit time-out: 0 off, n x 30 s
    std::int16_t Language = 0; // radio menu language
    std::int16_t StartDspSet = 0; // power-on display 0..2
    std::int16_t Password = 0; // power-on password on/off
    std::int16_t Step = 0; // frequency step index
    std::int16_t SQL1 = 0; // squelch level A
    std::int16_t SQL2 = 0; // squelch level B
    std::int16_t PowerSave = 0; // power save 0..2
    std::int16_t VOX = 0; // VOX level: 0 off, 1..3
    std::int16_t VOX_Delay = 0; // VOX delay index: 0.5..3.0 s in 0.1 s steps
    std::int16_t ScanType = 0; // VFO scan type
    std::int16_t MicLevel = 0; // microphone gain 0..4
    std::array<std::int16_t, 10> PF{}; // PF1, PF2, PF3, P1, P2 short, then the same long
    std::int16_t RMV1 = 0; // VFO/memory mode A
    std::int16_t RMV2 = 0; // VFO/memory mode B
    std::int16_t STE_Type = 0; // squelch-tail elimination type 0..4
    std::int16_t STE_Freq = 0; // tail elimination without signal 0..2
    std::int16_t GroupTalkHold = 0; // manual-dial group hold time
    std::int16_t PersonTalkHold = 0; // manual-dial private hold time
    std::int16_t PreWave = 0; // pre-carrier time
    std::int16_t Preamble = 0; // wake-up preamble, n x 60 ms, 0..40
    std::int16_t Work_FMCH = 0; // FM broadcast work channel: number - 1
    std::int16_t FM_VFO = 0; // FM radio VFO or memory mode
    std::int16_t Work_Zone1 = 0; // memory zone A: 0-based row of Zones
    std::int16_t Work_Zone2 = 0; // as Work_Zone1
    std::int16_t FM_En = 0; // FM radio function
    std::int16_t Record_En = 0; // recording on/off
    std::int16_t FailAlarm = 0; // man-down alarm on/off
    std::int16_t MonType = 0; // monitor key function
    std::int16_t Lightness = 0; // backlight brightness 0..4
    std::int16_t AutoBKLightTime = 0; // automatic backlight duration
    std::int16_t Gps = 0; // GPS on/off
    std::int16_t MsgRing = 0; // message alert
    std::int16_t FreqDis = 0; // frequency display
    std::int16_t FmMon = 0; // FM radio monitor key
    std::int16_t MainState = 0; // main channel A/B
    std::int16_t SubMode = 0; // sub-channel mode
    std::int16_t TBST = 0; // tone burst index 0..3
    std::int16_t CallRing = 0; // call alert
    std::int16_t TmZone = 0; // time zone index
    std::int16_t TalkTips = 0; // talk-permit tone 0..3
    std::int16_t OverVoice = 0; // digital call reset tone
    std::int16_t VoxHeadset = 0; // VOX detection 0..2
    FixedText<14> Start_Char; // power-on display line 1
    FixedText<2> Reserved_Start_Char;
    FixedText<8> Password_Char; // power-on password digits
    std::int16_t Reserved_EMG_Kind = 0;
    std::int16_t Voice_Note = 0; // voice prompt
    std::int16_t SqOnVoice = 0; // idle-channel tone: 0 off, types 1..3
    std::int16_t IdleWait = 0; // menu exit time
    std::int16_t MissCallFilter = 0; // filter the own ID in missed calls
    std::int16_t Boot_Sound = 0; // start-up sound
    std::int16_t TalkOverPoint = 0; // end-of-call prompt box
    std::int16_t MaxVol = 0; // maximum volume
    std::uint8_t DigiStunKillEn = 0; // digital remote stun and kill
    std::uint8_t Reserved_DigiKillEn = 0;
    std::uint8_t RemoteMoniEn = 0; // remote monitor
    std::uint8_t GpsReplyEn = 0; // GPS position reply
    std::uint8_t ContactOutSetEn = 0; // select the transmit contact
    FixedText<14> Start_Char2; // power-on display line 2
    Bytes<2> Reserved_Bytes1{};
    std::uint8_t PfLongTime = 0; // long-press time: value + 1 seconds
    std::uint8_t VolNoteEn = 0; // volume-change prompt
    std::uint8_t AutoRepeater = 0; // auto repeater A 0..2
    std::uint8_t DigiMoni = 0; // digital monitor 0..2
    std::uint8_t AprsUpDate = 0; // APRS report (not shown)
    double AprsTxFreq = 0; // APRS transmit frequency, MHz (not shown)
    std::uint8_t ManDownWait = 0; // man-down delay
    std::uint8_t AnaHoldTime = 0; // analog call hold time 0..30
    std::uint8_t DateDisKind = 0; // time display
    std::array<float, 4> VfoScanFreq{}; // MHz: UHF start, end, VHF start, end
    std::uint8_t UhfAutoRep = 0; // 1-based row of AutoRepFreqs, 0 = off
    std::uint8_t VhfAutoRep = 0; // as UhfAutoRep
    std::uint8_t CurTalkPathHold = 0; // keep the call channel
    std::uint8_t PriZoneA = 0; // priority zone A: 1-based row of Zones, 0 = none
    std::uint8_t PriZoneB = 0; // as PriZoneA
    std::uint8_t EnSoundEffect = 0; // enhanced audio
    std::uint8_t MsgOacsuSet = 0; // message confirmation
    std::uint8_t DigiMoniCc = 0; // digital monitor colour code
    std::uint8_t DigiMoniId = 0; // digital monitor ID
    std::uint8_t DigiMoniSlot = 0; // monitor slot hold
    std::uint8_t LastCallDis = 0; // last-caller display 0..3
    std::uint8_t EarMaxVol = 0; // maximum headset volume
    std::uint8_t GpsTextUsed = 0; // GPS template text on/off
    std::uint8_t RecordDelay = 0; // recording delay in 0.2 s steps
    std::uint8_t CallModeDisKind = 0; // call display mode
    std::uint8_t CallSignRedDis = 0; // call-sign display colour
    std::uint8_t SimpRepter = 0; // simplex repeater
    std::uint8_t MeasurePeriod = 0; // ranging interval 5..255
    std::uint8_t SimpRepterVoiceEn = 0; // speaker on during simplex-repeater reception
    std::uint8_t MenuDisWorkContact = 0; // current-contact display
    std::uint8_t KeyVoiceSet = 0; // adjustable key sound 0..15
    std::uint8_t Opt_KeyLock = 0; // bit 0 knob, 1 keyboard, 3 side keys, 4 forced
    std::uint8_t TxLastCallDis = 0; // show the last call on transmit
    std::uint8_t SmsFormat = 0; // message format 0..2
    std::uint8_t SimpRepterSlot = 0; // simplex relay slot 0..2
    std::uint8_t DisUnitSet = 0; // ranging distance unit
    std::uint8_t AutoRepeaterB = 0; // auto repeater B 0..2
    Bytes<3> Reserved_Bytes2{};
    std::uint8_t Scan_Pri_Current = 0; // scan priority on the current channel
    std::uint8_t GroupCallS_Ext = 0; // group-call extension flag
    std::uint8_t Contact_Compression = 0; // fixed-record files: the contacts are packed
    std::uint8_t RX_Contact_Compression = 0; // fixed-record files: the database is packed
    std::uint8_t File_Optimization = 0; // fixed-record files: only used records are stored

    bool operator==(const OptionData&) const = default;
};

/// The second block of optional settings.
struct OptionExData {
    std::uint8_t StartChUse = 0; // default start-up channel on/off
    std::uint8_t StartZone1 = 0; // start-up zone A
    std::uint8_t StartZone2 = 0; // start-up zone B
    std::uint8_t StartCurChan1 = 0; // start-up channel A
    std::uint8_t StartCurChan2 = 0; // start-up channel B
    std::uint8_t BookOwnId = 0; // send the own code with the address book
    std::uint8_t LastHeardChanSet = 0; // channel switching keeps the last caller
    std::uint8_t RxDimWait = 0; // receive backlight delay
    std::uint8_t SctTxTalkAliasEn = 0; // send talker alias: 0 off, 1 on
    std::uint8_t SctTxTalkAliasKind = 0; // talker-alias transmit type
    FixedText<28> ExTxTalkAliasName; // talker-alias transmit extension name
    std::uint8_t SctRxTalkAliasDis = 0; // alias display priority 0..1
    std::uint8_t WorkCharDisColour = 0; // standby font colour
    std::uint8_t WorkBackPic = 0; // standby background picture
    std::uint8_t CurRoamZone = 0; // position among the used roaming zones
    std::uint8_t TimeRoamOn = 0; // timed roaming
    std::uint8_t BsModeCheck = 0; // repeater check
    std::uint8_t OutRepNote = 0; // out-of-range notice
    std::uint8_t OutNoteTimes = 0; // notice count
    std::uint8_t TimeBsCheck = 0; // repeater check interval
    std::uint8_t BsCheckTimes = 0; // repeater check count
    std::uint8_t FixRomanStartOp = 0; // roaming start condition
    std::uint8_t RoamPerod = 0; // roaming period
    std::uint8_t RoamEffectWait = 0; // roaming effective wait
    std::uint8_t RoamEffectChanDis = 0; // roaming channel display
    std::uint8_t FixTimeMute = 0; // timed mute
    std::uint8_t DisplayMode = 0; // display mode
    std::uint8_t DialGroupHold = 0; // dial group hold
    std::uint8_t DialPrivateHold = 0; // dial private hold
    std::uint8_t SctTalkAliasForm = 0; // alias data format 0..3
    std::uint8_t DigiEmgKind = 0; // digital encryption: 0 basic, 1 extended (AES or ARC4)
    std::uint8_t ZoneNameColourA = 0; // zone-name colour A
    std::uint8_t ZoneNameColourB = 0; // zone-name colour B
    std::uint8_t ChanNameColourA = 0; // channel-name colour A
    std::uint8_t ChanNameColourB = 0; // channel-name colour B
    std::uint8_t BlueToothOn = 0; // Bluetooth on/off
    std::uint8_t MicInBlueTooth = 0; // microphone over Bluetooth
    std::uint8_t SpkInBlueTooth = 0; // speaker over Bluetooth
    std::uint8_t BhtMicGain = 0; // Bluetooth microphone gain
    std::uint8_t BhtSpkGain = 0; // Bluetooth speaker gain
    std::uint8_t BhtHoldTime = 0; // Bluetooth PTT hold time
    std::uint8_t BhtHoldDelay = 0; // Bluetooth hold delay
    std::uint8_t BhtPttHold = 0; // Bluetooth PTT hold
    std::uint8_t PttSleepTime = 0; // Bluetooth PTT sleep time
    std::uint8_t AnaSqOnVoice = 0; // analog idle-channel tone
    std::uint8_t AnaMic = 0; // analog microphone gain
    std::uint8_t TotPreEn = 0; // transmit time-out pre-alert
    std::uint8_t TxAgcCon = 0; // transmit AGC control
    std::uint8_t GpsMode = 0; // GPS mode
    std::uint8_t ChanNumDisKind = 0; // channel-number display
    std::uint8_t ZoneBarsEn = 0; // position-triggered zone switching on/off
    std::uint8_t WxAlarm = 0; // weather alarm
    std::uint8_t FixPosSel = 0; // fixed-position selection
    std::uint8_t PowerSel = 0;
    std::uint8_t LevelSel = 0;
    Bytes<88> Reserved{};

    bool operator==(const OptionExData&) const = default;
};

/// One tone of a prompt.
struct ToneTipData {
    std::int32_t Freq = 0; // Hz, 0 = silent
    std::int32_t Time = 0; // ms, 0..200 in steps of 10

    bool operator==(const ToneTipData&) const = default;
};

/// The user's three prompts of five tones each.
struct OptToneTipData {
    std::array<ToneTipData, 5> S{}; // talk permit
    std::array<ToneTipData, 5> E{}; // idle channel
    std::array<ToneTipData, 5> O{}; // call reset

    bool operator==(const OptToneTipData&) const = default;
};

} // namespace radio
