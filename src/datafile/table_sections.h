#pragma once

#include "datafile/settings_sections.h"
#include "model/defaults.h"

// The sections of the stream that hold lists. `s` is a StreamReader or a StreamWriter. Version gates are
// those of settings_sections.h: `bytesSince` reads a field as 0 from an older file, `has` has the older form
// beside. The fields of an entry are named in messages by the captions of its record (field_captions.cpp).

namespace radio::datafile {

void channelSection(auto& s, auto& table)
{
    s.list(table, WordList, [&](auto& r) {
        s.decimal(Megahertz, r.RX_Fre);
        s.byte(r.Dup);
        s.decimal(Megahertz, r.Offset_Fre);
        s.byte(r.Type, r.Power, r.WN, r.Invert, r.OVIE, r.OacsuSet, r.TalkAround, r.Dec_Type, r.Dec_CTCSS);
        s.u16(r.Dec_DCS);
        s.byte(r.Enc_Type, r.Enc_CTCSS);
        s.u16(r.Enc_DCS);
        s.u16(r.Define_CTCSS);
        s.u16(r.Call_ID);
        s.byte(r.Own_ID, r.Ptt_ID, r.RepLock, r.SQLCON, r.ScanList_Old, r.GroupID, r.RPGA, r.RPGRCODE_2T,
               r.RPGRCODE_5T, r.DTMFCode, r.CC, r.Slot, r.TDMA, r.TRUNK, r.BS_Mode, r.EMG_Key, r.Alone,
               r.EMG_Kind);
        s.text(r.Name, 16);
        s.byte(r.R2ToneDecGroup);
        s.bytesSince(1233, r.DtmfOwnId, r.R5toneOwnId);
        if (s.has(1233))
            s.byte(r.ScanList);
        else
            forEachValue(r.ScanList, [&](auto& slot, int) { s.assume(slot, NoScanList); });
        s.bytesSince(1235, r.link_measure);
        s.bytesSince(1237, r.simplex);
        s.bytesSince(1243, r.DigiAprsUpDate, r.DigiAprsUpNum);
        s.unusedIn(1245, 4);
        s.bytesSince(1247, r.AprsUpDateKind, r.AnaAprsUpDate, r.DigiAprsUpDate1, r.aprs_rec);
        s.bytesSince(1251, r.AES_Key, r.mul_emg, r.random_emg);
        s.bytesSince(1252, r.DataAckDis);
        s.bytesSince(1255, r.DmrMode, r.AnaAprsMute);
        s.bytesSince(1259, r.ex_emg_kind, r.ARC4);
    });
}

void radioIdSection(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        s.u24(r.Code);
        s.text(r.Name, 16);
    });
}

void zoneSections(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        s.memberSlots(firstSlots(r.CH_Index, s.memberCount(r.CHs, r.CH_Index)));
        s.u16(r.CurWorkCH, r.CurWorkCH_Sub);
        s.text(r.ZoneName, 16);
        s.closeUp(r.CHs, r.CH_Index);
    });
    s.usedRows(table, [&](auto& r) { s.bytesSince(1258, r.ZoneHide); });
}

void scanListSection(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        auto& set = r.ScanSet;
        s.text(r.Name, 16);
        s.byte(set.Scn_Mode, set.Scn_PriorityCh);
        s.u16(set.Scn_PriorityCH1);
        s.u16(set.Scn_PriorityCH2);
        s.byte(set.Scn_RevertCh, set.Scn_LookBackTimeA, set.Scn_LookBackTimeB, set.Scn_DropoutDelay,
               set.Scn_DwellTime);
        const int members = s.memberCount(r.CHs, r.CH_Index);
        for (int member = 0; member < members; ++member) {
            s.byte(r.Zone_Index[member]);
            s.memberSlots(r.CH_Index[member]);
        }
        s.closeUp(r.CHs, r.CH_Index, r.Zone_Index);
    });
}

void addressBookSection(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        // An entry without digits still takes one byte for them.
        s.fixedText(r.CallID, std::max(s.leadingByte(r.Num), 1));
        s.text(r.CBName, 15);
    });
}

void fmSection(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        s.byte(r.Scan);
        s.decimal(BroadcastMegahertz, r.RxFre);
    });
}

void groupListSection(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        s.text(r.G_Name, 35);
        s.memberSlots(firstSlots(r.ContactID, s.memberCount(r.G_Count, r.ContactID)));
        s.closeUp(r.G_Count, r.ContactID);
        // A list without members is not stored.
        s.expect(r.G_Count > 0);
    });
}

void privacyCodeSection(auto& s, auto& table)
{
    const auto isSet = [](int, const EMGCodeData& codes) { return codes != DefaultEMGCodes; };
    s.sparseList(table, ByteList, isSet, [&](auto& r) { s.u16(r.Code_N, r.Code_E); });
}

void repeaterOffsetSection(auto& s, auto& offsets)
{
    // An offset below the least one is none, and is left out. One that is no number at all is damage, which
    // an older file's eight bytes can hold: it goes to the field, which refuses it by name.
    const auto isSet = [](int, double offset) { return !(offset < MinAutoRepOffset); };
    s.sparseList(offsets, ByteList, isSet,
                 [&](auto& offset) { s.named(field::Offset).decimal(OffsetMegahertz, offset); });
}

void twoToneDecodeSection(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        s.decimal(ToneHertz, r.FirstTone, r.SecondTone);
        s.byte(r.Decode_ACK);
        s.text(r.ToneShow, 16);
    });
}

void dtmfDecodeSection(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        s.text(r.ID, 3);
        s.byte(r.UncodeAck);
        s.text(r.Name, 16);
    });
}

void fiveToneDecodeSection(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        s.text(r.UncodeTones, s.has(1235) ? 7 : 6);
        s.byte(r.UncodeToneSet, r.UncodeToneLong, r.UncodeAck);
        s.text(r.ToneShow, 16);
    });
}

void roamingChannelSection(auto& s, auto& table)
{
    s.list(table, WordList, [&](auto& r) {
        s.decimal(Megahertz, r.RX_Freq);
        s.decimal(Megahertz, r.TX_Freq);
        s.byte(r.CC, r.Slot);
        s.text(r.WCName, 16);
    });
}

void roamingZoneSection(auto& s, auto& table)
{
    s.list(table, WordList, [&](auto& r) {
        s.text(r.Name, 16);
        s.byte(firstSlots(r.RomaCH_Index, s.memberCount(r.RomaCH_Count, r.RomaCH_Index)));
    });
}

void aesKeySection(auto& s, auto& table)
{
    s.everyRow(table, [&](auto& r) {
        s.fixedText(r.aeskey, 64);
        s.byte(r.id, r.num);
    });
}

void positionZoneSection(auto& s, auto& table)
{
    s.everyRow(table, [&](auto& r) {
        s.byte(r.OnOff, r.Zone);
        positionFields(s, r);
        s.u16(r.Radius);
    });
}

void arc4KeySection(auto& s, auto& table)
{
    s.everyRow(table, [&](auto& r) {
        s.byte(r.id);
        s.fixedText(r.arc4key, 10);
    });
}

} // namespace radio::datafile
