#include "datafile/file_stream.h"

#include "datafile/stream_reader.h"
#include "datafile/stream_writer.h"
#include "datafile/table_sections.h"
#include "model/list_checks.h"

namespace radio::datafile {
namespace {

constexpr int RoamingVersion = 1247;

/// The one version whose streams may go on after their last section.
constexpr int OverlongVersion = 1245;

/// A section that an older file lacks (`hasElseKeeps`) stays as Get_FileData_Ver() reset it.
void sections(auto& s, auto& data)
{
    headSection(s, data.Head.FileHead);
    fiveToneSection(s, data.Head.Tone5Data);
    dtmfSection(s, data.Head.DTMFData);
    twoToneSection(s, data.Head.Tone2Data);
    firstOptionSection(s, data.Head.OptionData);
    alarmSection(s, data.Head.AlertData);
    oneTouchSection(s, data.Head.OneKeyData);
    channelSection(s, data.ChannelDadas);
    radioIdSection(s, data.Person);
    zoneSections(s, data.Zones);
    scanListSection(s, data.Scans);
    addressBookSection(s, data.CBs);
    s.contacts(data);
    s.contactDatabase(data);
    if (s.hasElseKeeps(1234))
        s.friends(data);
    s.list(data.PreSMSs, ByteList, [&](auto& message) { s.text(message.Context, 200); });
    fmSection(s, data.FMDadas);
    groupListSection(s, data.GCall_List);
    privacyCodeSection(s, data.EMG_Codes);
    repeaterOffsetSection(s, data.AutoRepFreqs);
    twoToneDecodeSection(s, data.Tone2_Decodes);
    promptToneSection(s, data.OptToneTipData);
    s.text(data.GpsExampleText, 32);
    if (s.hasElseKeeps(1240))
        s.decimal(Megahertz, data.AutoRepFreq);
    secondOptionSection(s, data.Head.OptionData);
    if (s.hasElseKeeps(1233)) {
        dtmfDecodeSection(s, data.DTMF_Decodes);
        fiveToneDecodeSection(s, data.Tone5_Decodes);
    }
    optionExSection(s, data.OptionExData);
    if (s.hasElseKeeps(1243))
        siblingAprsSection(s, data.M71APRSData);
    if (s.hasElseKeeps(RoamingVersion)) {
        aprsSection(s, data.APRSData);
        roamingChannelSection(s, data.Wander_CHs);
        roamingZoneSection(s, data.RomaZones);
    }
    if (s.hasElseKeeps(1251))
        aesKeySection(s, data.AESKeys);
    if (s.hasElseKeeps(1258))
        positionZoneSection(s, data.ZoneBars);
    if (s.hasElseKeeps(1259))
        arc4KeySection(s, data.ARC4Keys);
}

void resetSettingsLists(HeadData& head)
{
    emptyCodeLists(head.Tone5Data);
    for (DTMFEncInfoData& code : head.DTMFData.EncInfo)
        code.Length = 0;
    emptyCodeList(head.Tone2Data);
    emptyStateTexts(head.OneKeyData);
    InitOneKeys(head.OneKeyData);
}

void resetTables(DataSet& data)
{
    InitChannelData(data);
    emptyRows(data.Person);
    InitZoneData(data);
    InitScanData(data);
    InitCBData(data);
    emptyContactLists(data);
    emptyMessages(data);
    emptyRows(data.FMDadas, [](FMData& channel) { channel.Scan = 0; });
    InitGCallData(data);
    InitEMGCodeList(data);
    data.AutoRepFreqs = {};
    emptyDecodeLists(data);
}

void resetRoaming(DataSet& data)
{
    data.Wander_CHs.editUsed([](WanderCHData& channel) { channel.Valid = 0; });
    emptyRows(data.RomaZones, [](RomaZoneData& zone) {
        zone.RomaCH_Count = 0;
        zone.RomaCH_Index.fill(NoMember);
    });
}

/// What stands in for the sections that earlier versions lack.
void resetLaterSections(DataSet& data)
{
    initAutoRepLimits(data, bandLimits(data.BandIndex()));
    initM71APRSData(data.M71APRSData);
    data.AESKeys.editAll([](int, AESKeyData& key) { key = {.Reserve = key.Reserve}; });
    data.ZoneBars.editAll([](int, ZoneBarsData& bar) {
        bar = {.OnOff = bar.OnOff, .Zone = NoZone, .Reserve1 = bar.Reserve1, .Reserve = bar.Reserve};
    });
    data.ARC4Keys.editAll([](int, ARC4KeyData& key) { key = {.Reserve = key.Reserve}; });
}

/// Returns the rows that it changed.
std::vector<int> limitRadii(DataSet& data)
{
    std::vector<int> rows;
    data.ZoneBars.editAll([&](int row, ZoneBarsData& bar) {
        // An entry that is erased in the radio has all 32 bits set, and must not make the save fail.
        if (static_cast<std::uint32_t>(bar.Radius) > MaxStoredRadius) {
            bar.Radius = MaxStoredRadius;
            rows.push_back(row);
        }
    });
    return rows;
}

} // namespace

std::optional<WrittenStream> Set_FileData_Ver(DataSet data)
{
    SetFileHead(data.Head.FileHead);
    data.GCall_List.editUsed(CheckGCallMembers);
    const std::vector<int> limitedRows = limitRadii(data);
    StreamWriter writer;
    sections(writer, std::as_const(data));
    if (!writer.ok())
        return std::nullopt;
    return WrittenStream{writer.takeBytes(), writer.contactLosses(), writer.alteredTexts(), limitedRows};
}

std::optional<DataSet> Get_FileData_Ver(QByteArrayView stream, int version, DataSet data)
{
    resetSettingsLists(data.Head);
    resetTables(data);
    resetLaterSections(data);
    if (version >= RoamingVersion)
        resetRoaming(data);
    StreamReader reader(stream, version);
    sections(reader, data);
    if (!reader.ok() || (!reader.atEnd() && version != OverlongVersion) || !isBandIndex(data.BandIndex()))
        return std::nullopt;
    return data;
}

} // namespace radio::datafile
