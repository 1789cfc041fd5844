/*
 * Links the fields of the settings and list records to the captions that stand for them. Each
 * overload of captions takes one record type and passes its fields, one after another, to a
 * CaptionFinder, together with a text and, for repeated parts, a zero-based number. A finder made
 * with in() places the fields passed to it under a group caption. The overload for DataSet passes
 * its finder on to the overloads for records that exist once, while rows of lists have overloads
 * of their own. The records are read through const references, and nothing here changes them.
 */
#include "model/field_captions.h"

#include "model/choice_texts.h"
#include "model/text_ids.h"

namespace radio {
namespace {

// Equal wording does not mean equal text: ToneName is 60304, while other fields captioned "Name"
// use 60305 or 60306. A constant may replace a T() call only where the number agrees as well.
constexpr TextId Code = T(60079, "Code", TextId::Option),
                 PttIdStart = T(60302, "PTT ID Start", TextId::Option),
                 PttIdEnd = T(60303, "PTT ID End", TextId::Option),
                 SideTone = T(60312, "Side Tone", TextId::Option),
                 ToneName = T(60304, "Name", TextId::Option),
                 FirstTone = T(60054, "First Tone (Hz)", TextId::Option),
                 SecondTone = T(60055, "Second Tone (Hz)", TextId::Option), DtmfCodes = T(1602, "DTMF Codes"),
                 DtmfId = T(30711, "DTMF ID"), AnswerType = T(30712, "Answer Type"),
                 Channels = T(10204, "Channels"), AlarmType = T(2602, "Alarm Type"),
                 EmergencyChannel = T(2609, "Emergency Channel"), TalkGroup = T(29916, "APRS Talk Group"),
                 ReportChannel = T(29926, "Report Channel"), SignalPath = T(29908, "Signal Path"),
                 PowerOnText = T(30101, "Power-On Text"), DmrMode = T(20141, "DMR Mode"),
                 EncryptionType = T(20039, "Encryption Type"), RoamingChannels = T(10602, "Roaming Channels"),
                 FiveToneId = T(30821, "5-Tone ID"), CallCode = T(10401, "Call Code"),
                 FixedPositions = T(107003, "Fixed Positions"), Latitude = T(29914, "Latitude (degrees)"),
                 Longitude = T(29915, "Longitude (degrees)"), NorthSouth = T(29947, "North/South"),
                 EastWest = T(29948, "East/West"), ColourCode = T(20034, "Colour Code"),
                 CodeLength = T(99040, "Length");

/// The first fixed position of the APRS settings, which the sibling layout holds too.
void firstPosition(const auto& r, const CaptionFinder& name)
{
    // The degrees and the two minute fields lead to one caption, and the hemisphere has its own.
    // The number 0 marks the first position; APRSData continues from 1 with its further ones. As a
    // template, this needs the same field names in both APRS record types.
    const CaptionFinder fixed = name.in(FixedPositions);
    fixed(r.LatiDegree, Latitude, 0);
    fixed(r.LatiMinInt, Latitude, 0);
    fixed(r.LatiMinMark, Latitude, 0);
    fixed(r.LatiKind, NorthSouth, 0);
    fixed(r.LongtiDegree, Longitude, 0);
    fixed(r.LongtiMinInt, Longitude, 0);
    fixed(r.LongtiMinMark, Longitude, 0);
    fixed(r.LongtiKind, EastWest, 0);
}

/// The APRS fields that the sibling layout holds too.
void sharedAprsFields(const auto& r, const CaptionFinder& name)
{
    // A field belongs here when both APRSData and M71APRSData have it under the same name; one
    // that only APRSData has would stop the call for M71APRSData from compiling.
    name(r.AprsTxSpace, T(29935, "Manual TX Interval"));
    name(r.AprsFixTime, T(29936, "Automatic TX Interval"));
    name(r.FixPoinsion, T(29938, "Fixed Location Beacon"));
    firstPosition(r, name);
    name(r.DigiUpChan, ReportChannel);
    name(r.DigiUpId, TalkGroup);
}

} // namespace

void captions(const FileHead& r, const CaptionFinder& name)
{
    name(r.Model, T(103013, "Model"));
    name(r.Band, T(103014, "Band"));
    name(r.Version, T(103015, "Version"));
}

void captions(const Tone5Data& r, const CaptionFinder& name)
{
    name(r.UncodeTones, FiveToneId);
    name(r.FirstDelay, T(60310, "First Digit Delay (ms)", TextId::Option));
    name(r.Beep, SideTone);
    // The character between the digits of an ANI, which no window shows.
    name(r.ANI_InterChar, T(30801, "Settings"));
    name(r.StopTimeCode, T(60314, "Stop Code", TextId::Option));
    name(r.StopTime, T(60311, "Stop Time (ms)", TextId::Option));
    name(r.DecodeTime, T(60315, "Decode Time (ms)", TextId::Option));
    name(r.FirstDelayAfterStop, T(60316, "First Delay After Stop (ms)", TextId::Option));
    // The loop holds pointers, so name receives the fields of r itself and not of a copy.
    // InfoStart gives "PTT ID Start" with Length and Code below it, and InfoEnd the same under
    // "PTT ID End".
    for (const auto& [code, group] : {std::pair{&r.InfoStart, PttIdStart}, {&r.InfoEnd, PttIdEnd}}) {
        // A count is named apart from its code, whose value it is not.
        name.in(group)(code->ToneCount, CodeLength);
        name.in(group)(code->Tones, Code);
    }
}

void captions(const Tone5InfoCodeData& r, const CaptionFinder& name)
{
    const CaptionFinder code = name.in(T(60095, "Information Code", TextId::Option));
    // This code has a caption number of its own, 60097, although its English wording is the same
    // as that of the shared Code constant.
    constexpr TextId InfoCode = T(60097, "Code", TextId::Option);
    code(r.ToneCount, CodeLength);
    code(r.Tones, InfoCode);
    code(r.ToneShow, T(60306, "Name", TextId::Option));
}

void captions(const Tone5InfoData& r, const CaptionFinder& name)
{
    const CaptionFinder encode = name.in(T(30803, "Encode"));
    encode(r.ToneCount, CodeLength);
    encode(r.Tones, Code);
    encode(r.ToneShow, T(60305, "Name", TextId::Option));
}

void captions(const DTMFData& r, const CaptionFinder& name)
{
    // Unlike the 5-tone start and end codes, a DTMF code takes the caption itself. Kill thus
    // becomes "Remote Kill", and its Length becomes "Length" in the group "Remote Kill".
    for (const auto& [code, caption] : {std::pair{&r.EncStart, PttIdStart},
                                        {&r.EncEnd, PttIdEnd},
                                        {&r.Kill, T(60069, "Remote Kill", TextId::Option)},
                                        {&r.Stun, T(60093, "Remote Stun", TextId::Option)}}) {
        // A length is named apart from its code, whose value it is not.
        name.in(caption)(code->Length, CodeLength);
        name(code->Code, caption);
    }
    name(r.InterCode, T(1604, "Interval Character"));
    name(r.GroupCode, T(1605, "Group Code"));
    name(r.UncodeAck, AnswerType);
    // The unit is part of the caption and differs between neighbours: DECTM and LOCKOUTTM are
    // captioned in seconds, TM, EncodeDelay and ENDTM in milliseconds.
    name(r.TM, T(1608, "Pretime (ms)"));
    name(r.EncodeDelay, T(1607, "First Digit Time (ms)"));
    name(r.DECTM, T(1609, "Auto Reset Time (s)"));
    name(r.ID, DtmfId);
    name(r.Beep, T(1612, "Side Tone"));
    name(r.ENDTM, T(1610, "Time Lapse After Encode (ms)"));
    name(r.LOCKOUTTM, T(1611, "PTT ID Pause (s)"));
    name(r.Speed, T(1741, "Transmit Time"));
    name(r.PTTID, T(1614, "PTT ID"));
    name(r.D_Code, T(1615, "D Code Pause"));
}

void captions(const DTMFEncInfoData& r, const CaptionFinder& name)
{
    name.in(DtmfCodes)(r.Length, CodeLength);
    name(r.Code, DtmfCodes);
}

void captions(const Tone2InfData& r, const CaptionFinder& name)
{
    const CaptionFinder encode = name.in(T(60043, "Encode", TextId::Option));
    encode(r.FirstTone, FirstTone);
    encode(r.SecondTone, SecondTone);
    encode(r.ToneShow, ToneName);
}

// Two runs of captions here are counted up from a first text. The keys start at 30134, and 30144
// is already the Time-Out Timer, so that run has room for ten keys. The scan limits take 30104 to
// 30107, the last number before AutoRepFreq of the data set begins at 30108.
void captions(const OptionData& r, const CaptionFinder& name)
{
    name(r.Beep, T(30132, "Key Tone"));
    name(r.DSP, T(30120, "Display Mode"));
    name(r.KeyLock, T(30133, "Lock Mode"));
    name(r.AutoPowerOff, T(30130, "Automatic Power-Off"));
    name(r.TOT, T(30144, "Time-Out Timer"));
    name(r.Language, T(30145, "Radio Language"));
    name(r.StartDspSet, T(30164, "Power-On Screen"));
    name(r.Password, T(30165, "Power-On Password"));
    name(r.Step, T(30146, "Frequency Step"));
    // The texts for A and B are not neighbours in number, 30147 and 30166 here, so the second
    // cannot be had by adding one to the first. The same goes for RMV1 and RMV2 and for the two
    // zones.
    name(r.SQL1, T(30147, "Squelch Level A"));
    name(r.SQL2, T(30166, "Squelch Level B"));
    name(r.PowerSave, T(30131, "Power Save"));
    name(r.VOX, T(30123, "VOX Level"));
    name(r.VOX_Delay, T(30124, "VOX Delay"));
    name(r.ScanType, T(30148, "VFO Scan Type"));
    name(r.MicLevel, T(30149, "Microphone Gain"));
    // "PF1 Short Press" and on, one text for each key.
    for (std::size_t key = 0; key < r.PF.size(); ++key)
        name(r.PF[key], T(30134, "PF1 Short Press") + int(key));
    name(r.RMV1, T(30121, "VFO / Memory A"));
    name(r.RMV2, T(30167, "VFO / Memory B"));
    name(r.STE_Type, T(30125, "Tail Elimination with CTCSS"));
    name(r.STE_Freq, T(30126, "Tail Elimination without Tone"));
    name(r.GroupTalkHold, T(30150, "Dialled Group Call Hold Time"));
    name(r.PersonTalkHold, T(30169, "Dialled Private Call Hold Time"));
    name(r.PreWave, T(30155, "Pre-Carrier Time"));
    name(r.Preamble, T(30151, "Wake-Up Preamble"));
    name(r.Work_FMCH, T(30129, "FM Channel"));
    name(r.FM_VFO, T(30128, "FM VFO / Memory"));
    name(r.Work_Zone1, T(30122, "Zone A"));
    name(r.Work_Zone2, T(30168, "Zone B"));
    name(r.FM_En, T(39403, "FM Radio"));
    name(r.Record_En, T(30152, "Recording"));
    // This setting is stored among the options but is named within the alarm group.
    name.in(T(2600, "Alarm Settings"))(r.FailAlarm, T(30153, "Man-Down Alarm"));
    name(r.MonType, T(105010, "Monitor"));
    name(r.Lightness, T(30156, "Brightness"));
    name(r.AutoBKLightTime, T(30170, "Backlight Duration"));
    name(r.Gps, T(30157, "GPS Receiver"));
    name(r.MsgRing, T(30158, "Message Alert"));
    name(r.FreqDis, T(39410, "Display"));
    name(r.FmMon, T(30160, "FM Monitor"));
    name(r.MainState, T(30161, "Main Channel"));
    name(r.SubMode, T(30162, "Sub-Channel"));
    name(r.TBST, T(30163, "Tone Burst (TBST)"));
    name(r.CallRing, T(30171, "Call Alert"));
    name(r.TmZone, T(30172, "Time Zone"));
    name(r.TalkTips, T(30173, "Talk-Permit Tone"));
    name(r.OverVoice, T(30174, "Digital Call-Reset Tone"));
    name(r.VoxHeadset, T(30175, "VOX Detection"));
    // Start_Char and Start_Char2 share one caption and are told apart by the numbers 0 and 1.
    name(r.Start_Char, PowerOnText, 0);
    name(r.Password_Char, T(30102, "Password Digits"));
    name(r.Voice_Note, T(39409, "Prompt Tones"));
    name(r.SqOnVoice, T(30178, "Idle-Channel Tone"));
    name(r.IdleWait, T(30179, "Menu Exit Time"));
    name(r.MissCallFilter, T(30180, "Filter Own ID in Missed Calls"));
    name(r.Boot_Sound, T(30181, "Start-Up Sound"));
    // The box shown at the end of a call.
    name(r.TalkOverPoint, T(105008, "Calls"));
    name(r.MaxVol, T(30183, "Maximum Volume"));
    name(r.Start_Char2, PowerOnText, 1);
    // UHF start and end, then VHF start and end, as the texts run.
    for (std::size_t end = 0; end < r.VfoScanFreq.size(); ++end)
        name(r.VfoScanFreq[end], T(30104, "UHF Scan Start (MHz)") + int(end));
}

void captions(const AlertData& r, const CaptionFinder& name)
{
    // Analog and digital alarms share the captions AlarmType and EmergencyChannel, so a field
    // passed to the wrong finder would still get a plausible caption, but in the wrong group.
    const CaptionFinder analog = name.in(T(30200, "Analog Alarm"));
    analog(r.AnaKind, AlarmType);
    analog(r.ToneType, T(2603, "ID Signalling"));
    analog(r.Tone_ID, T(2604, "Emergency ID"));
    analog(r.Time, T(2605, "Alarm Time (s)"));
    analog(r.Tx_Time, T(2606, "Transmit Time (s)"));
    analog(r.Rx_Time, T(2607, "Receive Time (s)"));
    analog(r.AnaChan, EmergencyChannel);
    analog(r.Set, T(2608, "Channel Selection"));
    analog(r.Cycle, T(2610, "Cycles"));
    const CaptionFinder digital = name.in(T(30201, "Digital Alarm"));
    digital(r.DigiKind, AlarmType);
    digital(r.DigiChan, EmergencyChannel);
    digital(r.Digi_Time, T(20522, "Alarm Time (s)"));
    digital(r.Digi_Tx_Time, T(20523, "Transmit Time (s)"));
    digital(r.Digi_Rx_Time, T(20524, "Receive Time (s)"));
    digital(r.Digi_Set, T(20525, "Channel Selection"));
    digital(r.Digi_Cycle, T(20526, "Cycles"));
    digital(r.DigiAlarmRevEn, T(30250, "Receive Alarms"));
    // The alarm contact is named field by field and not through the overload for ContactData,
    // whose captions belong to the contact list.
    digital(r.AlarmContact.Call_Type, T(20521, "Call Type"));
    digital(r.AlarmContact.Code, T(20510, "DMR ID"));
    const CaptionFinder alone = name.in(T(30202, "Work Alone"));
    alone(r.AloneTime, T(30220, "Response Time"));
    alone(r.AloneProTime, T(30221, "Warning Time"));
    alone(r.AloneAck, T(30222, "Response"));
}

void captions(const OneKeyData& r, const CaptionFinder& name)
{
    // Both fields of a quick call carry its zero-based number. Status texts and one-key entries
    // are records of their own, handled by the next two overloads.
    const CaptionFinder calls = name.in(T(30301, "Analog Quick Calls"));
    for (int call = 0; call < std::ssize(r.Q_Call); ++call) {
        calls(r.Q_Call[call].Kind, T(30311, "Signalling"), call);
        calls(r.Q_Call[call].Call_ID, T(30312, "Code Number"), call);
    }
}

void captions(const SContentData& r, const CaptionFinder& name)
{
    name.in(T(30302, "Status Texts"))(r.Content, T(30321, "Status Text"));
}

void captions(const OneKeysData& r, const CaptionFinder& name)
{
    name(r.Kind, T(30331, "Mode"));
    name(r.MenuType, T(30332, "Menu"));
    name(r.CallAttr, T(30333, "Call Mode"));
    name(r.CallList, T(30334, "Call Target"));
    name(r.CallKind, T(30335, "Call Kind"));
    name(r.Content_ID, T(30336, "Content"));
}

void captions(const OptToneTipData& r, const CaptionFinder& name)
{
    // Counts the passes of the outer loop, which takes S, E and O in that order; PromptToneSets
    // has to list its captions in the same order. E, in the second pass, gets the entry at 1.
    int set = 0;
    for (const auto* tones : {&r.S, &r.E, &r.O}) {
        const CaptionFinder prompt = name.in(field::PromptToneSets.at(set++));
        for (int tone = 0; tone < std::ssize(*tones); ++tone) {
            prompt((*tones)[tone].Freq, T(39310, "Pitch (Hz)"), tone);
            prompt((*tones)[tone].Time, T(39311, "Length (ms)"), tone);
        }
    }
}

void captions(const M71APRSData& r, const CaptionFinder& name)
{
    sharedAprsFields(r, name);
}

void captions(const APRSData& r, const CaptionFinder& name)
{
    sharedAprsFields(r, name);
    // The report mode, which no window shows.
    name(r.AprsUpDate, T(107002, "Beacon"));
    name(r.AprsTxFreq, T(29905, "Transmit Frequency (MHz)"));
    name(r.AprsTxDelay, T(29931, "Transmit Delay"));
    name(r.AprsTxCdt, T(29932, "Send Sub-Tone"));
    name(r.AprsCtc, T(29933, "CTCSS"));
    name(r.AprsDcs, T(29934, "DCS"));
    name(r.AprsBeep, T(29937, "APRS TX Tone"));
    name(r.DestAdd, T(29906, "Destination Call Sign"));
    name(r.DestId, T(29943, "Destination SSID"));
    name(r.SourceAdd, T(29907, "Your Call Sign"));
    name(r.SourceId, T(29944, "Your SSID"));
    name(r.GateAdd, SignalPath);
    name(r.GpsTable, T(29909, "Symbol Table"));
    name(r.GpsIcon, T(29910, "Map Icon"));
    name(r.AprsTxText, T(29911, "Comment Text"));
    // Three fields carry this caption: DigiUpId from the shared part, this one and HideUpId. From
    // the caption alone they cannot be told apart.
    name(r.DigiUpChanId, TalkGroup);
    // A talk group and its call type that no window shows.
    name(r.HideUpId, TalkGroup);
    name(r.GateAddEx, SignalPath);
    name(r.AprsAltitude, T(299975, "Altitude"));
    const CaptionFinder packets = name.in(T(107007, "Packet Types"));
    packets(r.RecvTypePosition, T(2999722, "Position"));
    packets(r.RecvTypeMicE, T(2999723, "Mic-E"));
    packets(r.RecvTypeObject, T(2999724, "Object"));
    packets(r.RecvTypeItem, T(2999725, "Item"));
    packets(r.RecvTypeMessage, T(2999726, "Message"));
    packets(r.RecvTypeWx, T(2999727, "Weather Report"));
    packets(r.RecvTypeNmea, T(2999728, "NMEA Report"));
    packets(r.RecvTypeStatus, T(2999729, "Status Report"));
    const CaptionFinder filter = name.in(T(107006, "Receive Filter"));
    // The number keeps the three parts of a filter entry together: entry 4 passes 4 for its
    // permission, call sign and SSID alike.
    for (int row = 0; row < std::ssize(r.RecvFilter); ++row) {
        filter(r.RecvFilter[row].ReceiveAllow, T(2999715, "Receive Allowed"), row);
        filter(r.RecvFilter[row].CallSign, T(2999716, "Call Sign"), row);
        filter(r.RecvFilter[row].SSID, T(2999717, "SSID"), row);
    }
    // Fixed positions 2 to 8, whose latitudes stand in the fields named for the longitude, and so on.
    const CaptionFinder fixed = name.in(FixedPositions);
    // The captions follow the contents, so ExLongtiDegree is a latitude; matching them to the
    // field names would exchange the two. The number 1 makes the arrays begin after the position
    // that firstPosition names with 0.
    for (const auto* latitude : {&r.ExLongtiDegree, &r.ExLongtiMinInt, &r.ExLongtiMinMark})
        fixed(*latitude, Latitude, 1);
    fixed(r.ExLongtiKind, NorthSouth, 1);
    for (const auto* longitude : {&r.ExLatiDegree, &r.ExLatiMinInt, &r.ExLatiMinMark})
        fixed(*longitude, Longitude, 1);
    fixed(r.ExLatiKind, EastWest, 1);
}

// The four AutoRepFreq limits take the texts 30108 to 30111, so index 2, the lowest UHF limit,
// gets 30110.
void captions(const DataSet& r, const CaptionFinder& name)
{
    name(r.GpsExampleText, T(105019, "GPS Template"));
    // VHF lowest and highest, then UHF, as the texts run.
    for (std::size_t limit = 0; limit < r.AutoRepFreq.size(); ++limit)
        name(r.AutoRepFreq[limit], T(30108, "VHF Lowest (MHz)") + int(limit));
    // These records are handed on with the same finder, without a group. Rows of channels,
    // contacts and other lists are not visited from here. A further head record needs a call below
    // besides its own overload.
    const HeadData& head = r.Head;
    captions(head.FileHead, name);
    captions(head.Tone5Data, name);
    captions(head.DTMFData, name);
    captions(head.OptionData, name);
    captions(head.AlertData, name);
    captions(head.OneKeyData, name);
    captions(r.OptToneTipData, name);
    captions(r.APRSData, name);
    captions(r.M71APRSData, name);
}

void captions(const CHData& r, const CaptionFinder& name)
{
    name(r.RX_Fre, field::RxFrequency);
    // A channel stores a direction and an amount instead of a transmit frequency. The direction
    // takes the caption of the transmit frequency, and the amount has its own.
    name(r.Dup, field::TxFrequency); // the direction of the offset
    name(r.Offset_Fre, field::Offset);
    name(r.Type, T(10003, "Channel Type"));
    name(r.Power, T(10004, "Power"));
    name(r.WN, T(10005, "Bandwidth"));
    name(r.Invert, T(20041, "Reverse"));
    name(r.OVIE, T(20040, "TX Prohibit"));
    name(r.OacsuSet, T(20046, "Call Confirmation"));
    name(r.TalkAround, T(20047, "Talk Around"));
    // The kind, the CTCSS value and the DCS value together make up one tone setting and so share a
    // caption. The braced list needs pointers of one type; a field of another type has to be named
    // separately.
    for (const auto* tone : {&r.Dec_Type, &r.Dec_CTCSS, &r.Dec_DCS})
        name(*tone, T(10006, "RX Tone"));
    for (const auto* tone : {&r.Enc_Type, &r.Enc_CTCSS, &r.Enc_DCS})
        name(*tone, T(10007, "TX Tone"));
    name(r.Define_CTCSS, T(20002, "Custom CTCSS"));
    name(r.Call_ID, T(10009, "Contact"));
    name(r.Own_ID, T(20026, "Radio ID"));
    name(r.Ptt_ID, T(20033, "PTT ID"));
    name(r.RepLock, Text::BusyLock);
    name(r.SQLCON, T(20028, "Squelch Mode"));
    name(r.ScanList_Old, T(20036, "Scan Lists"));
    name(r.GroupID, T(20037, "Receive Group List"));
    name(r.RPGA, T(10011, "Signalling"));
    name(r.RPGRCODE_2T, T(20031, "2-Tone ID"));
    name(r.RPGRCODE_5T, T(20032, "5-Tone ID"));
    name(r.DTMFCode, T(20030, "DTMF ID"));
    name(r.CC, ColourCode);
    name(r.Slot, T(20035, "Time Slot"));
    // The DMR mode, which these fields make, and in its older form also the last two.
    for (const auto* mode : {&r.TDMA, &r.TRUNK, &r.BS_Mode})
        name(*mode, DmrMode);
    // simplex is a byte, unlike the 16-bit TDMA, so it cannot join the pointer list above.
    // setDmrMode writes both: mode 3 gives simplex 1 and TDMA 2.
    name(r.simplex, DmrMode);
    name(r.EMG_Key, T(20038, "Encryption Code"));
    name(r.Alone, T(20048, "Work Alone"));
    name(r.EMG_Kind, EncryptionType);
    name(r.ex_emg_kind, EncryptionType);
    name(r.Name, T(10008, "Channel Name"));
    name(r.R2ToneDecGroup, T(20120, "2-Tone Decode"));
    name(r.link_measure, T(20049, "Ranging"));
    // Despite its name this field is the roaming exclusion. The APRS setting with nearly the same
    // name is DigiAprsUpDate1, a few lines below, and mixing up the two gives a wrong caption
    // without any compiler error.
    name(r.DigiAprsUpDate, T(20133, "Exclude from Roaming"));
    name(r.mul_emg, T(20139, "Multiple Key"));
    name(r.random_emg, T(20140, "Random Key"));
    name(r.DataAckDis, T(19902, "Disable Data ACK"));
    name(r.AprsUpDateKind, T(20135, "APRS Report Type"));
    name(r.AnaAprsUpDate, T(20136, "Analog APRS PTT Mode"));
    name(r.DigiAprsUpDate1, T(20137, "Digital APRS PTT Mode"));
    name(r.aprs_rec, T(19901, "APRS Receive"));
    name(r.AnaAprsMute, T(19903, "Mute Analog APRS"));
}

void captions(const PCData& r, const CaptionFinder& name)
{
    name(r.Code, field::RadioId);
    name(r.CC, ColourCode); // which no window shows
    name(r.Name, T(10103, "Name"));
}

void captions(const ContactData& r, const CaptionFinder& name)
{
    name(r.Call_Type, T(10508, "Call Type"));
    name(r.Code, field::ContactId);
    name(r.MyFriend, T(10509, "Call Alert"));
    forEachContactText(r, [&](const auto& text, TextId caption) { name(text, caption); });
}

void captions(const ZoneData& r, const CaptionFinder& name)
{
    name(r.CHs, Channels);
    // Member is the one caption for list entries, shared with scan lists and receive group lists,
    // while the count above has a caption particular to zones.
    name(r.CH_Index, field::Member);
    name(r.CurWorkCH, T(10205, "A Channel"));
    name(r.CurWorkCH_Sub, T(10206, "B Channel"));
    name(r.ZoneName, T(10203, "Zone Name"));
}

void captions(const ScanData& r, const CaptionFinder& name)
{
    name(r.Name, T(10301, "Scan List Name"));
    // Of the scan settings, the two priority channels have captions here; the look-back, dropout
    // and dwell times are not passed to the finder.
    name(r.ScanSet.Scn_PriorityCH1, T(10304, "Priority Channel 1"));
    name(r.ScanSet.Scn_PriorityCH2, T(10305, "Priority Channel 2"));
    name(r.CHs, T(10302, "Channels"));
    // Each member with the zone that it was taken from.
    name(r.Zone_Index, field::Member);
    name(r.CH_Index, field::Member);
}

void captions(const CBData& r, const CaptionFinder& name)
{
    // Num is the length of the call code in CallID and not a number of entries, so it has a
    // caption apart from the code.
    name(r.Num, T(99041, "Call Code Length"));
    name(r.CallID, CallCode);
    name(r.CBName, T(10402, "Name"));
}

void captions(const PreSMSData& r, const CaptionFinder& name)
{
    name(r.Context, T(11204, "Text"));
    // Which no window shows: a read from the radio gives them.
    name(r.SendType, T(20912, "Send Type"));
    name(r.Number, T(20913, "Number"));
}

void captions(const FMData& r, const CaptionFinder& name)
{
    name(r.Scan, T(11302, "Scan"));
    name(r.RxFre, field::FmFrequency);
}

void captions(const GCallData& r, const CaptionFinder& name)
{
    name(r.G_Name, T(11501, "Group List Name"));
    name(r.G_Count, T(11502, "Members"));
    name(r.ContactID, field::Member);
}

void captions(const EMGCodeData& r, const CaptionFinder& name)
{
    name(r.Code_N, T(11601, "Basic Code"));
    name(r.Code_E, T(11602, "Enhanced Code"));
}

void captions(const Tone2DecodeData& r, const CaptionFinder& name)
{
    const CaptionFinder decode = name.in(T(60044, "Decode", TextId::Option));
    decode(r.FirstTone, FirstTone);
    decode(r.SecondTone, SecondTone);
    decode(r.ToneShow, ToneName);
}

void captions(const DTMFDecodeData& r, const CaptionFinder& name)
{
    const CaptionFinder ids = name.in(T(1601, "DTMF ID List"));
    ids(r.ID, DtmfId);
    ids(r.UncodeAck, AnswerType);
    ids(r.Name, T(30713, "Name"));
}

void captions(const Tone5DecodeData& r, const CaptionFinder& name)
{
    // The group keeps these IDs apart from UncodeTones of Tone5Data, which has the same field name
    // and the same caption.
    const CaptionFinder ids = name.in(T(30802, "Own IDs (Decode)"));
    ids(r.UncodeTones, FiveToneId);
    ids(r.UncodeToneSet, T(30822, "Standard"));
    ids(r.UncodeToneLong, T(30824, "Tone Length (ms)"));
    ids(r.UncodeAck, T(30823, "Decode Response"));
    ids(r.ToneShow, T(30825, "Name"));
}

void captions(const WanderCHData& r, const CaptionFinder& name)
{
    name(r.RX_Freq, T(11901, "RX Frequency"));
    // Here the transmit frequency is stored outright, unlike a channel's direction and offset.
    name(r.TX_Freq, T(11902, "TX Frequency"));
    name(r.WCName, T(11905, "Name"));
}

void captions(const RomaZoneData& r, const CaptionFinder& name)
{
    name(r.Name, T(10601, "Name"));
    // The count and the entries share a caption, whereas zones and group lists name their count
    // separately.
    name(r.RomaCH_Count, RoamingChannels);
    name(r.RomaCH_Index, RoamingChannels);
}

void captions(const AESKeyData& r, const CaptionFinder& name)
{
    // The key text alone is named; id and num of the record have no caption here. ARC4 keys use
    // the same caption.
    name(r.aeskey, field::Key);
}

void captions(const ZoneBarsData& r, const CaptionFinder& name)
{
    // Each part of the position has its own caption, where the APRS positions gather degrees and
    // minutes under one. LatiMinMark counts hundredths of a minute, so 30, 15 and 50 mean 30
    // degrees and 15.50 minutes.
    name(r.LatiDegree, T(10803, "Latitude °"));
    name(r.LatiMinInt, T(10804, "Lat. Minutes"));
    name(r.LatiMinMark, T(10805, "Lat. 1/100 Min"));
    name(r.LatiKind, T(10806, "N/S"));
    name(r.LongtiDegree, T(10807, "Longitude °"));
    name(r.LongtiMinInt, T(10808, "Long. Minutes"));
    name(r.LongtiMinMark, T(10809, "Long. 1/100 Min"));
    name(r.LongtiKind, T(10810, "E/W"));
    name(r.Radius, T(10811, "Radius"));
}

void captions(const ARC4KeyData& r, const CaptionFinder& name)
{
    name(r.arc4key, field::Key);
}

} // namespace radio
