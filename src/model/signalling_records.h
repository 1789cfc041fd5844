#pragma once

#include "model/list_records.h"

#include <array>
#include <cstdint>

namespace radio {

/// A five-tone code that triggers a function when it is received.
struct Tone5InfoCodeData {
    std::uint8_t CodeType = 0; // decode function (3..5: kill, stun, wake-up)
    std::uint8_t UncodeAck = 0; // decoding response
    std::uint8_t ToneCount = 0; // code length
    FixedText<13> Tones; // code digits 0..9, A..F (12 are used)
    FixedText<16> ToneShow; // function name
    Bytes<16> Reserved{};

    bool operator==(const Tone5InfoCodeData&) const = default;
};

/// A five-tone code to send.
struct Tone5InfoData {
    std::int16_t ID = 0; // entry number 1..100
    std::int16_t Valid = 0;
    std::uint8_t CodeType = 0; // code type
    std::uint8_t ToneSet = 0; // tone standard 0..15
    std::uint8_t ToneCount = 0; // number of tone characters 0..40
    std::uint8_t ToneLong = 0; // tone length in ms, 30..100
    FixedText<40> Tones; // 0..9, A..F; "E" repeats the previous digit
    FixedText<8> ToneShow;
    Bytes<16> Reserved{};

    bool operator==(const Tone5InfoData&) const = default;
};

/// The five-tone settings.
struct Tone5Data {
    std::uint8_t Reserved0 = 0; // carried to and from the radio unchanged
    std::uint8_t UncodeAck = 0; // decode response
    std::uint8_t UncodeToneSet = 0; // decode tone standard 0..15
    std::uint8_t UncodeToneCount = 0; // length of the own (decode) code
    std::uint8_t UncodeToneLong = 0; // decode tone length in ms, 30..100
    FixedText<6> UncodeTones; // own (decode) ID code
    std::uint8_t EncodeDelay = 0; // pre-time, 10 ms units
    std::uint8_t EndTM = 0; // delay after encoding, 10 ms units
    std::uint8_t LockOutTM = 0; // PTT ID pause in s: 0 off, 5..75
    std::uint8_t UncodeResetTime = 0; // automatic reset time in 0.1 s, 0..250
    std::int16_t FirstDelay = 0; // first-digit delay, 10 ms units
    std::int16_t Beep = 0; // side tone
    std::int16_t ANI_InterChar = 0; // ANI separator character
    std::int16_t StopTimeCode = 0; // stop code: 0 off, else the hexadecimal digit B, C, D or F
    std::int16_t StopTime = 0; // stop time, 10 ms units
    std::int16_t DecodeTime = 0; // decode time, 10 ms units
    std::int16_t FirstDelayAfterStop = 0; // first delay after a stop, 10 ms units
    Bytes<16> Reserved{};
    std::array<Tone5InfoCodeData, 16> InfoCode{}; // information code n is element n - 1
    Tone5InfoData InfoStart; // PTT ID start code
    Tone5InfoData InfoEnd; // PTT ID end code
    std::array<Tone5InfoData, 100> Info{}; // encode code n is element n - 1
    std::array<std::int16_t, 16> DefineTS{}; // user tone set, digits 0..F in 0.1 Hz

    bool operator==(const Tone5Data&) const = default;
};

/// A five-tone own ID or decode entry.
struct Tone5DecodeData {
    FixedText<7> UncodeTones; // digit code
    std::int16_t Valid = 0;
    std::int16_t UncodeToneSet = 0; // tone standard 0..15
    std::int16_t UncodeToneLong = 0; // tone length, ms
    std::int16_t UncodeAck = 0; // response
    FixedText<16> ToneShow;

    bool operator==(const Tone5DecodeData&) const = default;
};

/// A DTMF code, in use when its Length is above 0.
struct DTMFEncInfoData {
    FixedText<16> Code; // 0..9, A..D, with E for "*" and F for "#"
    std::int16_t Length = 0;

    bool operator==(const DTMFEncInfoData&) const = default;
};

inline bool isUsed(const DTMFEncInfoData& code)
{
    return code.Length > 0;
}

/// The DTMF settings.
struct DTMFData {
    std::array<DTMFEncInfoData, 16> EncInfo{}; // DTMF codes M1..M16
    DTMFEncInfoData EncStart; // PTT ID start code
    DTMFEncInfoData EncEnd; // PTT ID end code
    DTMFEncInfoData Kill; // remote kill code
    DTMFEncInfoData Stun; // remote stun code
    std::int16_t InterCode = 0; // interval character 10..15 = A, B, C, D, *, #
    std::int16_t GroupCode = 0; // group code 10..15; 255 = off
    std::int16_t UncodeAck = 0; // decode response
    std::int16_t TM = 0; // pre-time (list position + 1, shown x 10 ms)
    std::int16_t EncodeDelay = 0; // first-digit time index 0..250
    std::int16_t DECTM = 0; // automatic reset time in 0.1 s
    FixedText<3> ID; // own DTMF ID
    std::int16_t Beep = 0; // side tone 0..1
    std::int16_t ENDTM = 0; // time lapse after encoding (list position + 1, x 10 ms)
    std::int16_t LOCKOUTTM = 0; // PTT ID pause: 0 off, else 5.. s
    std::int16_t Speed = 0; // digit duration index 0..4 = 50, 100, 200, 300, 500 ms
    std::int16_t PTTID = 0; // PTT ID setting
    std::int16_t D_Code = 0; // D-code pause
    Bytes<12> Reserved{};

    bool operator==(const DTMFData&) const = default;
};

/// A DTMF own ID or decode entry.
struct DTMFDecodeData {
    FixedText<3> ID; // three-digit DTMF code
    std::int16_t Valid = 0;
    std::int16_t UncodeAck = 0; // answer type
    FixedText<16> Name;

    bool operator==(const DTMFDecodeData&) const = default;
};

/// A two-tone code to send.
struct Tone2InfData {
    std::int16_t ID = 0; // entry number 1..24
    std::int16_t Valid = 0;
    double FirstTone = 0; // Hz
    double SecondTone = 0; // second tone, Hz; 0 = none
    FixedText<8> ToneShow;
    Bytes<16> Reserved{};

    bool operator==(const Tone2InfData&) const = default;
};

/// The two-tone settings.
struct Tone2Data {
    double Decode_FirstTone = 0; // decode first tone, Hz
    double Decode_SecondTone = 0; // decode second tone, Hz
    std::uint8_t Decode_ACK = 0; // decode response
    std::uint8_t Tone1 = 0; // first tone duration in 0.1 s, 5..100
    std::uint8_t Tone2 = 0; // second tone duration in 0.1 s
    std::uint8_t LongTone = 0; // long tone duration in 0.1 s
    std::uint8_t Interval = 0; // gap index 0..20 (x 100 ms)
    std::uint8_t ResetTime = 0; // automatic reset time in 0.1 s, 0..250
    std::uint8_t Beep = 0; // side tone
    std::uint8_t DecodeType = 0; // decode type
    Bytes<16> Reserved{};
    std::array<Tone2InfData, 24> Inf{}; // encode entry n is element n - 1

    bool operator==(const Tone2Data&) const = default;
};

/// A two-tone decode entry.
struct Tone2DecodeData {
    std::int16_t ID = 0; // the row itself, 0-based unlike the other lists
    std::int16_t Valid = 0;
    double FirstTone = 0; // first tone, Hz
    double SecondTone = 0; // second tone, Hz
    std::uint8_t Decode_ACK = 0; // decode response
    FixedText<16> ToneShow;
    Bytes<16> Reserved{};

    bool operator==(const Tone2DecodeData&) const = default;
};

} // namespace radio
