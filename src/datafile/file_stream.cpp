/*
 * Turns a whole data set into the stream of a versioned data file and back. One template,
 * sections(), walks the stream in its fixed order for both directions: with a StreamWriter over a
 * const data set, or with a StreamReader that fills one in. Before a write, group lists without
 * members are dropped and oversized values limited; before a read, what the stream may leave out
 * is reset. Both entry points work on their own by-value data set, and the read hands it back only
 * when its checks have passed.
 */
#include "datafile/file_stream.h"

#include "datafile/stream_reader.h"
#include "datafile/stream_writer.h"
#include "datafile/table_sections.h"
#include "model/list_checks.h"
#include "model/list_descriptions.h"
#include "model/list_rows.h"

namespace radio::datafile {
namespace {

// Asked in two places that must agree: sections() reads the roaming lists from this version on,
// and Get_FileData_Ver() empties them first under the same condition.
constexpr int RoamingVersion = 1247;

/// The one version whose streams may go on after their last section.
constexpr int OverlongVersion = 1245;

using namespace node;

/// A section that an older file lacks (`hasElseKeeps`) stays as Get_FileData_Ver() reset it.
void sections(auto& s, auto& data)
{
    // The order of these calls is the layout of the stream, so moving one makes existing files
    // unreadable. Some sections come up twice because their settings and their decode lists lie
    // apart.
    s.section(ModelInformation);
    headSection(s, data.Head.FileHead);
    s.section(FiveTone);
    fiveToneSection(s, data.Head.Tone5Data);
    s.section(Dtmf);
    dtmfSection(s, data.Head.DTMFData);
    s.section(TwoTone);
    twoToneSection(s, data.Head.Tone2Data);
    s.section(OptionalSettings);
    firstOptionSection(s, data.Head.OptionData);
    s.section(AlarmSettings);
    alarmSection(s, data.Head.AlertData);
    s.section(HotKeys);
    oneTouchSection(s, data.Head.OneKeyData);
    s.section(ChannelList);
    channelSection(s, data.ChannelDadas);
    s.section(RadioIdList);
    radioIdSection(s, data.Person);
    s.section(ZoneList);
    zoneSections(s, data.Zones);
    s.section(ScanListList);
    scanListSection(s, data.Scans);
    s.section(AddressBookList);
    addressBookSection(s, data.CBs);
    s.section(ContactList);
    s.contacts(data);
    s.section(DatabaseList);
    s.contactDatabase(data);
    s.section(FriendList);
    if (s.hasElseKeeps(1234))
        s.friends(data);
    s.section(MessageList);
    s.list(data.PreSMSs, ByteList, [&](auto& message) { s.text(message.Context, 200); });
    s.section(FmList);
    fmSection(s, data.FMDadas);
    s.section(GroupListList);
    groupListSection(s, data.GCall_List);
    s.section(PrivacyCodeList);
    privacyCodeSection(s, data.EMG_Codes);
    s.section(RepeaterOffsetList);
    repeaterOffsetSection(s, data.AutoRepFreqs);
    s.section(TwoTone);
    twoToneDecodeSection(s, data.Tone2_Decodes);
    s.section(OptionalSettings);
    promptToneSection(s, data.OptToneTipData);
    s.record(data);
    s.text(data.GpsExampleText, 32);
    if (s.hasElseKeeps(1240))
        s.decimal(Megahertz, data.AutoRepFreq);
    // Goes on filling the same OptionData that firstOptionSection() began; the stream holds it in
    // two parts.
    secondOptionSection(s, data.Head.OptionData);
    // The version conditions follow the order of the stream, not of the versions: 1233 stands here
    // after 1234 and 1240.
    if (s.hasElseKeeps(1233)) {
        s.section(Dtmf);
        dtmfDecodeSection(s, data.DTMF_Decodes);
        s.section(FiveTone);
        fiveToneDecodeSection(s, data.Tone5_Decodes);
    }
    s.section(OptionalSettings);
    optionExSection(s, data.OptionExData);
    s.section(Aprs);
    if (s.hasElseKeeps(1243))
        siblingAprsSection(s, data.M71APRSData);
    // In an older stream, say version 1246, all three parts are absent, and the APRS data and both
    // roaming lists stay as the caller passed them.
    if (s.hasElseKeeps(RoamingVersion)) {
        aprsSection(s, data.APRSData);
        s.section(RoamingChannelList);
        roamingChannelSection(s, data.Wander_CHs);
        s.section(RoamingZoneList);
        roamingZoneSection(s, data.RomaZones);
    }
    s.section(AesKeyList);
    if (s.hasElseKeeps(1251))
        aesKeySection(s, data.AESKeys);
    s.section(PositionZoneList);
    if (s.hasElseKeeps(1258))
        positionZoneSection(s, data.ZoneBars);
    s.section(Arc4KeyList);
    if (s.hasElseKeeps(1259))
        arc4KeySection(s, data.ARC4Keys);
}

/// The fields that the stream holds only with the count or kind before them start as in a fresh data set, so
/// that a file opens the same whatever data came before it.
void resetConditionalFields(HeadData& head)
{
    const Tone5InfoData noTones;
    for (Tone5InfoData* code : {&head.Tone5Data.InfoStart, &head.Tone5Data.InfoEnd}) {
        code->Tones = noTones.Tones;
        code->ToneSet = noTones.ToneSet;
        code->ToneLong = noTones.ToneLong;
    }
    DTMFData& dtmf = head.DTMFData;
    for (DTMFEncInfoData* code : {&dtmf.EncStart, &dtmf.EncEnd, &dtmf.Kill, &dtmf.Stun})
        code->Code = u"";
    for (QCallData& call : head.OneKeyData.Q_Call)
        call.Call_ID = 0;
}

// Empties the lists within the head, so that an entry which the stream does not give cannot
// survive from the data set passed in.
void resetSettingsLists(HeadData& head)
{
    emptyCodeLists(head.Tone5Data);
    for (DTMFEncInfoData& code : head.DTMFData.EncInfo)
        code.Length = 0;
    emptyCodeList(head.Tone2Data);
    emptyStateTexts(head.OneKeyData);
    InitOneKeys(head.OneKeyData);
    resetConditionalFields(head);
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
    // The offsets are plain numbers without a mark for use, so the whole array goes back to zero.
    data.AutoRepFreqs = {};
    emptyDecodeLists(data);
}

void resetRoaming(DataSet& data)
{
    data.Wander_CHs.editUsed([](WanderCHData& channel) { channel.Valid = 0; });
    // Count and slots are reset together, so that a zone without members has no slot that still
    // names one.
    emptyRows(data.RomaZones, [](RomaZoneData& zone) {
        zone.RomaCH_Count = 0;
        zone.RomaCH_Index.fill(NoMember);
    });
}

/// What stands in for the sections that earlier versions lack.
void resetLaterSections(DataSet& data)
{
    // This runs before the head is read, so the band is the one of the data set passed in.
    initAutoRepLimits(data, bandLimits(data.BandIndex()));
    initM71APRSData(data.M71APRSData);
    // Naming only Reserve puts the other fields at their defaults and carries the reserved content
    // over.
    data.AESKeys.editAll([](int, AESKeyData& key) { key = {.Reserve = key.Reserve}; });
    // The switch survives as well, and Zone is set to NoZone explicitly so that the bar refers to
    // no zone.
    data.ZoneBars.editAll([](int, ZoneBarsData& bar) {
        bar = {.OnOff = bar.OnOff, .Zone = NoZone, .Reserve1 = bar.Reserve1, .Reserve = bar.Reserve};
    });
    data.ARC4Keys.editAll([](int, ARC4KeyData& key) { key = {.Reserve = key.Reserve}; });
}

// A radio may hold a radius, a prompt tone or an offset beyond its field. It must not make the save fail: it
// is stored as the largest that fits. Each returns what it changed.

std::vector<int> limitRadii(DataSet& data)
{
    std::vector<int> rows;
    data.ZoneBars.editAll([&](int row, ZoneBarsData& bar) {
        // The cast makes a negative radius count as a huge one: -1 compares as 4294967295 and is
        // stored as 65535.
        if (static_cast<std::uint32_t>(bar.Radius) > MaxStoredRadius) {
            bar.Radius = MaxStoredRadius;
            rows.push_back(row);
        }
    });
    return rows;
}

std::vector<PromptTone> limitToneTimes(OptToneTipData& prompts)
{
    std::vector<PromptTone> limited;
    int set = 0;
    // The order of the three sets gives the numbers 0, 1 and 2 that PromptTone documents; another
    // order would name the wrong tone to the user.
    for (auto* tones : {&prompts.S, &prompts.E, &prompts.O}) {
        for (int tone = 0; tone < std::ssize(*tones); ++tone) {
            // Only the upper end is limited: 70000 becomes 65535, while a negative time goes on to
            // the writer as it is.
            if (std::int32_t& time = (*tones)[tone].Time; time > MaxStoredToneTime) {
                time = MaxStoredToneTime;
                limited.push_back({set, tone});
            }
        }
        ++set;
    }
    return limited;
}

std::vector<int> limitOffsets(std::span<double> offsets)
{
    std::vector<int> rows;
    for (int row = 0; row < std::ssize(offsets); ++row) {
        // A double slightly above the limit may still convert to units that fit. Only an offset
        // for which storedUnits() gives nothing is replaced and reported.
        if (offsets[row] > MaxStoredOffset && !storedUnits(offsets[row], OffsetMegahertz)) {
            offsets[row] = MaxStoredOffset;
            rows.push_back(row);
        }
    }
    return rows;
}

/// Keeps of each group list its members up to the first hole. Returns the rows of the lists that then hold
/// none, which neither a file nor the radio keeps.
std::vector<int> dropEmptyGroupLists(DataSet& data)
{
    std::vector<int> rows;
    // The used rows are gathered first, because the check below can take a list out of use while
    // the rows are being gone through.
    data.GCall_List.forEachUsed([&](int row, const GCallData&) { rows.push_back(row); });
    // Rows still in use after the check are removed from the result. With rows 0, 3 and 5 in use
    // and a hole in the first slot of row 3, the result is row 3 alone.
    std::erase_if(rows, [&](int row) {
        GCallData& list = data.GCall_List.edit(row);
        CheckGCallMembers(list);
        return list.Valid != 0;
    });
    return rows;
}

constexpr TextId UnfitField = T(109011, "%1: %2 does not fit this field");
constexpr TextId DamagedEntry = T(111100, "%1: this entry is damaged");

} // namespace

bool radioMayExceed(const FieldPlace& place)
{
    return place.field == field::RadioId || place.field == field::FmFrequency;
}

// An empty value marks a damaged entry, for which there is nothing to quote but its place.
QString describe(const UnfitValue& unfit)
{
    if (unfit.value.isEmpty())
        return GetLangText(DamagedEntry).arg(describe(unfit.place));
    // Both texts go in through one arg() call, so a "%2" inside the place is not taken for a
    // placeholder.
    return GetLangText(UnfitField).arg(describe(unfit.place), unfit.value);
}

WrittenStream Set_FileData_Ver(DataSet data)
{
    // The head and the limits must be settled before the writer runs, and they change only this
    // function's copy: the caller's data set keeps its larger values.
    SetFileHead(data.Head.FileHead);
    std::vector<int> emptyGroupLists = dropEmptyGroupLists(data);
    std::vector<int> limitedRadii = limitRadii(data);
    std::vector<PromptTone> limitedTimes = limitToneTimes(data.OptToneTipData);
    std::vector<int> limitedOffsets = limitOffsets(data.AutoRepFreqs);
    StreamWriter writer;
    sections(writer, std::as_const(data));
    // On failure the limited rows are not reported, since nothing was stored in their place.
    if (!writer.ok())
        return {.unfit = writer.unfit(), .damage = writer.damage(), .changes = writer.changes()};
    return {.bytes = writer.takeBytes(),
            .contactLosses = writer.contactLosses(),
            .limitedRadiusRows = std::move(limitedRadii),
            .limitedToneTimes = std::move(limitedTimes),
            .limitedOffsetRows = std::move(limitedOffsets),
            .emptyGroupListRows = std::move(emptyGroupLists),
            .changes = writer.changes()};
}

ReadStream Get_FileData_Ver(QByteArrayView stream, int version, DataSet data)
{
    // The resets come before the reader, which fills in what the stream holds; run later, they
    // would wipe what was read.
    resetSettingsLists(data.Head);
    resetTables(data);
    resetLaterSections(data);
    if (version >= RoamingVersion)
        resetRoaming(data);
    StreamReader reader(stream, version);
    sections(reader, data);
    // The band comes first in the stream, and every later field means what it does in that band.
    if (const FileHead& head = data.Head.FileHead; !isBandIndex(head.Band))
        return {.unfit = UnfitValue{placeIn({.list = ModelInformation}, head, &head.Band),
                                    QString::number(head.Band)}};
    // A value that does not fit is reported ahead of damage, and a wrong band ahead of both.
    if (reader.unfit())
        return {.unfit = reader.unfit()};
    // This must come before the ok() test below, so that bytes left over after the last section
    // count as damage.
    if (version != OverlongVersion)
        reader.endOfStream();
    if (!reader.ok())
        return {.damage = reader.damage()};
    return {.data = std::move(data), .changes = reader.changes()};
}

} // namespace radio::datafile
