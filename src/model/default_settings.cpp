/*
 * Puts the settings of a data set back to their defaults. applyDefaultSettings runs one helper per
 * group of settings and writes straight into the data set it is given, while the other public
 * functions reset a single part. Many helpers assign a whole record but first carry over its
 * reserved fields, so those survive a reset. Of the tables, only the three decode lists are
 * touched; channels, contacts and zones stay as they are.
 */
#include "model/default_settings.h"

#include <numeric>

namespace radio {
namespace {

void Init5ToneData(Tone5Data& tone5)
{
    // Only the fields named here change; Reserved, and the start and end codes but for their Valid, stay.
    tone5.Reserved0 = 0;
    tone5.UncodeAck = 0;
    tone5.UncodeToneSet = 0;
    tone5.UncodeToneCount = 0;
    tone5.UncodeToneLong = 70;
    tone5.UncodeTones.clear();
    tone5.EncodeDelay = 20;
    tone5.EndTM = 20;
    tone5.LockOutTM = 10;
    tone5.UncodeResetTime = 0;
    tone5.FirstDelay = 20;
    tone5.Beep = 0;
    tone5.ANI_InterChar = 13;
    tone5.StopTimeCode = 0;
    tone5.StopTime = 20;
    tone5.DecodeTime = 2;
    tone5.FirstDelayAfterStop = 0;
    // Empties the InfoCode and Info lists, which are not reset field by field here.
    emptyCodeLists(tone5);
    tone5.InfoStart.Valid = 0;
    tone5.InfoEnd.Valid = 0;
    tone5.DefineTS = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                      20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
}

// One blank entry serves the whole code list as well as the start, end, kill and stun codes, so
// all of them are replaced completely.
void InitDTMFData(DTMFData& dtmf)
{
    DTMFEncInfoData noCode;
    noCode.Code = u"";
    dtmf.EncInfo.fill(noCode);
    dtmf.EncStart = dtmf.EncEnd = dtmf.Kill = dtmf.Stun = noCode;
    dtmf.InterCode = 14;
    dtmf.GroupCode = 10;
    dtmf.UncodeAck = 0;
    dtmf.TM = 20;
    dtmf.EncodeDelay = 20;
    dtmf.DECTM = 0;
    dtmf.ID = u"000";
    dtmf.Beep = 0;
    dtmf.ENDTM = 20;
    dtmf.LOCKOUTTM = 10;
    dtmf.Speed = 1;
    dtmf.PTTID = 10;
    dtmf.D_Code = 10;
}

void Init2ToneData(Tone2Data& tone2)
{
    tone2.Decode_FirstTone = 321.7;
    tone2.Decode_SecondTone = 928.1;
    tone2.Decode_ACK = 0;
    tone2.Tone1 = 5;
    tone2.Tone2 = 5;
    tone2.LongTone = 10;
    tone2.Interval = 0;
    tone2.ResetTime = 0;
    tone2.Beep = 0;
    tone2.DecodeType = 0;
    emptyCodeList(tone2);
}

// The lists must be emptied first, because that clears Valid in every DTMF row, including row 0,
// which is then made the one valid entry. Its ID "000" is the same as the default ID in
// InitDTMFData.
void initDecodeLists(DataSet& data)
{
    emptyDecodeLists(data);
    DTMFDecodeData& ownID = data.DTMF_Decodes.edit(0);
    ownID.Valid = 1;
    ownID.ID = u"000";
    ownID.Name = u"DTMF 0";
}

// The new record is built completely before it is assigned, so the old reserved values can still
// be read from option on the right-hand side. A field that is to survive a reset must be named in
// that list, in the order of its declaration, or it falls back to its initial value.
void InitOptionData(OptionData& option, const FreRanges& rx)
{
    // Everything starts at 0 but for the reserved fields and the flags of fixed-record files.
    option = {.Reserved_Start_Char = option.Reserved_Start_Char,
              .Reserved_EMG_Kind = option.Reserved_EMG_Kind,
              .Reserved_DigiKillEn = option.Reserved_DigiKillEn,
              .Reserved_Bytes1 = option.Reserved_Bytes1,
              .Reserved_Bytes2 = option.Reserved_Bytes2,
              .Scan_Pri_Current = option.Scan_Pri_Current,
              .GroupCallS_Ext = option.GroupCallS_Ext,
              .Contact_Compression = option.Contact_Compression,
              .RX_Contact_Compression = option.RX_Contact_Compression,
              .File_Optimization = option.File_Optimization};
    option.Step = 1;
    option.VOX_Delay = 10;
    option.GroupTalkHold = 1;
    option.PersonTalkHold = 1;
    option.Start_Char = u"";
    option.Password_Char = u"";
    option.IdleWait = 5;
    option.ContactOutSetEn = 1;
    option.Start_Char2 = u"";
    option.AprsTxFreq = 445.0;
    option.MeasurePeriod = 5;
    // Each key gets its own position as its function: PF[0] is 0, PF[1] is 1 and so on.
    std::iota(option.PF.begin(), option.PF.end(), 0);
    // UHF comes first here, whereas initAutoRepLimits puts VHF first. Band setting 0 gives 400,
    // 480, 136, 174. A range that the band lacks passes its AbsentLimit of -299 on unchanged.
    option.VfoScanFreq = {static_cast<float>(rx[UHF].min), static_cast<float>(rx[UHF].max),
                          static_cast<float>(rx[VHF].min), static_cast<float>(rx[VHF].max)};
}

void initOptionExData(OptionExData& option)
{
    option.StartChUse = 0;
    option.StartZone1 = 0;
    option.StartZone2 = 0;
    option.StartCurChan1 = 0;
    option.StartCurChan2 = 0;
    option.BookOwnId = 0;
    option.LastHeardChanSet = 0;
    option.RxDimWait = 0;
}

// A pause is an entry of frequency 0 with the same Time as a beep. Three beeps and the two pauses
// between them fill the five entries exactly.
std::array<ToneTipData, 5> threeBeeps(std::int32_t hertz)
{
    const ToneTipData beep{.Freq = hertz, .Time = 100};
    const ToneTipData pause{.Freq = 0, .Time = 100};
    return {beep, pause, beep, pause, beep};
}

void initAPRSData(APRSData& aprs)
{
    // Only the fields named here change; AnaAprsBusy, HideUpId, HideUpAttr and all from FixPoinsion2 on stay.
    aprs.AprsUpDate = 0;
    aprs.AprsTxFreq = 145.0;
    aprs.AprsTxDelay = 0;
    aprs.AprsTxCdt = 0;
    aprs.AprsCtc = 0;
    aprs.AprsDcs = 17;
    aprs.AprsTxSpace = 0;
    aprs.AprsFixTime = 0;
    aprs.AprsBeep = 0;
    aprs.FixPoinsion = 0;
    aprs.LatiDegree = 23;
    aprs.LatiMinInt = 0;
    aprs.LatiMinMark = 0;
    aprs.LatiKind = 0;
    aprs.LongtiDegree = 113;
    aprs.LongtiMinInt = 0;
    aprs.LongtiMinMark = 0;
    aprs.LongtiKind = 0;
    aprs.DestAdd = u"APZQ41";
    aprs.DestId = 0;
    aprs.SourceAdd = u"";
    aprs.SourceId = 0;
    aprs.GateAdd = u"WIDE1-1WIDE2-1";
    aprs.GpsTable = u"/";
    aprs.GpsIcon = u"[";
    aprs.AprsTxText = u"APRSCN";
    aprs.AprsTxPower = 0;
    aprs.AprsPrewave = 0;
    aprs.AprsUpKind = 0;
    aprs.DigiAprsUpDate = 0;
    aprs.DigiUpNum = 1;
    aprs.DigiUpChan.fill(0);
    aprs.DigiUpId = 1;
    aprs.DigiUpAttr = 0;
    aprs.AprsRoamSet = 0;
    aprs.DigiAprsSlot.fill(0);
    aprs.AprsBsEnWait = 0;
    aprs.DigiUpChanId.fill(0);
    aprs.DigiUpChanAttr.fill(0);
}

void InitAlertData(AlertData& alert)
{
    // Only the fields named here change; of the alarm contact, all but type, name, city, code and ring stay.
    alert.AnaKind = 0;
    alert.ToneType = 0;
    alert.Tone_ID = 0;
    alert.Time = 20;
    alert.Tx_Time = 31;
    alert.Rx_Time = 31;
    alert.AnaChan = 0;
    alert.Set = 0;
    alert.Cycle = 0;
    alert.DigiKind = 0;
    alert.DigiChan = 1;
    alert.Digi_Time = 20;
    alert.Digi_Tx_Time = 31;
    alert.Digi_Rx_Time = 31;
    alert.Digi_Set = 0;
    alert.Digi_Cycle = 0;
    alert.AloneTime = 0;
    alert.AloneProTime = 0;
    alert.AloneAck = 0;
    alert.DigiAlarmRevEn = 0;
    alert.AlarmSms = u"";
    alert.StunSms = u"";
    alert.KillSms = u"";
    alert.WakeSms = u"";
    alert.AlarmContact.Call_Type = PrivateCall;
    alert.AlarmContact.Name = u"";
    alert.AlarmContact.City = u"";
    alert.AlarmContact.Code = 0;
    alert.AlarmContact.Ring = 0;
}

// Q_Call is replaced as a whole, while the state texts and the keys are numbered or filled by
// position through their own functions.
void InitOneKeyData(OneKeyData& oneKey)
{
    oneKey.Q_Call = {};
    emptyStateTexts(oneKey);
    InitOneKeys(oneKey);
}

} // namespace

// InfoCode entries keep only Reserved. Info entries also keep ToneShow, although their Tones are
// emptied, and are numbered from 1.
void emptyCodeLists(Tone5Data& tone5)
{
    for (Tone5InfoCodeData& code : tone5.InfoCode)
        code = {.Reserved = code.Reserved};
    // The counter is raised before use, so the first entry gets ID 1.
    for (std::int16_t number = 0; Tone5InfoData & code : tone5.Info) {
        code = {.ID = ++number, .ToneLong = 70, .ToneShow = code.ToneShow, .Reserved = code.Reserved};
        code.Tones = u"";
    }
}

// Numbers the entries from 1 and keeps only Reserved. Unlike in the five-tone list, ToneShow is
// emptied too.
void emptyCodeList(Tone2Data& tone2)
{
    for (std::int16_t number = 0; Tone2InfData & code : tone2.Inf) {
        code = {.ID = ++number, .Reserved = code.Reserved};
        code.ToneShow = u"";
    }
}

// Five-tone and DTMF entries only lose their Valid mark, so their other contents stay in the
// table. Two-tone entries are rebuilt, keeping Reserved, and take their row as ID without the 1
// that the code lists add.
void emptyDecodeLists(DataSet& data)
{
    data.Tone5_Decodes.editAll([](int, Tone5DecodeData& entry) { entry.Valid = 0; });
    data.Tone2_Decodes.editAll([](std::int16_t row, Tone2DecodeData& entry) {
        entry = {.ID = row, .Reserved = entry.Reserved};
        entry.ToneShow = u"";
    });
    data.DTMF_Decodes.editAll([](int, DTMFDecodeData& entry) { entry.Valid = 0; });
}

// Rebuilds each entry completely, with an ID that counts from 1.
void emptyStateTexts(OneKeyData& oneKey)
{
    for (std::int16_t number = 0; SContentData & state : oneKey.S_Content) {
        state = {.ID = ++number};
        state.Content = u"";
    }
}

OneKeysData defaultOneKey(int index)
{
    constexpr int MenuTypes = 13;
    OneKeysData key{.Kind = 1, .CallAttr = 1, .Reserved1 = -1, .Reserved2 = -1};
    // The menu types run from 1 to 13 and then start again: index 0 gives 1, index 12 gives 13 and
    // index 13 gives 1. The index must not be negative, or the result drops below 1.
    key.MenuType = index % MenuTypes + 1;
    return key;
}

void InitOneKeys(OneKeyData& oneKey)
{
    for (int index = 0; OneKeysData & key : oneKey.OneKeys)
        key = defaultOneKey(index++);
}

// The order is that of AutoRepFreq, VHF before UHF, and the limits are those for receiving. Band
// setting 0 gives 136, 174, 400, 480.
void initAutoRepLimits(DataSet& data, const BandLimits& band)
{
    data.AutoRepFreq = {band.rx[VHF].min, band.rx[VHF].max, band.rx[UHF].min, band.rx[UHF].max};
}

void initM71APRSData(M71APRSData& aprs)
{
    // Fields not named here return to their initial value, and Reserve is read before it is
    // overwritten. The assignment also clears DigiUpChan, so the fill has to come after it.
    aprs = {.LatiDegree = 23, .LongtiDegree = 113, .DigiUpId = 1, .Reserve = aprs.Reserve};
    aprs.DigiUpChan.fill(4002);
}

// The band should be the one the data set is made for, since the VFO scan range and the
// auto-repeater limits are copied from it. AutoRepFreqs, the repeater offsets, are left alone.
void applyDefaultSettings(DataSet& data, const BandLimits& band)
{
    Init5ToneData(data.Head.Tone5Data);
    InitDTMFData(data.Head.DTMFData);
    Init2ToneData(data.Head.Tone2Data);
    initDecodeLists(data);
    InitOptionData(data.Head.OptionData, band.rx);
    initOptionExData(data.OptionExData);
    data.OptToneTipData = {.S = threeBeeps(1000), .E = threeBeeps(2000), .O = threeBeeps(3000)};
    data.GpsExampleText.clear();
    initAutoRepLimits(data, band);
    initAPRSData(data.APRSData);
    initM71APRSData(data.M71APRSData);
    InitAlertData(data.Head.AlertData);
    InitOneKeyData(data.Head.OneKeyData);
}

} // namespace radio
