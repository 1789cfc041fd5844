/*
 * Builds the starting contents of a data set, both as a whole and list by list. newDataSet stores
 * the band and hands a built channel to applyDefaults, which derives the band's limits from the
 * data set and then fills the settings, lists and keys in turn. The list functions first empty the
 * rows, and some then put a sample record into the first row. They change the data set they are
 * given in place, so a caller that wants to keep the old rows has to copy them first.
 */
#include "model/defaults.h"

#include "model/default_settings.h"
#include "model/formatters.h"
#include "model/radio_model.h"
#include "model/unique_names.h"

namespace radio {
namespace {

// Puts the default channel into the first two rows and the two VFO rows, each at the middle of its
// band, after the rows have been emptied.
void InitDefaultChannels(DataSet& data, const CHData& defaultChannel, const FreRanges& rx)
{
    InitChannelData(data);
    const auto SetDefaultChannel = [&](int row, QStringView name, BandRange range) {
        // The assignment replaces the entire record, including the number and the -1 values that
        // InitChannelData set, so ID, Valid and the fields below have to be written after it.
        CHData& channel = data.ChannelDadas.edit(row) = inNoScanList(defaultChannel);
        channel.ID = row + 1;
        channel.Valid = 1;
        channel.RX_Fre = rx[range].middle();
        channel.Dup = NoOffset;
        channel.Offset_Fre = 0;
        channel.Name = name;
    };
    SetDefaultChannel(0, u"Channel 1", UHF);
    SetDefaultChannel(1, u"Channel 2", VHF);
    SetDefaultChannel(VfoARow, u"Channel VFO A", UHF);
    SetDefaultChannel(VfoBRow, u"Channel VFO B", VHF);
}

void InitPCData(DataSet& data)
{
    emptyRows(data.Person);
    PCData& first = data.Person.edit(0);
    first.Valid = 1;
    first.Code = 1;
    first.Name = u"Radio 1";
}

void InitContactData(DataSet& data)
{
    emptyContactLists(data);
    ContactData& first = data.Contacts.edit(0);
    first.Valid = 1;
    first.Call_Type = GroupCall;
    first.Name = u"Contact 1";
    first.City = u"Unknown";
}

void InitFMData(DataSet& data)
{
    emptyRows(data.FMDadas, [](FMData& channel) { channel.Scan = 0; });
    // The VFO row is in use from the start but stays out of the scan, which only row 0 joins.
    for (const int row : {0, FMVfoRow}) {
        data.FMDadas.edit(row).Valid = 1;
        data.FMDadas.edit(row).RxFre = 88;
    }
    data.FMDadas.edit(0).Scan = 1;
}

void initRoaming(DataSet& data, const FreRanges& rx)
{
    data.Wander_CHs.editAll([](int, WanderCHData& channel) {
        // The two frequencies are carried over, and the fields not listed go back to their member
        // defaults.
        channel = {.RX_Freq = channel.RX_Freq, .TX_Freq = channel.TX_Freq};
        channel.WCName = u"";
    });
    WanderCHData& channel = data.Wander_CHs.edit(0);
    channel.Valid = 1;
    channel.RX_Freq = rx[UHF].middle();
    // A receive frequency of 440 gives a transmit frequency of 439.9.
    channel.TX_Freq = channel.RX_Freq - 0.1;
    channel.WCName = u"Roam Channel 1";

    emptyRows(data.RomaZones);
    RomaZoneData& zone = data.RomaZones.edit(0);
    zone.Valid = 1;
    zone.Name = u"Roam Zone 1";
    zone.RomaCH_Count = 1;
    // The entry is the zero-based row of the roaming channel made above. Slots past RomaCH_Count
    // keep their former values.
    zone.RomaCH_Index[0] = 0;
}

void initKeys(DataSet& data)
{
    InitEMGCodeList(data);
    data.AESKeys.editAll([](int, AESKeyData& key) {
        key.id = 0;
        key.aeskey = u"0";
        key.num = 0;
    });
    data.ARC4Keys.editAll([](int, ARC4KeyData& key) {
        key.id = 0;
        key.arc4key = u"0";
    });
}

void initOlderTables(DataSet& data)
{
    for (auto* messages : {&data.MsgList9, &data.MsgList10, &data.MsgList11})
        emptyRows(*messages);
    for (auto* records : {&data.AuxRecords1, &data.AuxRecords2, &data.AuxRecords3})
        emptyRows(*records);
    data.RecordTable.clear();
    data.RecordAudioTable.clear();
}

} // namespace

CHData inNoScanList(CHData channel)
{
    channel.ScanList.fill(NoScanList);
    return channel;
}

CHData BuildDefaultChannel(const BandLimits& band)
{
    CHData channel{
        .Valid = 1,
        .RX_Fre = band.rx[UHF].middle(),
        .Type = DigitalChannel,
        .Power = 2,
        .Dec_DCS = 17,
        .Enc_DCS = 17,
        .Define_CTCSS = DefaultCustomTone,
        .ScanList_Old = NoScanList,
        .CC = 1,
    };
    channel.Name = u"Channel 1";
    return inNoScanList(channel);
}

// Works on a copy and leaves the data set unchanged; row 4 gives ID 5.
CHData GetDefaultChannel(const DataSet& data, const CHData& defaultChannel, int row)
{
    CHData channel = inNoScanList(defaultChannel);
    channel.ID = row + 1;
    channel.Valid = 0;
    channel.Name = MakeNameUnique(data, ListKind::Channels, channel.Name.view(), row);
    return channel;
}

void SetFileHead(FileHead& head)
{
    head.Model = OwnModelCode;
    head.Version = OwnModelVersion;
}

void InitScanSetData(ScanSetData& settings)
{
    // A whole-record assignment, so the priority channels and other unlisted fields return to
    // their member defaults too.
    settings = {
        .Scn_LookBackTimeA = 20, .Scn_LookBackTimeB = 30, .Scn_DropoutDelay = 31, .Scn_DwellTime = 31};
}

void InitChannelData(DataSet& data)
{
    emptyRows(data.ChannelDadas, [](CHData& channel) {
        channel.Call_ID_Index = -1;
        channel.Reserve2 = -1;
    });
}

void InitZoneData(DataSet& data)
{
    emptyRows(data.Zones, [](ZoneData& zone) {
        zone.CHs = 0;
        zone.CH_Index.fill(NoMember);
        zone.CurWorkCH = 0;
        zone.CurWorkCH_Sub = 1;
        zone.ZoneName = u"";
    });
}

void InitScanData(DataSet& data)
{
    emptyRows(data.Scans, [](ScanData& list) {
        list.Name = u"";
        InitScanSetData(list.ScanSet);
        list.CHs = 0;
        list.CH_Index.fill(NoMember);
    });
}

void InitCBData(DataSet& data)
{
    emptyRows(data.CBs, [](CBData& entry) {
        entry.CallID.clear();
        entry.Num = 0;
        entry.CBName.clear();
    });
}

void InitGCallData(DataSet& data)
{
    emptyRows(data.GCall_List, [](GCallData& list) {
        list.G_Name = u"";
        list.G_Count = 0;
        list.ContactID.fill(NoMember);
    });
}

void InitEMGCodeList(DataSet& data)
{
    data.EMG_Codes.editAll([](int, EMGCodeData& codes) { codes = DefaultEMGCodes; });
}

void emptyContactLists(DataSet& data)
{
    data.RX_Contacts.clear();
    // Contacts are numbered in ID and in Code, so row 0 has code 1 when InitContactData puts its
    // sample there.
    data.Contacts.editAll([](int row, ContactData& contact) { contact = {.ID = row + 1, .Code = row + 1}; });
}

void emptyMessages(DataSet& data)
{
    // emptyRows sets ID before it calls this, so the slot equals the zero-based row.
    emptyRows(data.PreSMSs, [](PreSMSData& message) { message.TextSlot = message.ID - 1; });
}

void InitZoneBarsData(DataSet& data)
{
    data.ZoneBars.editAll(
        [](int, ZoneBarsData& bar) { bar = {.Reserve1 = bar.Reserve1, .Reserve = bar.Reserve}; });
}

void applyDefaults(DataSet& data, const CHData& defaultChannel)
{
    const BandLimits band = bandLimits(data.BandIndex());
    SetFileHead(data.Head.FileHead);
    applyDefaultSettings(data, band);
    InitDefaultChannels(data, defaultChannel, band.rx);
    InitPCData(data);
    InitZoneData(data);
    InitScanData(data);
    InitCBData(data);
    InitContactData(data);
    InitGCallData(data);
    emptyMessages(data);
    InitFMData(data);
    initRoaming(data, band.rx);
    InitZoneBarsData(data);
    initKeys(data);
    initOlderTables(data);
    data.AutoRepFreqs = {};
}

DataSet newDataSet(int bandIndex)
{
    DataSet data;
    // The band has to be in the head first, as applyDefaults works out the limits from it.
    data.Head.FileHead.Band = bandIndex;
    applyDefaults(data, BuildDefaultChannel(bandLimits(bandIndex)));
    return data;
}

} // namespace radio
