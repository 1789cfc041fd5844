/*
 * Passes the members of each record type to `io` in the order of their bytes. The walkers of
 * packed_form.h drive these overloads: they handle numbers and texts themselves, loop over arrays,
 * and call packedFields() again for a nested record, so a tree of records is walked depth first.
 * PackedWriter, PackedReader and PackedTexts share the one list, so the order of the arguments is
 * the file format, and a change here moves bytes for writing and reading alike. The two settings
 * records take a detour through optionFields(), which adds a key to each member.
 */
#pragma once

#include "model/aprs_records.h"
#include "model/head_record.h"
#include "model/older_records.h"

#include <concepts>

// The fields of every record in their packed order. `io` takes any number of fields.
//
// The optional settings, which a CSV list carries field by field under fixed keys, have their fields listed
// once with their keys in optionFields(), which calls `field(key, member)` for each field in packed order; an
// array is one field under one key. Their packed order and their CSV columns are both taken from that list.

namespace radio {

/// Matches Record and const Record, so that one layout serves reading and writing.
template <typename T, typename Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

// The place of a member in the packed form follows only from the widths of the members listed
// before it. Adding, dropping or moving one here, or changing its type to one of another width,
// shifts all that follows, and bytes packed under the earlier layout would then be read into the
// wrong members.
void packedFields(auto& io, RecordOf<CHData> auto& r)
{
    // PackedWalker expands these in a fold over the comma operator, which runs left to right, so
    // ID is handled first and Reserve last. A 16-bit 1000, for instance, takes two bytes, E8 and
    // then 03. The members are bound by reference so that a reader can fill them, which a
    // bit-field would not allow.
    io(r.ID, r.Valid, r.RX_Fre, r.Dup, r.Offset_Fre, r.Type, r.Power, r.WN, r.Invert, r.OVIE, r.OacsuSet,
       r.TalkAround, r.Dec_Type, r.Dec_CTCSS, r.Dec_DCS, r.Enc_Type, r.Enc_CTCSS, r.Enc_DCS, r.Define_CTCSS,
       r.Call_ID, r.Own_ID, r.Ptt_ID, r.RepLock, r.SQLCON, r.ScanList_Old, r.GroupID, r.RPGA, r.RPGRCODE_2T,
       r.RPGRCODE_5T, r.DTMFCode, r.CC, r.Slot, r.TDMA, r.TRUNK, r.BS_Mode, r.EMG_Key, r.Alone, r.Reserve1,
       r.EMG_Kind, r.Name, r.Call_ID_Index, r.Reserve2, r.R2ToneDecGroup, r.DtmfOwnId, r.R5toneOwnId,
       r.ScanList, r.link_measure, r.simplex, r.DigiAprsUpDate, r.DigiAprsUpNum, r.AprsUpDateKind,
       r.AnaAprsUpDate, r.DigiAprsUpDate1, r.aprs_rec, r.AES_Key, r.mul_emg, r.random_emg, r.DataAckDis,
       r.DmrMode, r.AnaAprsMute, r.ex_emg_kind, r.ARC4, r.Reserve);
}

void packedFields(auto& io, RecordOf<PCData> auto& r)
{
    io(r.ID, r.Valid, r.Code, r.CC, r.Name, r.Reserve1, r.Reserve);
}

// CHs says how many slots of CH_Index are in use, but it does not shorten the packed form: the
// walker visits every element of an array, whatever the count before it says. That keeps CurWorkCH
// and the members after it at the same offset in every zone.
void packedFields(auto& io, RecordOf<ZoneData> auto& r)
{
    io(r.ID, r.Valid, r.CHs, r.CH_Index, r.CurWorkCH, r.CurWorkCH_Sub, r.Reserve1, r.ZoneName, r.Reserve2,
       r.ZoneHide, r.Reserve3);
}

void packedFields(auto& io, RecordOf<ScanSetData> auto& r)
{
    io(r.Scn_Mode, r.Scn_PriorityCh, r.Scn_PriorityCH1, r.Scn_PriorityCH2, r.Scn_RevertCh,
       r.Scn_LookBackTimeA, r.Scn_LookBackTimeB, r.Scn_DropoutDelay, r.Scn_DwellTime);
}

// ScanSet is a record of its own, so the walker calls packedFields() for it and its fields land in
// the middle of this one, after Reserve1 and before CHs. A change to the layout of ScanSet
// therefore also moves CHs, the channel slots and Reserve here.
void packedFields(auto& io, RecordOf<ScanData> auto& r)
{
    io(r.ID, r.Valid, r.Name, r.Reserve1, r.ScanSet, r.CHs, r.Zone_Index, r.CH_Index, r.Reserve);
}

void packedFields(auto& io, RecordOf<CBData> auto& r)
{
    io(r.ID, r.Valid, r.CallID, r.Num, r.CBName, r.Reserve1, r.Reserve);
}

// Reserved members stand between the texts and have to stay listed, since leaving one out would
// pull the later members forward. The order matters for more than bytes: PackedReader reports
// altered texts by their 0-based place among the texts read, and PackedTexts collects texts in the
// same order, so swapping two text members changes which one an index means.
void packedFields(auto& io, RecordOf<ContactData> auto& r)
{
    io(r.ID, r.Valid, r.Call_Type, r.Name, r.Reserve1, r.City, r.Reserve2, r.Code, r.Ring, r.CallSign,
       r.Reserve3, r.Prov, r.Reserve4, r.Country, r.Reserve5, r.Remarks, r.Reserve6, r.MyFriend);
}

// ContactID is packed in full even for a list whose G_Count is 0, because nothing in the walk
// looks at the count.
void packedFields(auto& io, RecordOf<GCallData> auto& r)
{
    io(r.ID, r.Valid, r.G_Name, r.G_Count, r.ContactID);
}

void packedFields(auto& io, RecordOf<PreSMSData> auto& r)
{
    io(r.ID, r.Valid, r.Reserve1, r.Status, r.NextIndex, r.TextSlot, r.Reserve2, r.SendType, r.Number,
       r.Reserve3, r.Context, r.Reserve);
}

void packedFields(auto& io, RecordOf<FMData> auto& r)
{
    io(r.ID, r.Valid, r.Scan, r.RxFre, r.Reserve);
}

void packedFields(auto& io, RecordOf<EMGCodeData> auto& r)
{
    io(r.Code_N, r.Code_E);
}

void packedFields(auto& io, RecordOf<AESKeyData> auto& r)
{
    io(r.id, r.aeskey, r.num, r.Reserve);
}

// Unlike AESKeyData, this has no number between the key and Reserve, so the two key records cannot
// share one layout.
void packedFields(auto& io, RecordOf<ARC4KeyData> auto& r)
{
    io(r.id, r.arc4key, r.Reserve);
}

// Starts with Valid, without the ID that leads most of the table records here, so code that
// handles packed rows must not expect an ID at the front.
void packedFields(auto& io, RecordOf<WanderCHData> auto& r)
{
    io(r.Valid, r.RX_Freq, r.TX_Freq, r.CC, r.Slot, r.WCName);
}

void packedFields(auto& io, RecordOf<RomaZoneData> auto& r)
{
    io(r.ID, r.Valid, r.Name, r.RomaCH_Count, r.RomaCH_Index, r.Reserve);
}

void packedFields(auto& io, RecordOf<ZoneBarsData> auto& r)
{
    io(r.OnOff, r.Zone, r.LatiDegree, r.LatiMinInt, r.LatiMinMark, r.LatiKind, r.LongtiDegree, r.LongtiMinInt,
       r.LongtiMinMark, r.LongtiKind, r.Reserve1, r.Radius, r.Reserve);
}

// Lists the same names as CHData in the same order up to aprs_rec, then goes straight to Reserve,
// where CHData first has AES_Key and the members after it. The two lists are separate on purpose
// of the format: a member added to CHData must not be added here, or older records would no longer
// be read at the right offsets.
void packedFields(auto& io, RecordOf<OldCHData> auto& r)
{
    io(r.ID, r.Valid, r.RX_Fre, r.Dup, r.Offset_Fre, r.Type, r.Power, r.WN, r.Invert, r.OVIE, r.OacsuSet,
       r.TalkAround, r.Dec_Type, r.Dec_CTCSS, r.Dec_DCS, r.Enc_Type, r.Enc_CTCSS, r.Enc_DCS, r.Define_CTCSS,
       r.Call_ID, r.Own_ID, r.Ptt_ID, r.RepLock, r.SQLCON, r.ScanList_Old, r.GroupID, r.RPGA, r.RPGRCODE_2T,
       r.RPGRCODE_5T, r.DTMFCode, r.CC, r.Slot, r.TDMA, r.TRUNK, r.BS_Mode, r.EMG_Key, r.Alone, r.Reserve1,
       r.EMG_Kind, r.Name, r.Call_ID_Index, r.Reserve2, r.R2ToneDecGroup, r.DtmfOwnId, r.R5toneOwnId,
       r.ScanList, r.link_measure, r.simplex, r.DigiAprsUpDate, r.DigiAprsUpNum, r.AprsUpDateKind,
       r.AnaAprsUpDate, r.DigiAprsUpDate1, r.aprs_rec, r.Reserve);
}

void packedFields(auto& io, RecordOf<RecordData> auto& r)
{
    io(r.ID, r.Valid, r.RecNo, r.ByteCount, r.Duration, r.Year, r.Month, r.Day, r.Hour, r.Minute, r.RxTxType,
       r.CallType, r.Extra, r.CallID, r.Reserve);
}

void packedFields(auto& io, RecordOf<AuxRecordData> auto& r)
{
    io(r.ID, r.Valid, r.Content);
}

void packedFields(auto& io, RecordOf<Tone5InfoCodeData> auto& r)
{
    io(r.CodeType, r.UncodeAck, r.ToneCount, r.Tones, r.ToneShow, r.Reserved);
}

// Differs from Tone5InfoCodeData in more than the leading ID and Valid: it has ToneSet and
// ToneLong around ToneCount, and no UncodeAck.
void packedFields(auto& io, RecordOf<Tone5InfoData> auto& r)
{
    io(r.ID, r.Valid, r.CodeType, r.ToneSet, r.ToneCount, r.ToneLong, r.Tones, r.ToneShow, r.Reserved);
}

void packedFields(auto& io, RecordOf<Tone5Data> auto& r)
{
    io(r.Reserved0, r.UncodeAck, r.UncodeToneSet, r.UncodeToneCount, r.UncodeToneLong, r.UncodeTones,
       r.EncodeDelay, r.EndTM, r.LockOutTM, r.UncodeResetTime, r.FirstDelay, r.Beep, r.ANI_InterChar,
       r.StopTimeCode, r.StopTime, r.DecodeTime, r.FirstDelayAfterStop, r.Reserved, r.InfoCode, r.InfoStart,
       r.InfoEnd, r.Info, r.DefineTS);
}

// Valid comes second here, after the tones, and there is no ID.
void packedFields(auto& io, RecordOf<Tone5DecodeData> auto& r)
{
    io(r.UncodeTones, r.Valid, r.UncodeToneSet, r.UncodeToneLong, r.UncodeAck, r.ToneShow);
}

void packedFields(auto& io, RecordOf<DTMFEncInfoData> auto& r)
{
    io(r.Code, r.Length);
}

// ID is not the leading member in this record; it sits between DECTM and Beep, and EncInfo comes
// first.
void packedFields(auto& io, RecordOf<DTMFData> auto& r)
{
    io(r.EncInfo, r.EncStart, r.EncEnd, r.Kill, r.Stun, r.InterCode, r.GroupCode, r.UncodeAck, r.TM,
       r.EncodeDelay, r.DECTM, r.ID, r.Beep, r.ENDTM, r.LOCKOUTTM, r.Speed, r.PTTID, r.D_Code, r.Reserved);
}

void packedFields(auto& io, RecordOf<DTMFDecodeData> auto& r)
{
    io(r.ID, r.Valid, r.UncodeAck, r.Name);
}

void packedFields(auto& io, RecordOf<Tone2InfData> auto& r)
{
    io(r.ID, r.Valid, r.FirstTone, r.SecondTone, r.ToneShow, r.Reserved);
}

void packedFields(auto& io, RecordOf<Tone2Data> auto& r)
{
    io(r.Decode_FirstTone, r.Decode_SecondTone, r.Decode_ACK, r.Tone1, r.Tone2, r.LongTone, r.Interval,
       r.ResetTime, r.Beep, r.DecodeType, r.Reserved, r.Inf);
}

// Matches Tone2InfData except for Decode_ACK, which stands before ToneShow and moves it and
// Reserved back by its own width.
void packedFields(auto& io, RecordOf<Tone2DecodeData> auto& r)
{
    io(r.ID, r.Valid, r.FirstTone, r.SecondTone, r.Decode_ACK, r.ToneShow, r.Reserved);
}

// Calls `field` once for each member, in packed order, with the member by reference, so a callback
// can fill a mutable record or read a const one. Moving a line changes both the bytes and the CSV
// columns. The key is a string of its own: renaming a member must leave it alone, or lists saved
// under the former key no longer match. `field` is called many times as an lvalue, so it may keep
// state between calls.
void optionFields(auto&& field, RecordOf<OptionData> auto& r)
{
    field("Beep", r.Beep);
    field("DSP", r.DSP);
    field("KeyLock", r.KeyLock);
    field("AutoPowerOff", r.AutoPowerOff);
    field("TOT", r.TOT);
    field("Language", r.Language);
    field("StartDspSet", r.StartDspSet);
    field("Password", r.Password);
    field("Step", r.Step);
    field("SQL1", r.SQL1);
    field("SQL2", r.SQL2);
    field("PowerSave", r.PowerSave);
    field("VOX", r.VOX);
    field("VOX_Delay", r.VOX_Delay);
    field("ScanType", r.ScanType);
    field("MicLevel", r.MicLevel);
    field("PF", r.PF);
    field("RMV1", r.RMV1);
    field("RMV2", r.RMV2);
    field("STE_Type", r.STE_Type);
    field("STE_Freq", r.STE_Freq);
    field("GroupTalkHold", r.GroupTalkHold);
    field("PersonTalkHold", r.PersonTalkHold);
    field("PreWave", r.PreWave);
    field("Preamble", r.Preamble);
    field("Work_FMCH", r.Work_FMCH);
    field("FM_VFO", r.FM_VFO);
    field("Work_Zone1", r.Work_Zone1);
    field("Work_Zone2", r.Work_Zone2);
    field("FM_En", r.FM_En);
    field("Record_En", r.Record_En);
    field("FailAlarm", r.FailAlarm);
    field("MonType", r.MonType);
    field("Lightness", r.Lightness);
    field("AutoBKLightTime", r.AutoBKLightTime);
    field("Gps", r.Gps);
    field("MsgRing", r.MsgRing);
    field("FreqDis", r.FreqDis);
    field("FmMon", r.FmMon);
    field("MainState", r.MainState);
    field("SubMode", r.SubMode);
    field("TBST", r.TBST);
    field("CallRing", r.CallRing);
    field("TmZone", r.TmZone);
    field("TalkTips", r.TalkTips);
    field("OverVoice", r.OverVoice);
    field("VoxHeadset", r.VoxHeadset);
    field("Start_Char", r.Start_Char);
    field("Reserved_Start_Char", r.Reserved_Start_Char);
    field("Password_Char", r.Password_Char);
    field("Reserved_EMG_Kind", r.Reserved_EMG_Kind);
    field("Voice_Note", r.Voice_Note);
    field("SqOnVoice", r.SqOnVoice);
    field("IdleWait", r.IdleWait);
    field("MissCallFilter", r.MissCallFilter);
    field("Boot_Sound", r.Boot_Sound);
    field("TalkOverPoint", r.TalkOverPoint);
    field("MaxVol", r.MaxVol);
    field("DigiStunKillEn", r.DigiStunKillEn);
    field("Reserved_DigiKillEn", r.Reserved_DigiKillEn);
    field("RemoteMoniEn", r.RemoteMoniEn);
    field("GpsReplyEn", r.GpsReplyEn);
    field("ContactOutSetEn", r.ContactOutSetEn);
    field("Start_Char2", r.Start_Char2);
    field("Reserved_Bytes1", r.Reserved_Bytes1);
    field("PfLongTime", r.PfLongTime);
    field("VolNoteEn", r.VolNoteEn);
    field("AutoRepeater", r.AutoRepeater);
    field("DigiMoni", r.DigiMoni);
    field("AprsUpDate", r.AprsUpDate);
    field("AprsTxFreq", r.AprsTxFreq);
    field("ManDownWait", r.ManDownWait);
    field("AnaHoldTime", r.AnaHoldTime);
    field("DateDisKind", r.DateDisKind);
    field("VfoScanFreq", r.VfoScanFreq);
    field("UhfAutoRep", r.UhfAutoRep);
    field("VhfAutoRep", r.VhfAutoRep);
    field("CurTalkPathHold", r.CurTalkPathHold);
    field("PriZoneA", r.PriZoneA);
    field("PriZoneB", r.PriZoneB);
    field("EnSoundEffect", r.EnSoundEffect);
    field("MsgOacsuSet", r.MsgOacsuSet);
    field("DigiMoniCc", r.DigiMoniCc);
    field("DigiMoniId", r.DigiMoniId);
    field("DigiMoniSlot", r.DigiMoniSlot);
    field("LastCallDis", r.LastCallDis);
    field("EarMaxVol", r.EarMaxVol);
    field("GpsTextUsed", r.GpsTextUsed);
    field("RecordDelay", r.RecordDelay);
    field("CallModeDisKind", r.CallModeDisKind);
    field("CallSignRedDis", r.CallSignRedDis);
    field("SimpRepter", r.SimpRepter);
    field("MeasurePeriod", r.MeasurePeriod);
    field("SimpRepterVoiceEn", r.SimpRepterVoiceEn);
    field("MenuDisWorkContact", r.MenuDisWorkContact);
    field("KeyVoiceSet", r.KeyVoiceSet);
    field("Opt_KeyLock", r.Opt_KeyLock);
    field("TxLastCallDis", r.TxLastCallDis);
    field("SmsFormat", r.SmsFormat);
    field("SimpRepterSlot", r.SimpRepterSlot);
    field("DisUnitSet", r.DisUnitSet);
    field("AutoRepeaterB", r.AutoRepeaterB);
    field("Reserved_Bytes2", r.Reserved_Bytes2);
    field("Scan_Pri_Current", r.Scan_Pri_Current);
    field("GroupCallS_Ext", r.GroupCallS_Ext);
    field("Contact_Compression", r.Contact_Compression);
    field("RX_Contact_Compression", r.RX_Contact_Compression);
    field("File_Optimization", r.File_Optimization);
}

// Works as the overload for OptionData does, with the keys of this record alone. Reserved has a
// key too, so its content goes through a CSV list instead of being lost.
void optionFields(auto&& field, RecordOf<OptionExData> auto& r)
{
    field("StartChUse", r.StartChUse);
    field("StartZone1", r.StartZone1);
    field("StartZone2", r.StartZone2);
    field("StartCurChan1", r.StartCurChan1);
    field("StartCurChan2", r.StartCurChan2);
    field("BookOwnId", r.BookOwnId);
    field("LastHeardChanSet", r.LastHeardChanSet);
    field("RxDimWait", r.RxDimWait);
    field("SctTxTalkAliasEn", r.SctTxTalkAliasEn);
    field("SctTxTalkAliasKind", r.SctTxTalkAliasKind);
    field("ExTxTalkAliasName", r.ExTxTalkAliasName);
    field("SctRxTalkAliasDis", r.SctRxTalkAliasDis);
    field("WorkCharDisColour", r.WorkCharDisColour);
    field("WorkBackPic", r.WorkBackPic);
    field("CurRoamZone", r.CurRoamZone);
    field("TimeRoamOn", r.TimeRoamOn);
    field("BsModeCheck", r.BsModeCheck);
    field("OutRepNote", r.OutRepNote);
    field("OutNoteTimes", r.OutNoteTimes);
    field("TimeBsCheck", r.TimeBsCheck);
    field("BsCheckTimes", r.BsCheckTimes);
    field("FixRomanStartOp", r.FixRomanStartOp);
    field("RoamPerod", r.RoamPerod);
    field("RoamEffectWait", r.RoamEffectWait);
    field("RoamEffectChanDis", r.RoamEffectChanDis);
    field("FixTimeMute", r.FixTimeMute);
    field("DisplayMode", r.DisplayMode);
    field("DialGroupHold", r.DialGroupHold);
    field("DialPrivateHold", r.DialPrivateHold);
    field("SctTalkAliasForm", r.SctTalkAliasForm);
    field("DigiEmgKind", r.DigiEmgKind);
    field("ZoneNameColourA", r.ZoneNameColourA);
    field("ZoneNameColourB", r.ZoneNameColourB);
    field("ChanNameColourA", r.ChanNameColourA);
    field("ChanNameColourB", r.ChanNameColourB);
    field("BlueToothOn", r.BlueToothOn);
    field("MicInBlueTooth", r.MicInBlueTooth);
    field("SpkInBlueTooth", r.SpkInBlueTooth);
    field("BhtMicGain", r.BhtMicGain);
    field("BhtSpkGain", r.BhtSpkGain);
    field("BhtHoldTime", r.BhtHoldTime);
    field("BhtHoldDelay", r.BhtHoldDelay);
    field("BhtPttHold", r.BhtPttHold);
    field("PttSleepTime", r.PttSleepTime);
    field("AnaSqOnVoice", r.AnaSqOnVoice);
    field("AnaMic", r.AnaMic);
    field("TotPreEn", r.TotPreEn);
    field("TxAgcCon", r.TxAgcCon);
    field("GpsMode", r.GpsMode);
    field("ChanNumDisKind", r.ChanNumDisKind);
    field("ZoneBarsEn", r.ZoneBarsEn);
    field("WxAlarm", r.WxAlarm);
    field("FixPosSel", r.FixPosSel);
    field("PowerSel", r.PowerSel);
    field("LevelSel", r.LevelSel);
    field("Reserved", r.Reserved);
}

// Names the records whose layout comes from optionFields(). A further settings record needs its
// own optionFields() overload and a place in this disjunction; without the latter no
// packedFields() accepts it, and walking it fails to compile.
template <typename T>
concept OptionalSettingsRecord = RecordOf<T, OptionData> || RecordOf<T, OptionExData>;

void packedFields(auto& io, OptionalSettingsRecord auto& r)
{
    // The key is dropped, as packed bytes carry no names. `io` is captured by reference because it
    // holds the state of the walk: the bytes written so far, or the rest still to be read. Handing
    // over one member per call gives the same bytes as one call with all of them, and an array
    // member is still taken apart by the walker.
    optionFields([&io](const char*, auto& member) { io(member); }, r);
}

void packedFields(auto& io, RecordOf<ToneTipData> auto& r)
{
    io(r.Freq, r.Time);
}

void packedFields(auto& io, RecordOf<OptToneTipData> auto& r)
{
    io(r.S, r.E, r.O);
}

void packedFields(auto& io, RecordOf<AprsFilterData> auto& r)
{
    io(r.ReceiveAllow, r.CallSign, r.SSID);
}

// The two positions are not laid out alike: the first has latitude before longitude, while the Ex
// members at the end have longitude before latitude. Reserved is not the last member either, as
// the Ex members follow it. Copying the order of one position to the other would swap the
// coordinates without any error on reading.
void packedFields(auto& io, RecordOf<APRSData> auto& r)
{
    io(r.AprsUpDate, r.AprsTxFreq, r.AprsTxDelay, r.AprsTxCdt, r.AprsCtc, r.AprsDcs, r.AprsTxSpace,
       r.AprsFixTime, r.AprsBeep, r.FixPoinsion, r.LatiDegree, r.LatiMinInt, r.LatiMinMark, r.LatiKind,
       r.LongtiDegree, r.LongtiMinInt, r.LongtiMinMark, r.LongtiKind, r.DestAdd, r.DestId, r.SourceAdd,
       r.SourceId, r.GateAdd, r.GpsTable, r.GpsIcon, r.AprsTxText, r.AprsTxPower, r.AprsPrewave, r.AprsUpKind,
       r.DigiAprsUpDate, r.DigiUpNum, r.DigiUpChan, r.DigiUpId, r.DigiUpAttr, r.AprsRoamSet, r.DigiAprsSlot,
       r.AprsBsEnWait, r.AnaAprsBusy, r.HideUpId, r.HideUpAttr, r.DigiUpChanId, r.DigiUpChanAttr,
       r.FixPoinsion2, r.GateAddEx, r.AprsAltitude, r.RecvTypePosition, r.RecvTypeMicE, r.RecvTypeObject,
       r.RecvTypeItem, r.RecvTypeMessage, r.RecvTypeWx, r.RecvTypeNmea, r.RecvTypeStatus, r.RecvTypeOther,
       r.AprsAltUnit, r.RecvFilter, r.AnaAprsTx, r.AprsVerify, r.Reserved, r.ExLongtiDegree, r.ExLongtiMinInt,
       r.ExLongtiMinMark, r.ExLongtiKind, r.ExLatiDegree, r.ExLatiMinInt, r.ExLatiMinMark, r.ExLatiKind);
}

// Its named settings also occur in APRSData, in the same relative order, but APRSData has others
// in between, such as AprsBeep before FixPoinsion. The bytes of one record therefore cannot be
// read as the other; values have to be carried over member by member.
void packedFields(auto& io, RecordOf<M71APRSData> auto& r)
{
    io(r.AprsTxSpace, r.AprsFixTime, r.FixPoinsion, r.LatiDegree, r.LatiMinInt, r.LatiMinMark, r.LatiKind,
       r.LongtiDegree, r.LongtiMinInt, r.LongtiMinMark, r.LongtiKind, r.AprsTxPower, r.DigiUpChan, r.DigiUpId,
       r.DigiUpAttr, r.DigiAprsSlot, r.Reserve);
}

void packedFields(auto& io, RecordOf<FileHead> auto& r)
{
    io(r.Model, r.Band, r.Version);
}

void packedFields(auto& io, RecordOf<AlertData> auto& r)
{
    io(r.AnaKind, r.ToneType, r.Tone_ID, r.Time, r.Tx_Time, r.Rx_Time, r.AnaChan, r.Set, r.Cycle, r.DigiKind,
       r.DigiChan, r.Digi_Time, r.Digi_Tx_Time, r.Digi_Rx_Time, r.Digi_Set, r.Digi_Cycle, r.AloneTime,
       r.AloneProTime, r.AloneAck, r.DigiAlarmRevEn, r.AlarmContact, r.AlarmSms, r.StunSms, r.KillSms,
       r.WakeSms);
}

void packedFields(auto& io, RecordOf<QCallData> auto& r)
{
    io(r.Kind, r.Call_ID);
}

// Valid comes before ID here, the reverse of the order in records such as CHData.
void packedFields(auto& io, RecordOf<SContentData> auto& r)
{
    io(r.Valid, r.ID, r.Content);
}

void packedFields(auto& io, RecordOf<OneKeysData> auto& r)
{
    io(r.Kind, r.MenuType, r.CallAttr, r.CallList, r.CallKind, r.Content_ID, r.Reserved1, r.Reserved2);
}

// The members go out one after another as wholes: all of Q_Call, then all of S_Content, then all
// of OneKeys. Where a member is an array, its elements follow in index order and are not
// interleaved with those of the next member.
void packedFields(auto& io, RecordOf<OneKeyData> auto& r)
{
    io(r.Q_Call, r.S_Content, r.OneKeys);
}

// Every member is a record with a layout above, so Model, Band and Version of FileHead are the
// first packed values. OptionExData is not part of it. When the bytes end early, PackedReader
// stops for good: with 3 bytes left and a 4-byte number due, it takes none of them, and later
// members fail too even if they are narrower. Numbers then keep their former values, so a caller
// has to check ok().
void packedFields(auto& io, RecordOf<HeadData> auto& r)
{
    io(r.FileHead, r.Tone5Data, r.DTMFData, r.Tone2Data, r.OptionData, r.AlertData, r.OneKeyData);
}

} // namespace radio
