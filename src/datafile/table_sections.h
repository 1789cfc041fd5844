#pragma once

#include "datafile/settings_sections.h"
#include "model/defaults.h"

// The sections of the stream that hold lists. `s` is a StreamReader or a StreamWriter. Version gates are
// those of settings_sections.h: `bytesSince` reads a field as 0 from an older file, `has` has the older form
// beside.

namespace radio::datafile {

// The names that messages give the fields: the labels of the grids and editors.
namespace field {
inline constexpr TextId RxFrequency = T(10001, "RX Frequency"), TxFrequency = T(10002, "TX Frequency"),
                        Offset = T(11801, "Offset"), Contact = T(10009, "Contact"),
                        RadioId = T(10010, "Radio ID"), Member = T(11515, "Member"),
                        CurrentChannel = T(10320, "Current Channel"),
                        PriorityChannel1 = T(10304, "Priority Channel 1"),
                        PriorityChannel2 = T(10305, "Priority Channel 2"),
                        RxTone = T(20023, "CTCSS/DCS Decode"), TxTone = T(20024, "CTCSS/DCS Encode"),
                        CustomCtcss = T(20002, "Custom CTCSS"), Radius = T(22010, "Radius"),
                        FmFrequency = T(11301, "Frequency (MHz)"), ChannelName = T(10008, "Channel Name"),
                        RadioIdName = T(10103, "Name"), ZoneName = T(10203, "Zone Name"),
                        ScanListName = T(10301, "Scan List Name"), BookName = T(10402, "Name"),
                        GroupListName = T(11501, "Group List Name"), RoamingZoneName = T(10601, "Name"),
                        RoamingChannelName = T(11905, "Name");
} // namespace field

void channelSection(auto& s, auto& table)
{
    s.list(table, WordList, [&](auto& r) {
        s.named(field::RxFrequency).decimal(Megahertz, r.RX_Fre);
        s.byte(r.Dup);
        s.named(field::Offset).decimal(Megahertz, r.Offset_Fre);
        s.byte(r.Type, r.Power, r.WN, r.Invert, r.OVIE, r.OacsuSet, r.TalkAround, r.Dec_Type, r.Dec_CTCSS);
        s.named(field::RxTone).u16(r.Dec_DCS);
        s.byte(r.Enc_Type, r.Enc_CTCSS);
        s.named(field::TxTone).u16(r.Enc_DCS);
        s.named(field::CustomCtcss).u16(r.Define_CTCSS);
        s.named(field::Contact).u16(r.Call_ID);
        s.byte(r.Own_ID, r.Ptt_ID, r.RepLock, r.SQLCON, r.ScanList_Old, r.GroupID, r.RPGA, r.RPGRCODE_2T,
               r.RPGRCODE_5T, r.DTMFCode, r.CC, r.Slot, r.TDMA, r.TRUNK, r.BS_Mode, r.EMG_Key, r.Alone,
               r.EMG_Kind);
        s.named(field::ChannelName).text(r.Name, 16);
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
        s.named(field::RadioId).u24(r.Code);
        s.named(field::RadioIdName).text(r.Name, 16);
    });
}

void zoneSections(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        s.named(field::Member).u16(firstSlots(r.CH_Index, s.memberCount(r.CHs, r.CH_Index)));
        s.named(field::CurrentChannel).u16(r.CurWorkCH, r.CurWorkCH_Sub);
        s.named(field::ZoneName).text(r.ZoneName, 16);
    });
    s.usedRows(table, [&](auto& r) { s.bytesSince(1258, r.ZoneHide); });
}

void scanListSection(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        auto& set = r.ScanSet;
        s.named(field::ScanListName).text(r.Name, 16);
        s.byte(set.Scn_Mode, set.Scn_PriorityCh);
        s.named(field::PriorityChannel1).u16(set.Scn_PriorityCH1);
        s.named(field::PriorityChannel2).u16(set.Scn_PriorityCH2);
        s.byte(set.Scn_RevertCh, set.Scn_LookBackTimeA, set.Scn_LookBackTimeB, set.Scn_DropoutDelay,
               set.Scn_DwellTime);
        const int members = s.memberCount(r.CHs, r.CH_Index);
        for (int member = 0; member < members; ++member) {
            s.byte(r.Zone_Index[member]);
            s.named(field::Member, member).u16(r.CH_Index[member]);
        }
    });
}

void addressBookSection(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        // An entry without digits still takes one byte for them.
        s.fixedText(r.CallID, std::max(s.leadingByte(r.Num), 1));
        s.named(field::BookName).text(r.CBName, 15);
    });
}

void fmSection(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        s.byte(r.Scan);
        s.named(field::FmFrequency).decimal(BroadcastMegahertz, r.RxFre);
    });
}

void groupListSection(auto& s, auto& table)
{
    s.list(table, ByteList, [&](auto& r) {
        s.named(field::GroupListName).text(r.G_Name, 35);
        s.named(field::Member).u16(firstSlots(r.ContactID, s.memberCount(r.G_Count, r.ContactID)));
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
    const auto isSet = [](int, double offset) { return offset >= MinAutoRepOffset; };
    s.sparseList(offsets, ByteList, isSet, [&](auto& offset) { s.decimal(OffsetMegahertz, offset); });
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
        s.named(field::RxFrequency).decimal(Megahertz, r.RX_Freq);
        s.named(field::TxFrequency).decimal(Megahertz, r.TX_Freq);
        s.byte(r.CC, r.Slot);
        s.named(field::RoamingChannelName).text(r.WCName, 16);
    });
}

void roamingZoneSection(auto& s, auto& table)
{
    s.list(table, WordList, [&](auto& r) {
        s.named(field::RoamingZoneName).text(r.Name, 16);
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
        s.named(field::Radius).u16(r.Radius);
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
