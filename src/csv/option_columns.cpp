#include "csv/list_columns.h"

// The optional settings are one line of stored values under fixed keys, so they read back in any language.

namespace radio::csv {
namespace {

void addOptionColumns(ListLayout& list, OptionData& option)
{
    list.add("Beep", stored(option.Beep));
    list.add("DSP", stored(option.DSP));
    list.add("KeyLock", stored(option.KeyLock));
    list.add("AutoPowerOff", stored(option.AutoPowerOff));
    list.add("TOT", stored(option.TOT));
    list.add("Language", stored(option.Language));
    list.add("StartDspSet", stored(option.StartDspSet));
    list.add("Password", stored(option.Password));
    list.add("Step", stored(option.Step));
    list.add("SQL1", stored(option.SQL1));
    list.add("SQL2", stored(option.SQL2));
    list.add("PowerSave", stored(option.PowerSave));
    list.add("VOX", stored(option.VOX));
    list.add("VOX_Delay", stored(option.VOX_Delay));
    list.add("ScanType", stored(option.ScanType));
    list.add("MicLevel", stored(option.MicLevel));
    list.add("RMV1", stored(option.RMV1));
    list.add("RMV2", stored(option.RMV2));
    list.add("STE_Type", stored(option.STE_Type));
    list.add("STE_Freq", stored(option.STE_Freq));
    list.add("GroupTalkHold", stored(option.GroupTalkHold));
    list.add("PersonTalkHold", stored(option.PersonTalkHold));
    list.add("PreWave", stored(option.PreWave));
    list.add("Preamble", stored(option.Preamble));
    list.add("Work_FMCH", stored(option.Work_FMCH));
    list.add("FM_VFO", stored(option.FM_VFO));
    list.add("Work_Zone1", stored(option.Work_Zone1));
    list.add("Work_Zone2", stored(option.Work_Zone2));
    list.add("FM_En", stored(option.FM_En));
    list.add("Record_En", stored(option.Record_En));
    list.add("FailAlarm", stored(option.FailAlarm));
    list.add("MonType", stored(option.MonType));
    list.add("Lightness", stored(option.Lightness));
    list.add("AutoBKLightTime", stored(option.AutoBKLightTime));
    list.add("Gps", stored(option.Gps));
    list.add("MsgRing", stored(option.MsgRing));
    list.add("FreqDis", stored(option.FreqDis));
    list.add("FmMon", stored(option.FmMon));
    list.add("MainState", stored(option.MainState));
    list.add("SubMode", stored(option.SubMode));
    list.add("TBST", stored(option.TBST));
    list.add("CallRing", stored(option.CallRing));
    list.add("TmZone", stored(option.TmZone));
    list.add("TalkTips", stored(option.TalkTips));
    list.add("OverVoice", stored(option.OverVoice));
    list.add("VoxHeadset", stored(option.VoxHeadset));
    list.add("Start_Char", stored(option.Start_Char));
    list.add("Reserved_Start_Char", stored(option.Reserved_Start_Char));
    list.add("Password_Char", stored(option.Password_Char));
    list.add("Reserved_EMG_Kind", stored(option.Reserved_EMG_Kind));
    list.add("Voice_Note", stored(option.Voice_Note));
    list.add("SqOnVoice", stored(option.SqOnVoice));
    list.add("IdleWait", stored(option.IdleWait));
    list.add("MissCallFilter", stored(option.MissCallFilter));
    list.add("Boot_Sound", stored(option.Boot_Sound));
    list.add("TalkOverPoint", stored(option.TalkOverPoint));
    list.add("MaxVol", stored(option.MaxVol));
    list.add("DigiStunKillEn", stored(option.DigiStunKillEn));
    list.add("Reserved_DigiKillEn", stored(option.Reserved_DigiKillEn));
    list.add("RemoteMoniEn", stored(option.RemoteMoniEn));
    list.add("GpsReplyEn", stored(option.GpsReplyEn));
    list.add("ContactOutSetEn", stored(option.ContactOutSetEn));
    list.add("Start_Char2", stored(option.Start_Char2));
    list.add("PfLongTime", stored(option.PfLongTime));
    list.add("VolNoteEn", stored(option.VolNoteEn));
    list.add("AutoRepeater", stored(option.AutoRepeater));
    list.add("DigiMoni", stored(option.DigiMoni));
    list.add("AprsUpDate", stored(option.AprsUpDate));
    list.add("AprsTxFreq", stored(option.AprsTxFreq));
    list.add("ManDownWait", stored(option.ManDownWait));
    list.add("AnaHoldTime", stored(option.AnaHoldTime));
    list.add("DateDisKind", stored(option.DateDisKind));
    for (int index = 0; float& limit : option.VfoScanFreq)
        list.add("VfoScanFreq" + QString::number(index++), stored(limit));
    list.add("UhfAutoRep", stored(option.UhfAutoRep));
    list.add("VhfAutoRep", stored(option.VhfAutoRep));
    list.add("CurTalkPathHold", stored(option.CurTalkPathHold));
    list.add("PriZoneA", stored(option.PriZoneA));
    list.add("PriZoneB", stored(option.PriZoneB));
    list.add("EnSoundEffect", stored(option.EnSoundEffect));
    list.add("MsgOacsuSet", stored(option.MsgOacsuSet));
    list.add("DigiMoniCc", stored(option.DigiMoniCc));
    list.add("DigiMoniId", stored(option.DigiMoniId));
    list.add("LastCallDis", stored(option.LastCallDis));
    list.add("EarMaxVol", stored(option.EarMaxVol));
    list.add("GpsTextUsed", stored(option.GpsTextUsed));
    list.add("RecordDelay", stored(option.RecordDelay));
    list.add("CallModeDisKind", stored(option.CallModeDisKind));
    list.add("CallSignRedDis", stored(option.CallSignRedDis));
    list.add("SimpRepter", stored(option.SimpRepter));
    list.add("MeasurePeriod", stored(option.MeasurePeriod));
    list.add("SimpRepterVoiceEn", stored(option.SimpRepterVoiceEn));
    list.add("MenuDisWorkContact", stored(option.MenuDisWorkContact));
    list.add("KeyVoiceSet", stored(option.KeyVoiceSet));
    list.add("Opt_KeyLock", stored(option.Opt_KeyLock));
    list.add("TxLastCallDis", stored(option.TxLastCallDis));
    list.add("SmsFormat", stored(option.SmsFormat));
    list.add("SimpRepterSlot", stored(option.SimpRepterSlot));
    list.add("DisUnitSet", stored(option.DisUnitSet));
    list.add("AutoRepeaterB", stored(option.AutoRepeaterB));
    list.add("Scan_Pri_Current", stored(option.Scan_Pri_Current));
    list.add("GroupCallS_Ext", stored(option.GroupCallS_Ext));
    list.add("Contact_Compression", stored(option.Contact_Compression));
    list.add("RX_Contact_Compression", stored(option.RX_Contact_Compression));
    list.add("File_Optimization", stored(option.File_Optimization));
}

void addExtraOptionColumns(ListLayout& list, OptionExData& extra)
{
    list.add("StartChUse", stored(extra.StartChUse));
    list.add("StartZone1", stored(extra.StartZone1));
    list.add("StartZone2", stored(extra.StartZone2));
    list.add("StartCurChan1", stored(extra.StartCurChan1));
    list.add("StartCurChan2", stored(extra.StartCurChan2));
    list.add("BookOwnId", stored(extra.BookOwnId));
    list.add("LastHeardChanSet", stored(extra.LastHeardChanSet));
    list.add("RxDimWait", stored(extra.RxDimWait));
    list.add("SctTxTalkAliasEn", stored(extra.SctTxTalkAliasEn));
    list.add("SctTxTalkAliasKind", stored(extra.SctTxTalkAliasKind));
    list.add("ExTxTalkAliasName", stored(extra.ExTxTalkAliasName));
    list.add("SctRxTalkAliasDis", stored(extra.SctRxTalkAliasDis));
    list.add("WorkCharDisColour", stored(extra.WorkCharDisColour));
    list.add("WorkBackPic", stored(extra.WorkBackPic));
    list.add("CurRoamZone", stored(extra.CurRoamZone));
    list.add("TimeRoamOn", stored(extra.TimeRoamOn));
    list.add("BsModeCheck", stored(extra.BsModeCheck));
    list.add("OutRepNote", stored(extra.OutRepNote));
    list.add("OutNoteTimes", stored(extra.OutNoteTimes));
    list.add("TimeBsCheck", stored(extra.TimeBsCheck));
    list.add("BsCheckTimes", stored(extra.BsCheckTimes));
    list.add("FixRomanStartOp", stored(extra.FixRomanStartOp));
    list.add("RoamPerod", stored(extra.RoamPerod));
    list.add("RoamEffectWait", stored(extra.RoamEffectWait));
    list.add("RoamEffectChanDis", stored(extra.RoamEffectChanDis));
    list.add("FixTimeMute", stored(extra.FixTimeMute));
    list.add("DisplayMode", stored(extra.DisplayMode));
    list.add("DialGroupHold", stored(extra.DialGroupHold));
    list.add("DialPrivateHold", stored(extra.DialPrivateHold));
    list.add("SctTalkAliasForm", stored(extra.SctTalkAliasForm));
    list.add("DigiEmgKind", stored(extra.DigiEmgKind));
    list.add("ZoneNameColourA", stored(extra.ZoneNameColourA));
    list.add("ZoneNameColourB", stored(extra.ZoneNameColourB));
    list.add("ChanNameColourA", stored(extra.ChanNameColourA));
    list.add("ChanNameColourB", stored(extra.ChanNameColourB));
    list.add("BlueToothOn", stored(extra.BlueToothOn));
    list.add("MicInBlueTooth", stored(extra.MicInBlueTooth));
    list.add("SpkInBlueTooth", stored(extra.SpkInBlueTooth));
    list.add("BhtMicGain", stored(extra.BhtMicGain));
    list.add("BhtSpkGain", stored(extra.BhtSpkGain));
    list.add("BhtHoldTime", stored(extra.BhtHoldTime));
    list.add("BhtHoldDelay", stored(extra.BhtHoldDelay));
    list.add("BhtPttHold", stored(extra.BhtPttHold));
    list.add("PttSleepTime", stored(extra.PttSleepTime));
    list.add("AnaSqOnVoice", stored(extra.AnaSqOnVoice));
    list.add("AnaMic", stored(extra.AnaMic));
    list.add("TotPreEn", stored(extra.TotPreEn));
    list.add("TxAgcCon", stored(extra.TxAgcCon));
    list.add("GpsMode", stored(extra.GpsMode));
    list.add("ChanNumDisKind", stored(extra.ChanNumDisKind));
    list.add("ZoneBarsEn", stored(extra.ZoneBarsEn));
}

} // namespace

void describeOptionalSettings(ListLayout& list, ListData& lists, const LayoutOptions&)
{
    OptionData& option = lists.data.Head.OptionData;
    OptionExData& extra = lists.data.OptionExData;
    list.sparePositions = 1;
    addOptionColumns(list, option);
    addExtraOptionColumns(list, extra);
    for (int number = 0; std::int16_t & function : option.PF)
        list.add("PF" + QString::number(++number), stored(function));
    list.add("WxAlarm", stored(extra.WxAlarm));
}

} // namespace radio::csv
