/*
 * Lays out the settings records of a data file field by field, so that one body serves both
 * reading and writing. The order of the calls is the order of the bytes: nothing in the stream
 * marks where a field or section starts, so a field moved, added or dropped shifts everything
 * behind it. Each section first hands its record to `s`, and the helpers without a `record` call
 * work under the one their caller set. No section tests for failure; a reader that has failed goes
 * on yielding zeros, so the caller has to ask it.
 */
#pragma once

#include "datafile/stream.h"
#include "model/default_settings.h"

// The sections of the stream that hold settings records. `s` is a StreamReader or a StreamWriter. Each
// section names its record, whose captions (field_captions.cpp) name its fields in messages.
//
// A field that came with a version has a gate, and a file older than that version gives it by the gate's
// rule: `s.bytesSince(v, ...)` reads it as 0; `if (s.hasElseKeeps(v))` leaves it as the data set held it;
// after `if (s.has(v))` the code says what an older file gives. `s.unusedIn(v, n)` passes over n bytes that
// only version v has.

namespace radio::datafile {

void headSection(auto& s, auto& head)
{
    s.record(head);
    s.fixedText(head.Model, 8);
    s.u16(head.Band);
    s.fixedText(head.Version, 4);
}

// Compares with a default that borrows the entry's own Reserved, which the stream does not carry:
// a difference there alone must not make an entry count as set. The row is ignored because all
// rows share one default.
inline bool isInfoCodeSet(int, const Tone5InfoCodeData& code)
{
    return code != Tone5InfoCodeData{.Reserved = code.Reserved};
}

void fiveToneSection(auto& s, auto& r)
{
    s.record(r);
    s.byte(r.UncodeAck, r.UncodeToneSet, r.UncodeToneCount, r.UncodeToneLong);
    // A text takes its characters and one 00h, or the full width without a 00h: "12" takes 3 bytes
    // here, "123456" takes 6.
    s.text(r.UncodeTones, 6);
    s.byte(r.EncodeDelay, r.EndTM, r.LockOutTM, r.UncodeResetTime, r.FirstDelay, r.Beep, r.ANI_InterChar,
           r.StopTimeCode, r.StopTime, r.DecodeTime, r.FirstDelayAfterStop);
    // Indexes start at 1, so index 1 is row 0, and a stored index 0 becomes row -1, which damages
    // the stream.
    s.sparseList(r.InfoCode, OneBasedList, isInfoCodeSet, [&](auto& code) {
        s.byte(code.CodeType, code.UncodeAck, code.ToneCount);
        s.text(code.Tones, 13);
        s.text(code.ToneShow, 16);
    });
    for (auto* code : {&r.InfoStart, &r.InfoEnd}) {
        // ToneCount comes first because it decides whether the rest exists. At 0 the code is a
        // single byte, and a reader leaves Tones, ToneSet and ToneLong as they were.
        if (s.leadingByte(code->ToneCount) > 0) {
            s.text(code->Tones, 40);
            s.byte(code->ToneSet, code->ToneLong);
        }
    }
    s.list(r.Info, OneBasedList, [&](auto& code) {
        s.byte(code.CodeType, code.ToneSet, code.ToneCount, code.ToneLong);
        s.text(code.Tones, 40);
        s.text(code.ToneShow, 8);
    });
}

void dtmfSection(auto& s, auto& r)
{
    s.record(r);
    s.list(r.EncInfo, ByteList, [&](auto& code) {
        // The digits follow whatever the length is, unlike those of the four single codes below.
        s.leadingByte(code.Length);
        s.text(code.Code, 16);
        // A code of length 0 is not in use, and a save would drop it.
        s.expect(isUsed(code));
    });
    for (auto* code : {&r.EncStart, &r.EncEnd, &r.Kill, &r.Stun}) {
        if (s.leadingByte(code->Length) > 0)
            s.text(code->Code, 16);
    }
    s.byte(r.InterCode, r.GroupCode, r.UncodeAck, r.TM, r.EncodeDelay, r.DECTM);
    s.fixedText(r.ID, 3);
    s.byte(r.Beep, r.ENDTM, r.LOCKOUTTM, r.Speed, r.PTTID, r.D_Code);
}

void twoToneSection(auto& s, auto& r)
{
    s.record(r);
    s.byte(r.Tone1, r.Tone2, r.LongTone, r.Interval, r.ResetTime, r.Beep);
    s.list(r.Inf, OneBasedList, [&](auto& code) {
        // Tenths of a hertz in two bytes: 88.5 is stored as 885, and 6553.5 is the highest that
        // fits.
        s.decimal(ToneHertz, code.FirstTone, code.SecondTone);
        s.text(code.ToneShow, 8);
    });
}

void firstOptionSection(auto& s, auto& r)
{
    s.record(r);
    s.byte(r.Beep, r.DSP, r.KeyLock, r.AutoPowerOff, r.TOT, r.Language, r.StartDspSet, r.Password, r.Step,
           r.SQL1, r.SQL2, r.PowerSave, r.VOX, r.VOX_Delay, r.ScanType, r.MicLevel, r.PF);
    s.byte(r.RMV1, r.RMV2, r.STE_Type, r.STE_Freq, r.GroupTalkHold, r.PersonTalkHold, r.PreWave, r.Preamble,
           r.Work_FMCH, r.FM_VFO, r.Work_Zone1, r.Work_Zone2, r.FM_En, r.Record_En, r.FailAlarm, r.MonType,
           r.Lightness, r.AutoBKLightTime, r.Gps, r.MsgRing, r.FreqDis, r.FmMon, r.MainState, r.SubMode,
           r.TBST, r.CallRing, r.TmZone, r.TalkTips, r.OverVoice, r.VoxHeadset);
    s.text(r.Start_Char, 14);
    s.text(r.Password_Char, 8);
    s.byte(r.Voice_Note, r.SqOnVoice, r.IdleWait, r.MissCallFilter, r.Boot_Sound, r.TalkOverPoint, r.MaxVol,
           r.DigiStunKillEn, r.RemoteMoniEn, r.GpsReplyEn, r.ContactOutSetEn);
    s.text(r.Start_Char2, 14);
    s.byte(r.PfLongTime, r.VolNoteEn, r.AutoRepeater);
    // The gate has to stand at the byte's own place, as the fields behind it are in older files
    // too.
    s.bytesSince(1241, r.AutoRepeaterB);
    s.byte(r.DigiMoni, r.ManDownWait, r.AnaHoldTime, r.DateDisKind);
    s.decimal(Megahertz, r.VfoScanFreq);
    s.byte(r.UhfAutoRep, r.VhfAutoRep, r.CurTalkPathHold, r.PriZoneA, r.PriZoneB, r.EnSoundEffect,
           r.MsgOacsuSet, r.DigiMoniCc, r.DigiMoniId, r.DigiMoniSlot, r.LastCallDis, r.EarMaxVol,
           r.GpsTextUsed, r.RecordDelay);
    // Version 1230 alone lacks this last byte. `assume` takes nothing from the stream, so the next
    // section still starts at the right place.
    if (s.version() == 1230)
        s.assume(r.CallModeDisKind, 0);
    else
        s.byte(r.CallModeDisKind);
}

void alarmSection(auto& s, auto& r)
{
    s.record(r);
    s.byte(r.AnaKind, r.ToneType, r.Tone_ID, r.Time, r.Tx_Time, r.Rx_Time);
    s.u16(r.AnaChan);
    s.byte(r.Set, r.Cycle, r.DigiKind);
    s.u16(r.DigiChan);
    s.byte(r.Digi_Time, r.Digi_Tx_Time, r.Digi_Rx_Time, r.Digi_Set, r.Digi_Cycle, r.AloneTime, r.AloneProTime,
           r.AloneAck, r.DigiAlarmRevEn, r.AlarmContact.Call_Type);
    s.u32(r.AlarmContact.Code);
}

// The default differs by row, hence the index. `key` is a copy, so its reserved fields, which are
// not stored, can be levelled with the default before the comparison.
inline bool isOneKeySet(int index, OneKeysData key)
{
    const OneKeysData unset = defaultOneKey(index);
    key.Reserved1 = unset.Reserved1;
    key.Reserved2 = unset.Reserved2;
    return key != unset;
}

void oneTouchSection(auto& s, auto& r)
{
    s.record(r);
    for (auto& call : r.Q_Call) {
        // A call of kind 0 takes one byte, any other three; a reader leaves Call_ID alone for kind
        // 0.
        if (s.leadingByte(call.Kind) > 0)
            s.u16(call.Call_ID);
    }
    s.list(r.S_Content, ByteList, [&](auto& state) { s.text(state.Content, 32); });
    s.sparseList(r.OneKeys, ByteList, isOneKeySet, [&](auto& key) {
        s.byte(key.Kind, key.MenuType, key.CallAttr);
        s.u16(key.CallList);
        s.byte(key.CallKind, key.Content_ID);
    });
}

void promptToneSection(auto& s, auto& r)
{
    s.record(r);
    for (auto* prompt : {&r.S, &r.E, &r.O}) {
        // The number of tones is not stored: the size of each array fixes it, so resizing one
        // changes the format.
        for (auto& tone : *prompt)
            s.u16(tone.Freq, tone.Time);
    }
}

// Folds the three separate lock bytes of versions 1235 to 1237 into the single value used from
// 1238 on. Bytes 1, 1, 1 give 1 + 2 + 8 = 11, and 0, 1, 0 give 2. Before 1235 all three count as
// 0, and so does the result.
void keyLockField(auto& s, auto& keyLock)
{
    if (s.has(1238)) {
        s.byte(keyLock);
        return;
    }
    std::uint8_t knob = 0;
    std::uint8_t keyboard = 0;
    std::uint8_t sideKeys = 0;
    s.bytesSince(1235, knob, keyboard, sideKeys);
    s.assume(keyLock, knob + 2 * keyboard + 8 * sideKeys);
}

void secondOptionSection(auto& s, auto& r)
{
    s.record(r);
    s.bytesSince(1232, r.CallSignRedDis);
    s.bytesSince(1233, r.SimpRepter);
    // An older file gives 5 here, not 0, so `bytesSince` would not do.
    if (s.has(1233))
        s.byte(r.MeasurePeriod);
    else
        s.assume(r.MeasurePeriod, 5);
    s.bytesSince(1234, r.SimpRepterVoiceEn, r.MenuDisWorkContact);
    s.bytesSince(1235, r.KeyVoiceSet);
    keyLockField(s, r.Opt_KeyLock);
    s.bytesSince(1238, r.TxLastCallDis, r.SmsFormat);
    // Gates follow the stream, not the version numbers: in a 1237 file this byte comes right
    // behind the three lock bytes.
    s.bytesSince(1236, r.SimpRepterSlot);
    s.bytesSince(1239, r.DisUnitSet);
}

void optionExSection(auto& s, auto& r)
{
    s.record(r);
    s.bytesSince(1242, r.BookOwnId, r.StartChUse, r.StartZone1, r.StartZone2, r.StartCurChan1,
                 r.StartCurChan2);
    s.bytesSince(1243, r.LastHeardChanSet);
    s.bytesSince(1244, r.RxDimWait);
    // Only a 1246 file has these bytes, at the end of its section; without this line its next
    // section would be read three bytes early. A 1247 file goes straight on to the fields below.
    s.unusedIn(1246, 3);
    s.bytesSince(1247, r.SctTxTalkAliasEn, r.SctTxTalkAliasKind, r.SctRxTalkAliasDis, r.WorkCharDisColour,
                 r.WorkBackPic, r.CurRoamZone, r.TimeRoamOn, r.BsModeCheck, r.OutRepNote, r.OutNoteTimes,
                 r.TimeBsCheck, r.BsCheckTimes, r.FixRomanStartOp, r.RoamPerod, r.RoamEffectWait,
                 r.RoamEffectChanDis);
    s.bytesSince(1248, r.FixTimeMute);
    s.bytesSince(1249, r.DisplayMode, r.DialGroupHold, r.DialPrivateHold);
    s.bytesSince(1250, r.SctTalkAliasForm);
    s.bytesSince(1251, r.DigiEmgKind);
    s.bytesSince(1253, r.ZoneNameColourA, r.ZoneNameColourB, r.ChanNameColourA, r.ChanNameColourB);
    s.bytesSince(1254, r.BlueToothOn, r.MicInBlueTooth, r.SpkInBlueTooth, r.BhtMicGain, r.BhtSpkGain,
                 r.BhtHoldTime, r.BhtHoldDelay, r.BhtPttHold, r.PttSleepTime, r.AnaSqOnVoice, r.AnaMic,
                 r.TotPreEn, r.TxAgcCon);
    s.bytesSince(1256, r.GpsMode, r.ChanNumDisKind);
    s.bytesSince(1258, r.ZoneBarsEn);
    s.bytesSince(1260, r.WxAlarm);
    if (s.hasElseKeeps(1261))
        s.byte(r.FixPosSel, r.PowerSel, r.LevelSel);
}

void positionFields(auto& s, auto& r)
{
    s.byte(r.LatiDegree, r.LatiMinInt, r.LatiMinMark, r.LatiKind, r.LongtiDegree, r.LongtiMinInt,
           r.LongtiMinMark, r.LongtiKind);
}

void siblingAprsSection(auto& s, auto& r)
{
    s.record(r);
    s.byte(r.AprsTxSpace, r.AprsFixTime, r.AprsTxPower, r.FixPoinsion);
    positionFields(s, r);
    s.byte(r.DigiUpAttr, r.DigiAprsSlot);
    // Three bytes hold IDs up to 16777215.
    s.u24(r.DigiUpId);
    s.u16(r.DigiUpChan);
}

// Has no gates: these fields are in the stream at every version.
void aprsTransmitFields(auto& s, auto& r)
{
    s.byte(r.AprsUpDate);
    s.decimal(Megahertz, r.AprsTxFreq);
    s.byte(r.AprsTxDelay, r.AprsTxCdt, r.AprsCtc);
    s.u16(r.AprsDcs);
    s.byte(r.AprsTxSpace, r.AprsFixTime, r.AprsBeep, r.FixPoinsion);
    positionFields(s, r);
    s.text(r.DestAdd, 6);
    s.byte(r.DestId);
    s.text(r.SourceAdd, 6);
    s.byte(r.SourceId);
    s.text(r.GateAdd, 20);
    s.fixedText(r.GpsTable, 1);
    s.fixedText(r.GpsIcon, 1);
    s.text(r.AprsTxText, 60);
    s.byte(r.AprsTxPower, r.AprsPrewave, r.AprsUpKind, r.DigiAprsUpDate, r.DigiUpNum, r.DigiUpAttr);
    s.u24(r.DigiUpId);
    s.u16(r.DigiUpChan);
    s.byte(r.AprsRoamSet, r.DigiAprsSlot, r.AprsBsEnWait, r.AnaAprsBusy);
    s.u32(r.HideUpId);
    s.byte(r.HideUpAttr);
    s.u32(r.DigiUpChanId);
    s.byte(r.DigiUpChanAttr);
}

void aprsSection(auto& s, auto& r)
{
    s.record(r);
    aprsTransmitFields(s, r);
    // Returning here also skips the later gates. A 1253 file therefore leaves AnaAprsTx and
    // AprsVerify as the data set held them, while a 1255 file sets both to 0.
    if (!s.hasElseKeeps(1254))
        return;
    s.byte(r.FixPoinsion2);
    s.text(r.GateAddEx, 36);
    s.u32(r.AprsAltitude);
    s.byte(r.RecvTypePosition, r.RecvTypeMicE, r.RecvTypeObject, r.RecvTypeItem, r.RecvTypeMessage,
           r.RecvTypeWx, r.RecvTypeNmea, r.RecvTypeStatus, r.RecvTypeOther, r.AprsAltUnit);
    for (auto& filter : r.RecvFilter) {
        s.byte(filter.ReceiveAllow);
        s.fixedText(filter.CallSign, 6);
    }
    // The SSIDs stand together behind all the filters, so this loop cannot be merged with the one
    // above, which moves seven bytes per filter.
    for (auto& filter : r.RecvFilter)
        s.byte(filter.SSID);
    s.bytesSince(1256, r.AnaAprsTx);
    s.bytesSince(1257, r.AprsVerify);
    if (!s.hasElseKeeps(1261))
        return;
    // Stored position by position, so the arrays cannot be passed whole: that would put all values
    // of one array first. Longitude precedes latitude, the reverse of `positionFields`. All eight
    // arrays must be as long as ExLatiDegree, which sets the count.
    for (std::size_t p = 0; p < r.ExLatiDegree.size(); ++p) {
        s.byte(r.ExLongtiDegree[p], r.ExLongtiMinInt[p], r.ExLongtiMinMark[p], r.ExLongtiKind[p],
               r.ExLatiDegree[p], r.ExLatiMinInt[p], r.ExLatiMinMark[p], r.ExLatiKind[p]);
    }
}

} // namespace radio::datafile
