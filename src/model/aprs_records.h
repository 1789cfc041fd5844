#pragma once

#include "model/list_records.h"

#include <array>
#include <cstdint>

namespace radio {

/// An entry of the receive filter.
struct AprsFilterData {
    std::int16_t ReceiveAllow = 0; // 0 when the call sign is empty
    FixedText<6> CallSign;
    std::int16_t SSID = 0; // 0..15; 16 when the call sign is empty

    bool operator==(const AprsFilterData&) const = default;
};

/// The APRS settings.
struct APRSData {
    std::int16_t AprsUpDate = 0; // APRS report mode
    double AprsTxFreq = 0; // analog APRS transmit frequency, MHz
    std::int16_t AprsTxDelay = 0; // transmit delay index
    std::int16_t AprsTxCdt = 0; // sub-tone type: 0 off, 1 CTCSS, 2 DCS
    std::int16_t AprsCtc = 0; // CTCSS index
    std::int16_t AprsDcs = 0; // DCS code, coded as CHData.Dec_DCS
    std::int16_t AprsTxSpace = 0; // manual transmit interval
    std::int16_t AprsFixTime = 0; // automatic transmit interval
    std::int16_t AprsBeep = 0; // APRS transmit tone
    std::int16_t FixPoinsion = 0; // fixed-location beacon on/off
    std::int16_t LatiDegree = 0; // latitude degrees
    std::int16_t LatiMinInt = 0; // latitude whole minutes
    std::int16_t LatiMinMark = 0; // latitude hundredths of a minute
    std::int16_t LatiKind = 0; // 0 north, 1 south
    std::int16_t LongtiDegree = 0; // longitude degrees
    std::int16_t LongtiMinInt = 0; // longitude whole minutes
    std::int16_t LongtiMinMark = 0; // longitude hundredths of a minute
    std::int16_t LongtiKind = 0; // 0 east, 1 west
    FixedText<6> DestAdd; // destination call sign
    std::int16_t DestId = 0; // destination SSID
    FixedText<6> SourceAdd; // own call sign
    std::int16_t SourceId = 0; // own SSID
    FixedText<20> GateAdd; // signal path, first part
    FixedText<1> GpsTable; // symbol table
    FixedText<1> GpsIcon; // map symbol
    FixedText<60> AprsTxText; // comment text
    std::uint8_t AprsTxPower = 0; // transmit power
    std::uint8_t AprsPrewave = 0; // pre-wave time
    std::uint8_t AprsUpKind = 0; // report kind
    std::uint8_t DigiAprsUpDate = 0; // digital report mode
    std::uint8_t DigiUpNum = 0; // digital report count
    std::array<std::int16_t, 8> DigiUpChan{}; // digital report channels: channel number, 0 = none
    std::int32_t DigiUpId = 0; // report talk group
    std::uint8_t DigiUpAttr = 0; // report call type
    std::uint8_t AprsRoamSet = 0; // roaming support
    Bytes<8> DigiAprsSlot{}; // time slot per report channel
    std::uint8_t AprsBsEnWait = 0; // repeater activation
    std::uint8_t AnaAprsBusy = 0; // analog APRS busy handling
    std::int32_t HideUpId = 0; // hidden report talk group
    std::uint8_t HideUpAttr = 0; // hidden call type
    std::array<std::int32_t, 8> DigiUpChanId{}; // talk group per report channel
    Bytes<8> DigiUpChanAttr{}; // call type per report channel
    std::uint8_t FixPoinsion2 = 0; // fixed-location beacon selection
    FixedText<36> GateAddEx; // signal path, continuation of GateAdd
    std::int32_t AprsAltitude = 0; // altitude in feet 0..65535
    std::uint8_t RecvTypePosition = 0; // receive position packets
    std::uint8_t RecvTypeMicE = 0; // receive MIC-E packets
    std::uint8_t RecvTypeObject = 0; // receive OBJECT packets
    std::uint8_t RecvTypeItem = 0; // receive ITEM packets
    std::uint8_t RecvTypeMessage = 0; // receive MESSAGE packets
    std::uint8_t RecvTypeWx = 0; // receive weather reports
    std::uint8_t RecvTypeNmea = 0; // receive NMEA reports
    std::uint8_t RecvTypeStatus = 0; // receive status reports
    std::uint8_t RecvTypeOther = 0; // receive other packets
    std::uint8_t AprsAltUnit = 0; // 1 = altitude shown in metres (x 0.3048)
    std::array<AprsFilterData, 32> RecvFilter{}; // receive call-sign filter
    std::uint8_t AnaAprsTx = 0; // analog APRS transmit
    std::uint8_t AprsVerify = 0; // APRS verify
    Bytes<18> Reserved{};
    // Fixed positions 2 to 8. Despite the names, ExLongti... holds the latitude and ExLati... the longitude.
    std::array<std::int16_t, 7> ExLongtiDegree{};
    std::array<std::int16_t, 7> ExLongtiMinInt{};
    std::array<std::int16_t, 7> ExLongtiMinMark{};
    std::array<std::int16_t, 7> ExLongtiKind{};
    std::array<std::int16_t, 7> ExLatiDegree{};
    std::array<std::int16_t, 7> ExLatiMinInt{};
    std::array<std::int16_t, 7> ExLatiMinMark{};
    std::array<std::int16_t, 7> ExLatiKind{};

    bool operator==(const APRSData&) const = default;
};

/// APRS settings in a sibling model's layout, which data files carry and no window edits. The fields mean
/// what they mean in APRSData.
struct M71APRSData {
    std::int16_t AprsTxSpace = 0;
    std::int16_t AprsFixTime = 0;
    std::int16_t FixPoinsion = 0;
    std::int16_t LatiDegree = 0;
    std::int16_t LatiMinInt = 0;
    std::int16_t LatiMinMark = 0;
    std::int16_t LatiKind = 0;
    std::int16_t LongtiDegree = 0;
    std::int16_t LongtiMinInt = 0;
    std::int16_t LongtiMinMark = 0;
    std::int16_t LongtiKind = 0;
    std::uint8_t AprsTxPower = 0;
    std::array<std::int16_t, 8> DigiUpChan{};
    std::int32_t DigiUpId = 0;
    std::uint8_t DigiUpAttr = 0;
    std::uint8_t DigiAprsSlot = 0;
    Bytes<100> Reserve{};

    bool operator==(const M71APRSData&) const = default;
};

} // namespace radio
