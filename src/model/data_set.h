#pragma once

#include "model/aprs_records.h"
#include "model/head_record.h"
#include "model/older_records.h"
#include "model/table.h"

namespace radio {

/// ChannelDadas holds the memory channels, then the two VFOs.
inline constexpr int ChannelCount = 4000;
inline constexpr int VfoARow = 4000;
inline constexpr int VfoBRow = 4001;

/// FMDadas holds the FM channels, then the FM VFO.
inline constexpr int FMChannelCount = 100;
inline constexpr int FMVfoRow = 100;

/// An entry of AutoRepFreqs below this many MHz is empty.
inline constexpr double MinAutoRepOffset = 0.001;

/// A radio's whole configuration. It is a value and cheap to copy: whatever can fail works on a copy and
/// commits by assignment.
struct DataSet {
    HeadData Head;
    radio::OptionExData OptionExData;
    radio::OptToneTipData OptToneTipData;
    radio::APRSData APRSData;
    radio::M71APRSData M71APRSData;
    FixedText<32> GpsExampleText;
    std::array<double, 4> AutoRepFreq{}; // auto-repeater limits in MHz: VHF min, VHF max, UHF min, UHF max
    std::array<double, 250> AutoRepFreqs{}; // auto-repeater offsets in MHz

    Table<CHData, ChannelCount + 2> ChannelDadas;
    Table<PCData, 250> Person;
    Table<ZoneData, 250> Zones;
    Table<ScanData, 250> Scans;
    Table<CBData, 128> CBs;
    Table<ContactData, 10000> Contacts;
    /// The digital contact database. So that it takes no memory while empty, a row gets its ID only from
    /// whoever fills it.
    Table<ContactData, 500000> RX_Contacts;
    Table<GCallData, 250> GCall_List;
    Table<PreSMSData, 100> PreSMSs;
    Table<FMData, FMChannelCount + 1> FMDadas;
    Table<WanderCHData, 250> Wander_CHs;
    Table<RomaZoneData, 64> RomaZones;
    Table<ZoneBarsData, 32> ZoneBars;
    Table<EMGCodeData, 32> EMG_Codes;
    Table<AESKeyData, 255> AESKeys;
    Table<ARC4KeyData, 255> ARC4Keys;
    Table<DTMFDecodeData, 250> DTMF_Decodes;
    Table<Tone2DecodeData, 16> Tone2_Decodes;
    Table<Tone5DecodeData, 250> Tone5_Decodes;

    // Filled only by fixed-record data files; no window shows them and no radio receives them.
    Table<PreSMSData, 100> MsgList9, MsgList10, MsgList11;
    Table<AuxRecordData, 256> AuxRecords1, AuxRecords2, AuxRecords3;
    Table<RecordData, 50000> RecordTable;
    Table<RecordAudioData, 50000> RecordAudioTable;

    int BandIndex() const { return Head.FileHead.Band; }

    bool operator==(const DataSet&) const = default;
};

} // namespace radio
