#pragma once

#include "model/aprs_records.h"
#include "model/head_record.h"
#include "model/older_records.h"

#include <concepts>

// The fields of every record in their packed order. `io` takes any number of fields.

namespace radio {

/// Matches Record and const Record, so that one layout serves reading and writing.
template <typename T, typename Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

void packedFields(auto& io, RecordOf<CHData> auto& r)
{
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

void packedFields(auto& io, RecordOf<ScanData> auto& r)
{
    io(r.ID, r.Valid, r.Name, r.Reserve1, r.ScanSet, r.CHs, r.Zone_Index, r.CH_Index, r.Reserve);
}

void packedFields(auto& io, RecordOf<CBData> auto& r)
{
    io(r.ID, r.Valid, r.CallID, r.Num, r.CBName, r.Reserve1, r.Reserve);
}

void packedFields(auto& io, RecordOf<ContactData> auto& r)
{
    io(r.ID, r.Valid, r.Call_Type, r.Name, r.Reserve1, r.City, r.Reserve2, r.Code, r.Ring, r.CallSign,
       r.Reserve3, r.Prov, r.Reserve4, r.Country, r.Reserve5, r.Remarks, r.Reserve6, r.MyFriend);
}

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

void packedFields(auto& io, RecordOf<ARC4KeyData> auto& r)
{
    io(r.id, r.arc4key, r.Reserve);
}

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

void packedFields(auto& io, RecordOf<Tone5DecodeData> auto& r)
{
    io(r.UncodeTones, r.Valid, r.UncodeToneSet, r.UncodeToneLong, r.UncodeAck, r.ToneShow);
}

void packedFields(auto& io, RecordOf<DTMFEncInfoData> auto& r)
{
    io(r.Code, r.Length);
}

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

void packedFields(auto& io, RecordOf<Tone2DecodeData> auto& r)
{
    io(r.ID, r.Valid, r.FirstTone, r.SecondTone, r.Decode_ACK, r.ToneShow, r.Reserved);
}

void packedFields(auto& io, RecordOf<OptionData> auto& r)
{
    io(r.Beep, r.DSP, r.KeyLock, r.AutoPowerOff, r.TOT, r.Language, r.StartDspSet, r.Password, r.Step, r.SQL1,
       r.SQL2, r.PowerSave, r.VOX, r.VOX_Delay, r.ScanType, r.MicLevel, r.PF, r.RMV1, r.RMV2, r.STE_Type,
       r.STE_Freq, r.GroupTalkHold, r.PersonTalkHold, r.PreWave, r.Preamble, r.Work_FMCH, r.FM_VFO,
       r.Work_Zone1, r.Work_Zone2, r.FM_En, r.Record_En, r.FailAlarm, r.MonType, r.Lightness,
       r.AutoBKLightTime, r.Gps, r.MsgRing, r.FreqDis, r.FmMon, r.MainState, r.SubMode, r.TBST, r.CallRing,
       r.TmZone, r.TalkTips, r.OverVoice, r.VoxHeadset, r.Start_Char, r.Reserved_Start_Char, r.Password_Char,
       r.Reserved_EMG_Kind, r.Voice_Note, r.SqOnVoice, r.IdleWait, r.MissCallFilter, r.Boot_Sound,
       r.TalkOverPoint, r.MaxVol, r.DigiStunKillEn, r.Reserved_DigiKillEn, r.RemoteMoniEn, r.GpsReplyEn,
       r.ContactOutSetEn, r.Start_Char2, r.Reserved_Bytes1, r.PfLongTime, r.VolNoteEn, r.AutoRepeater,
       r.DigiMoni, r.AprsUpDate, r.AprsTxFreq, r.ManDownWait, r.AnaHoldTime, r.DateDisKind, r.VfoScanFreq,
       r.UhfAutoRep, r.VhfAutoRep, r.CurTalkPathHold, r.PriZoneA, r.PriZoneB, r.EnSoundEffect, r.MsgOacsuSet,
       r.DigiMoniCc, r.DigiMoniId, r.DigiMoniSlot, r.LastCallDis, r.EarMaxVol, r.GpsTextUsed, r.RecordDelay,
       r.CallModeDisKind, r.CallSignRedDis, r.SimpRepter, r.MeasurePeriod, r.SimpRepterVoiceEn,
       r.MenuDisWorkContact, r.KeyVoiceSet, r.Opt_KeyLock, r.TxLastCallDis, r.SmsFormat, r.SimpRepterSlot,
       r.DisUnitSet, r.AutoRepeaterB, r.Reserved_Bytes2, r.Scan_Pri_Current, r.GroupCallS_Ext,
       r.Contact_Compression, r.RX_Contact_Compression, r.File_Optimization);
}

void packedFields(auto& io, RecordOf<OptionExData> auto& r)
{
    io(r.StartChUse, r.StartZone1, r.StartZone2, r.StartCurChan1, r.StartCurChan2, r.BookOwnId,
       r.LastHeardChanSet, r.RxDimWait, r.SctTxTalkAliasEn, r.SctTxTalkAliasKind, r.ExTxTalkAliasName,
       r.SctRxTalkAliasDis, r.WorkCharDisColour, r.WorkBackPic, r.CurRoamZone, r.TimeRoamOn, r.BsModeCheck,
       r.OutRepNote, r.OutNoteTimes, r.TimeBsCheck, r.BsCheckTimes, r.FixRomanStartOp, r.RoamPerod,
       r.RoamEffectWait, r.RoamEffectChanDis, r.FixTimeMute, r.DisplayMode, r.DialGroupHold,
       r.DialPrivateHold, r.SctTalkAliasForm, r.DigiEmgKind, r.ZoneNameColourA, r.ZoneNameColourB,
       r.ChanNameColourA, r.ChanNameColourB, r.BlueToothOn, r.MicInBlueTooth, r.SpkInBlueTooth, r.BhtMicGain,
       r.BhtSpkGain, r.BhtHoldTime, r.BhtHoldDelay, r.BhtPttHold, r.PttSleepTime, r.AnaSqOnVoice, r.AnaMic,
       r.TotPreEn, r.TxAgcCon, r.GpsMode, r.ChanNumDisKind, r.ZoneBarsEn, r.WxAlarm, r.FixPosSel, r.PowerSel,
       r.LevelSel, r.Reserved);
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

void packedFields(auto& io, RecordOf<SContentData> auto& r)
{
    io(r.Valid, r.ID, r.Content);
}

void packedFields(auto& io, RecordOf<OneKeysData> auto& r)
{
    io(r.Kind, r.MenuType, r.CallAttr, r.CallList, r.CallKind, r.Content_ID, r.Reserved1, r.Reserved2);
}

void packedFields(auto& io, RecordOf<OneKeyData> auto& r)
{
    io(r.Q_Call, r.S_Content, r.OneKeys);
}

void packedFields(auto& io, RecordOf<HeadData> auto& r)
{
    io(r.FileHead, r.Tone5Data, r.DTMFData, r.Tone2Data, r.OptionData, r.AlertData, r.OneKeyData);
}

} // namespace radio
