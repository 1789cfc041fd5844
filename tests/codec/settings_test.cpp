/*
 * Checks how the settings of a data set are laid out in the radio's memory, block by block. A test
 * fills fields of the inherited `data`, calls `encode()` to build the image and compares bytes at
 * fixed addresses with hex text, in which `XX*n` repeats a byte n times. It then reads the image
 * with `decode()`, in several tests after `poke()` has put odd values into it, and compares fields
 * again. A change made to `data` after `encode()` therefore reaches the expected values but not
 * the image.
 */
#include "codec_fixture.h"

#include <numeric>

namespace radio::test {
namespace {

using Settings = Codec;

/// The bytes `first` to `last`.
QString upTo(int first, int last)
{
    // The blank in front and the one after each byte let callers join the result with `+` to hex
    // text on either side. An empty range gives a single blank.
    QString bytes = " ";
    while (first <= last)
        bytes += QString::asprintf("%02X ", first++);
    return bytes;
}

// Where a test gives a field its own offset as its value, a field in the wrong place shows at once.

TEST_F(Settings, MainBlock)
{
    OptionData& o = data.Head.OptionData;
    OptionExData& ex = data.OptionExData;
    // The start value is the offset of the first field, and each field after it gets one more:
    // PreWave, 27 places after Beep, holds 0x1B. The arguments must therefore keep the order of
    // the block, and a gap such as 0x34 needs a new call.
    countUp(0x00, o.Beep, o.DSP, o.KeyLock, o.AutoPowerOff, o.TOT, o.Language, o.StartDspSet, o.Password,
            o.Step, o.SQL1, o.SQL2, o.PowerSave, o.VOX, o.VOX_Delay, o.ScanType, o.MicLevel, o.PF[0], o.PF[1],
            o.PF[2], o.PF[3], o.PF[4], o.RMV1, o.RMV2, o.STE_Type, o.STE_Freq, o.GroupTalkHold,
            o.PersonTalkHold, o.PreWave, o.Preamble, o.Work_FMCH, o.FM_VFO, o.Work_Zone1, o.Work_Zone2,
            o.FM_En, o.Record_En, data.Head.DTMFData.Speed, o.FailAlarm, o.MonType, o.Lightness,
            o.AutoBKLightTime, o.Gps, o.MsgRing, o.FreqDis, o.FmMon, o.MainState, o.SubMode, o.TBST,
            o.CallRing, o.TmZone, o.TalkTips, o.OverVoice, o.VoxHeadset);
    countUp(0x35, o.Voice_Note, o.SqOnVoice, o.IdleWait, o.MissCallFilter, o.Boot_Sound, o.TalkOverPoint,
            o.MaxVol, o.DigiStunKillEn);
    countUp(0x3E, o.RemoteMoniEn, o.GpsReplyEn, o.ContactOutSetEn, o.PF[5], o.PF[6], o.PF[7], o.PF[8],
            o.PF[9], o.PfLongTime, o.VolNoteEn, o.AutoRepeater, o.DigiMoni, o.DigiMoniCc, o.DigiMoniId,
            o.DigiMoniSlot, o.LastCallDis);
    countUp(0x4F, o.ManDownWait, o.AnaHoldTime, o.DateDisKind, o.EarMaxVol, o.GpsTextUsed);
    o.EnSoundEffect = 0x57;
    // Frequencies go out as counts of 10 Hz, low byte first: 440.1 MHz is 44010000, or 0x029F8A10,
    // written 10 8A 9F 02.
    o.VfoScanFreq = {440.1f, 480, 128.01f, 174};
    // These are written one lower, 250 as F9 and 0 as FF. PriZoneA and PriZoneB are lowered too,
    // 0x6F to 6E and 0x70 to 6F.
    o.UhfAutoRep = 250;
    o.VhfAutoRep = 0;
    countUp(0x6E, o.CurTalkPathHold, o.PriZoneA, o.PriZoneB, o.MsgOacsuSet);
    // The block has five frequencies and then five times for S, then the same for E and O. Times
    // are kept in tens, so 155 goes out as 15 and reads back as 150.
    data.OptToneTipData = {};
    data.OptToneTipData.S[0] = {1000, 155};
    data.OptToneTipData.E[1] = {1, 20};
    data.OptToneTipData.O[4] = {65535, 30};
    countUp(0xAE, o.RecordDelay, o.CallModeDisKind, o.CallSignRedDis, o.SimpRepter, o.MeasurePeriod,
            o.SimpRepterVoiceEn, o.MenuDisWorkContact, o.KeyVoiceSet, o.Opt_KeyLock, o.SimpRepterSlot,
            o.TxLastCallDis, o.SmsFormat, o.DisUnitSet);
    data.AutoRepFreq = {440.1, 0, 0, 136};
    countUp(0xCC, o.AutoRepeaterB, ex.BookOwnId, ex.StartChUse, ex.StartZone1, ex.StartZone2,
            ex.StartCurChan1, ex.StartCurChan2, ex.LastHeardChanSet, ex.RxDimWait, ex.DisplayMode,
            ex.DialGroupHold, ex.DialPrivateHold);
    // Replaces the counted value: 251 goes out as FF, while the 0xD1 in StartCurChan1 goes out one
    // lower, as D0.
    ex.StartCurChan2 = 251;
    encode();
    // Some bytes break the run. PreWave is written two higher, as 1D. MsgRing and CallRing hold
    // 0x29 and 0x2F but go out as 01, and further down 0xCD gives 01 and 0xCE gives 00, as keeping
    // the low bit would.
    expectBytes(0x2500000, upTo(0x00, 0x1A) + "1D" + upTo(0x1C, 0x28) + "01" + upTo(0x2A, 0x2E) + "01" +
                               upTo(0x30, 0x33) + "00" + upTo(0x35, 0x3C) + "00" + upTo(0x3E, 0x4D) + "00" +
                               upTo(0x4F, 0x53) + "000000 57");
    expectBytes(0x2500058, "108A9F02 006CDC02 E853C300 C0800901 F9 FF 00*4 6E 6E 6F 71");
    expectBytes(0x2500072, "E803 00*8 0F00 00*8  0000 0100 00*6 0000 0200 00*6  00*8 FFFF 00*8 0300");
    expectBytes(0x25000AE,
                upTo(0xAE, 0xBA) + "00 108A9F02 00*8 0085CF00 CC 01 00 CF D0 D0 FF 01 D4 D5 D6 D7 00*8");

    const DataSet read = decode();
    EXPECT_EQ(read.Head.OptionData.PreWave, 0x1B);
    EXPECT_EQ(read.Head.OptionData.VfoScanFreq, o.VfoScanFreq);
    EXPECT_EQ(read.Head.DTMFData.Speed, 0x23);
    EXPECT_EQ(read.OptToneTipData.S[0], (ToneTipData{1000, 150}));
    EXPECT_EQ(read.AutoRepFreq, data.AutoRepFreq);
}

TEST_F(Settings, ErasedBlocksReadAsTheirWidestValuesOrAsNone)
{
    encode();
    poke(0x2500000, "FF*224");
    // This byte is less than the 2 that a write adds to PreWave, so the read must fall back to 2
    // instead of wrapping below zero.
    poke(0x250001B, "01");
    poke(0x2501000, "FF*256");
    const DataSet read = decode();
    const OptionData& o = read.Head.OptionData;
    const OptionExData& ex = read.OptionExData;
    const APRSData& a = read.APRSData;
    const auto all = [](double expected, const auto&... fields) {
        EXPECT_THAT(std::vector{static_cast<double>(fields)...}, testing::Each(expected));
    };
    all(1, o.MsgRing, o.CallRing, o.Boot_Sound, o.TalkOverPoint, o.DigiStunKillEn, o.RemoteMoniEn,
        o.GpsReplyEn, o.ContactOutSetEn, o.DigiMoniCc, o.DigiMoniId, o.DigiMoniSlot, o.GpsTextUsed,
        o.EnSoundEffect, o.CurTalkPathHold, o.MsgOacsuSet, o.TxLastCallDis, o.DisUnitSet, ex.BookOwnId,
        ex.StartChUse, ex.LastHeardChanSet, a.AprsUpKind, a.AprsRoamSet, a.RecvTypeOther);
    all(3, o.LastCallDis, o.SimpRepterSlot, o.SmsFormat, a.AprsTxPower, a.DigiAprsUpDate, a.DigiAprsSlot[7]);
    all(15, o.MaxVol, o.EarMaxVol, o.KeyVoiceSet, a.AprsBsEnWait);
    // Numbers that are written one lower, such as UhfAutoRep and PriZoneB, turn FF back into 0.
    // Erased frequencies read as 0 too.
    all(0, o.VfoScanFreq[0], read.AutoRepFreq[3], o.UhfAutoRep, o.PriZoneB, ex.StartCurChan1, a.AprsTxFreq,
        a.AprsDcs, a.DigiUpNum, a.DigiUpChan[0], a.DigiUpChanId[7]);
    EXPECT_EQ(o.PreWave, 2);
    EXPECT_EQ(a.AprsAltitude, 65535);
    // Erased prompt-tone times would be longer than a data file keeps; they read as none.
    EXPECT_EQ(read.OptToneTipData.S[0].Time, 0);
    EXPECT_EQ(read.OptToneTipData.O[4].Time, 0);
}

TEST_F(Settings, ExtendedBlockAndTexts)
{
    OptionExData& ex = data.OptionExData;
    countUp(0, ex.SctTxTalkAliasEn, ex.SctRxTalkAliasDis, ex.SctTalkAliasForm, ex.WorkCharDisColour,
            ex.WorkBackPic, ex.CurRoamZone, ex.TimeRoamOn, ex.BsModeCheck, ex.OutRepNote, ex.OutNoteTimes,
            ex.TimeBsCheck, ex.BsCheckTimes, ex.FixRomanStartOp, ex.RoamPerod, ex.RoamEffectWait,
            ex.RoamEffectChanDis, ex.FixTimeMute, ex.DigiEmgKind, ex.ZoneNameColourA, ex.ZoneNameColourB,
            ex.ChanNameColourA, ex.ChanNameColourB, ex.BlueToothOn, ex.MicInBlueTooth, ex.SpkInBlueTooth,
            ex.BhtMicGain, ex.BhtSpkGain, ex.BhtHoldTime, ex.BhtHoldDelay, ex.BhtPttHold, ex.PttSleepTime,
            ex.AnaSqOnVoice, ex.AnaMic, ex.TotPreEn, ex.TxAgcCon, ex.GpsMode, ex.ChanNumDisKind,
            ex.ZoneBarsEn, ex.WxAlarm, ex.FixPosSel, ex.PowerSel, ex.LevelSel);
    // The start texts have 16 bytes each, so two characters leave 14 zeros and fourteen leave two.
    // The letter é takes the single byte E9.
    data.Head.OptionData.Start_Char = u"Né";
    data.Head.OptionData.Start_Char2 = QString(14, u'B');
    data.Head.OptionData.Password_Char = u"12345678";
    data.GpsExampleText = QString(32, u'G');
    encode();
    expectBytes(0x2501400, upTo(0x00, 0x29) + "00*6");
    expectBytes(0x2500600, "4E E9 00*14 42*14 0000 3132333435363738 00*8");
    expectBytes(0x2501280, "47*32 00*16");
    const DataSet read = decode();
    EXPECT_EQ(read.OptionExData, data.OptionExData);
    EXPECT_EQ(read.Head.OptionData, data.Head.OptionData);
    EXPECT_EQ(read.GpsExampleText, data.GpsExampleText);
}

TEST_F(Settings, Aprs)
{
    APRSData& a = data.APRSData = {.AprsUpDate = 1,
                                   .AprsTxFreq = 144.39,
                                   .AprsDcs = 275,
                                   .DestId = 0x1C,
                                   .SourceId = 0x23,
                                   .AprsTxPower = 3,
                                   .AprsPrewave = 0x3C,
                                   .AprsUpKind = 1,
                                   .DigiAprsUpDate = 2,
                                   .DigiUpNum = 8,
                                   .DigiUpChan = {4002, 1},
                                   .AprsRoamSet = 1,
                                   .DigiAprsSlot = {2, 0, 0, 0, 0, 0, 0, 3},
                                   .AprsBsEnWait = 9,
                                   .DigiUpChanId = {0, 0, 0, 0, 0, 0, 0, 310999},
                                   .DigiUpChanAttr = {4, 0, 0, 0, 0, 0, 0, 5},
                                   .FixPoinsion2 = 0x82,
                                   .AprsAltitude = 40000,
                                   .RecvTypeMicE = 1,
                                   .RecvTypeItem = 1,
                                   .RecvTypeWx = 1,
                                   .RecvTypeNmea = 1,
                                   .RecvTypeOther = 1,
                                   .AnaAprsTx = 0xAA,
                                   .AprsVerify = 0xAB};
    countUp(0x05, a.AprsTxDelay, a.AprsTxCdt, a.AprsCtc);
    countUp(0x0A, a.AprsTxSpace, a.AprsFixTime, a.AprsBeep, a.FixPoinsion, a.LatiDegree, a.LatiMinInt,
            a.LatiMinMark, a.LatiKind, a.LongtiDegree, a.LongtiMinInt, a.LongtiMinMark, a.LongtiKind);
    int offset = 0xAC;
    // `std::exchange` hands `iota` the old offset and moves it on by seven, so the eight arrays
    // hold their own offsets, 0xAC to 0xE3, without a gap.
    for (auto* run : {&a.ExLongtiDegree, &a.ExLongtiMinInt, &a.ExLongtiMinMark, &a.ExLongtiKind,
                      &a.ExLatiDegree, &a.ExLatiMinInt, &a.ExLatiMinMark, &a.ExLatiKind})
        std::iota(run->begin(), run->end(), std::exchange(offset, offset + 7));
    a.DestAdd = u"APR";
    a.SourceAdd = u"N0CALL";
    a.GateAdd = QString(20, u'W');
    a.GateAddEx = QString(36, u'X');
    a.GpsTable = u"/";
    a.GpsIcon = u" ";
    a.AprsTxText = QString(60, u'T');
    a.RecvFilter[31] = {.ReceiveAllow = 1, .SSID = 9};
    a.RecvFilter[31].CallSign = u"K1";
    encode();
    // Unlike in the main block, the frequency is written in decimal digits: 144.39 MHz is 14 43 90
    // 00. AprsDcs 275 is 0x0113, low byte first, and call signs are padded with blanks to six
    // bytes.
    expectBytes(0x2501000, "01 14439000 05 06 07 1301" + upTo(0x0A, 0x15) +
                               "415052202020 1C 4E3043414C4C 23 57*20 00 2F 20");
    // DigiUpNum 8 goes out as 7 and channel 4002 as 4001, or A1 0F. A channel of 0 becomes 4002,
    // or A2 0F, since 0000 already stands for channel 1. The flags MicE, Item, Wx and Nmea
    // together make the byte 6A; RecvTypeOther is in the next one.
    expectBytes(
        0x250103B,
        "03 3C 01 02 07 A10F 0000 A20F*6 00*28 00310999 04 00*6 05 01 02 00*6 03 09 82 58*35 409C 6A 01" +
            upTo(0xAA, 0xE3) + "00*28");
    expectBytes(0x2501200, "54*60 00*4");
    expectBytes(0x25018F8, "01 4B31 00*4 09");

    // The image has kept 35 of the 36 characters. Reading into cleared APRS settings shows that
    // the values come from the image and not from the set passed in.
    a.GateAddEx = QString(35, u'X');
    DataSet blank = newDataSet();
    blank.APRSData = {};
    EXPECT_EQ(decode(blank).APRSData, a);
}

TEST_F(Settings, FiveTone)
{
    Tone5Data& t = data.Head.Tone5Data;
    countUp(0, t.Reserved0, t.UncodeAck, t.UncodeToneSet, t.UncodeToneCount, t.UncodeToneLong);
    countUp(11, t.EncodeDelay, t.EndTM, t.LockOutTM, t.UncodeResetTime, t.FirstDelay, t.Beep, t.ANI_InterChar,
            t.StopTimeCode, t.StopTime, t.DecodeTime, t.FirstDelayAfterStop);
    t.UncodeTones = u"98";
    t.DefineTS[15] = 0x1234;
    // A ToneLong of 20 goes out as 70, or 46, while 100 is kept. ToneCount decides how many tones
    // are written: "12" with a count of 4 becomes 12 EE, and "123456" with a count of 5 becomes 12
    // 34 5E.
    t.InfoStart = {.ToneSet = 2, .ToneCount = 4, .ToneLong = 20};
    t.InfoStart.Tones = u"12";
    t.InfoEnd = {.ToneCount = 40, .ToneLong = 100};
    t.InfoEnd.Tones = QString(40, u'A');
    t.Info[99] = {.Valid = 1, .ToneSet = 3, .ToneCount = 5, .ToneLong = 30};
    t.Info[99].Tones = u"123456";
    t.Info[99].ToneShow = u"ABCDEFGH";
    t.InfoCode[14] = {};
    t.InfoCode[15] = {.CodeType = 3, .UncodeAck = 1, .ToneCount = 3};
    t.InfoCode[15].Tones = u"1B";
    t.InfoCode[15].ToneShow = u"KILL";
    Tone5DecodeData& own =
        data.Tone5_Decodes.edit(249) = {.Valid = 1, .UncodeToneSet = 8, .UncodeToneLong = 9, .UncodeAck = 10};
    own.UncodeTones = u"12345";
    own.ToneShow = QString(16, u'N');
    encode();
    expectBytes(0x24C101E, "3412 00 01 02 03 04 0908000000 00" + upTo(11, 21) + "00*10");
    expectBytes(0x24C1040, "00 02 04 46 12EE 00*26  00 00 28 64 AA*20 00*8");
    expectBytes(0x24C0C60, "00 03 05 1E 12345E 00*17 41424344454647 00");
    // Used entries are marked in a bit map: entry 99 is bit 3 of byte 12, hence 08. In the same
    // way decode entry 249 is bit 1 of byte 31, hence 02 at 0x24C264F.
    expectBytes(0x24C0C8C, "08");
    expectBytes(0x24C0EC0, "00*32 03 01 03 010B0E 00*10 4B494C4C202020 00*9");
    expectBytes(0x24C6F20, "01020304050000 05 08 09 0A 4E*16 00*5");
    expectBytes(0x24C264F, "02");

    // Counts beyond the field are held to its size: 41 tones read as 40, 14 as 13 and 9 as 7. A
    // tone of 0A in the decode entry reads as 0, which gives 1234507, and an erased InfoCode entry
    // reads as an empty one.
    poke(0x24C1062, "29");
    poke(0x24C0D00, "FF*32 00 00 0E 01*29");
    poke(0x24C6F25, "0A 07 09");
    const DataSet read = decode();
    const Tone5Data& r = read.Head.Tone5Data;
    EXPECT_EQ((QStringList{r.UncodeTones.text(), r.InfoStart.Tones.text(), r.Info[99].Tones.text(),
                           r.Info[99].ToneShow.text(), r.InfoCode[15].Tones.text(),
                           r.InfoCode[15].ToneShow.text(), read.Tone5_Decodes[249].UncodeTones.text()}),
              (QStringList{"980", "12EE", "12345", "ABCDEFG", "1BE", "KILL", "1234507"}));
    EXPECT_EQ(r.InfoEnd.ToneCount, 40);
    EXPECT_EQ(r.InfoCode[0], Tone5InfoCodeData{});
    EXPECT_EQ(r.InfoCode[1].ToneCount, 13);
}

TEST_F(Settings, TwoTone)
{
    Tone2Data& t = data.Head.Tone2Data;
    countUp(9, t.Tone1, t.Tone2, t.LongTone, t.Interval, t.ResetTime, t.Beep, t.DecodeType);
    t.Decode_ACK = 1;
    t.Inf[22].FirstTone = 500;
    t.Inf[23] = {.ID = 24, .Valid = 1, .FirstTone = 288.5, .SecondTone = 6553.5};
    t.Inf[23].ToneShow = u"ABCDEFGH";
    // Tones are stored in tenths: 288.5 becomes 2885, or 45 0B, and 0.25 becomes 2.5, which rounds
    // to the even 2.
    Tone2DecodeData& entry =
        data.Tone2_Decodes.edit(15) = {.ID = 15, .Valid = 1, .FirstTone = 0.25, .Decode_ACK = 2};
    entry.ToneShow = QString(16, u'N');
    encode();
    expectBytes(0x24C1270, "450B FFFF 00*4 4142434445464748");
    expectBytes(0x24C1282, "80 00*13 00*9" + upTo(9, 15));
    expectBytes(0x24C25E0, "0200 0000 02 4E*16 00*11");
    expectBytes(0x24C2601, "80");

    // Although `data` itself is passed in, entry 22, which is not Valid, must come back with
    // nothing but its ID, and Decode_ACK as 0.
    const Tone2Data read = decode(data).Head.Tone2Data;
    EXPECT_EQ(read.Inf[23], t.Inf[23]);
    EXPECT_EQ(read.Inf[22], Tone2InfData{.ID = 23});
    EXPECT_EQ(read.Decode_ACK, 0);
}

TEST_F(Settings, Dtmf)
{
    DTMFData& d = data.Head.DTMFData;
    // Length must match the keys, because whole entries are compared after the read. The image
    // holds no length: FF fills the places after the last key, and a code of 16 keys has none.
    const auto set = [](DTMFEncInfoData& code, QStringView keys) {
        code.Code = keys;
        code.Length = keys.size();
    };
    countUp(0, d.InterCode, d.GroupCode, d.UncodeAck, d.TM, d.EncodeDelay, d.DECTM);
    countUp(9, d.Beep, d.ENDTM, d.LOCKOUTTM, d.PTTID, d.D_Code);
    d.ID = u"12";
    set(d.EncStart, u"12E4");
    set(d.EncEnd, u"");
    set(d.Kill, u"A");
    set(d.Stun, u"B");
    set(d.EncInfo[15], u"0123456789ABCDEF");
    DTMFDecodeData& entry = data.DTMF_Decodes.edit(249) = {.Valid = 1, .UncodeAck = 2};
    entry.ID = u"987";
    entry.Name = u"N";
    encode();
    // InterCode 0 and GroupCode 1 do not go out as themselves but as 0E and FF. The ID "12" is
    // padded with a 0 to three digits.
    expectBytes(0x24C1080, "0E FF 02 03 04 05 010200 090A0B0C0D 0000 01020E04 FF*28 0A FF*15 0B FF*15");
    expectBytes(0x25005F0, upTo(0, 15));
    expectBytes(0x24C4F20, "090807 02 4E 00*27");
    expectBytes(0x24C262F, "02");
    EXPECT_EQ(decode().Head.DTMFData.ID.text(), "120");

    // An ack of 03 and a delay of FB read as 0. One digit of 0A makes this whole ID 000, whereas
    // in the decode entry it changes its own digit alone, so 987 reads as 907.
    poke(0x24C1080, "0A 0F 03 00 FB 00 01 0A 01");
    poke(0x24C4F21, "0A");
    const DataSet read = decode();
    const DTMFData& r = read.Head.DTMFData;
    EXPECT_THAT((std::array{r.InterCode, r.GroupCode, r.UncodeAck, r.EncodeDelay}),
                testing::ElementsAre(10, 15, 0, 0));
    EXPECT_EQ(r.ID.text(), "000");
    EXPECT_EQ(r.EncStart, d.EncStart);
    EXPECT_EQ(r.EncInfo, d.EncInfo);
    EXPECT_EQ(read.DTMF_Decodes[249].ID.text(), "907");
}

TEST_F(Settings, OneKey)
{
    OneKeyData& k = data.Head.OneKeyData;
    // The second numbers go out one lower, 24 as 17 and 100 as 63 in hex. The 17 of kind 1 and the
    // 5 of kind 0 are written too, but read back as 0.
    k.Q_Call = {{{2, 24}, {1, 17}, {0, 5}, {3, 100}}};
    k.S_Content[29].Content = u"Unused";
    // Both entries get their bit, hence C0, but entry 30 has no text and so reads as not valid.
    // Entry 31 loses its last character to the closing zero.
    k.S_Content[30].Valid = k.S_Content[31].Valid = 1;
    k.S_Content[30].Content = u"";
    k.S_Content[31].Content = QString(32, u'S');
    k.OneKeys[16] = {.CallKind = HotKeyMessage, .Content_ID = 50};
    k.OneKeys[17] = {.Kind = 1,
                     .MenuType = 4,
                     .CallAttr = 2,
                     .CallList = 10000,
                     .CallKind = HotKeyStateText,
                     .Content_ID = 32};
    encode();
    expectBytes(0x25C0000, "0217 0110 0004 0363");
    expectBytes(0x25C04A0, "00*64 53*31 00");
    expectBytes(0x25C0B03, "C0");
    // A zero CallAttr or CallList goes out as FF, as does the Content_ID of 50, which then reads
    // as 0. Key 17 writes 2, 10000 and 32 one lower: 01, 0F 27 and 1F.
    expectBytes(0x25C0800, "00 00 FF 03 FFFFFFFF FF 00*39  01 04 01 05 0F270000 1F 00*39");

    const OneKeyData read = decode(data).Head.OneKeyData;
    EXPECT_EQ(read.Q_Call, (std::array<QCallData, 4>{{{2, 24}, {1, 0}, {0, 0}, {3, 100}}}));
    EXPECT_TRUE(read.S_Content[29].Content.isEmpty());
    EXPECT_EQ(read.S_Content[30].Valid, 0);
    EXPECT_EQ(read.S_Content[31].Content.text(), QString(31, u'S'));
    EXPECT_EQ(read.OneKeys[16].Content_ID, 0);
    EXPECT_EQ(read.OneKeys[17], k.OneKeys[17]);
}

TEST_F(Settings, Alarm)
{
    AlertData& a = data.Head.AlertData = {
        .AnaChan = 300, .DigiChan = 3999, .AlarmContact = {.Call_Type = 1, .Code = 16777215, .Ring = 2}};
    // The counts skip offsets 6, 7, 14 and 15, where the two channels stand, low byte first and
    // not lowered: 300 is 2C 01.
    countUp(0, a.AnaKind, a.ToneType, a.Tone_ID, a.Time, a.Tx_Time, a.Rx_Time);
    countUp(8, a.Set, a.Cycle, a.DigiKind, a.Digi_Time, a.Digi_Tx_Time, a.Digi_Rx_Time);
    countUp(16, a.Digi_Set, a.Digi_Cycle, a.AloneTime, a.AloneProTime, a.AloneAck, a.DigiAlarmRevEn);
    a.AlarmContact.Name = u"N";
    a.AlarmContact.City = u"C";
    // Taken before KillSms is set, so the comparison fails if the read keeps that text. The 32
    // poked over a Ring of 2 must still read as 2.
    const AlertData carried = a;
    a.KillSms = u"Not carried";
    encode();
    expectBytes(0x24C1400, upTo(0, 5) + "2C01" + upTo(8, 13) + "9F0F" + upTo(16, 21) + "00*10");
    expectBytes(0x24C1440, "01 4E 00*17 43 00*15 16777215 02 00*8");
    poke(0x24C1467, "32");
    EXPECT_EQ(decode(data).Head.AlertData, carried);
}

} // namespace
} // namespace radio::test
