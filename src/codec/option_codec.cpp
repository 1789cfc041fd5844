/*
 * Carries the optional settings between the data set and the image: the main and extended blocks,
 * the power-on texts and password, and the GPS template text. settings() states the layout once
 * for both directions: given an Encoder it writes, given a Decoder it reads. The main block holds
 * bytes of several structures, so mainBlock takes the whole data set. The two public functions
 * also run the APRS and roaming codecs, after the settings themselves.
 */
#include "codec/record_codecs.h"

#include <charconv>

namespace radio::codec {
namespace {

/// A limit in units of 10 Hz. A float is taken as the shortest decimal that gives it back: scaled in either
/// precision, the float 128.01 would come out 10 Hz too low.
std::int64_t unitsOf(double mhz)
{
    return rounded(mhz * UnitsPerMHz);
}

std::int64_t unitsOf(float mhz)
{
    // 32 characters hold the shortest form of any float.
    std::array<char, 32> text{};
    const std::to_chars_result written = std::to_chars(text.begin(), text.end(), mhz);
    double shortest = 0;
    if (written.ec != std::errc() || std::from_chars(text.begin(), written.ptr, shortest).ec != std::errc())
        return rounded(mhz * static_cast<float>(UnitsPerMHz));
    // For the float 128.01 the text is "128.01", which the double overload turns into 12,801,000
    // units.
    return unitsOf(shortest);
}

/// Four limits in MHz, each read as the nearest value of its field. A float cannot hold every 10 Hz from
/// 128 MHz on, so a limit read into one may be sent back 10 Hz apart, and further from 256 MHz on.
void frequencyLimits(auto& slot, int offset, auto& limits)
{
    using Limit = std::remove_cvref_t<decltype(limits[0])>;
    // 67,108,864 units, or 671.08864 MHz: a stored limit from there on, erased flash (FFFFFFFFh)
    // included, reads as 0.
    constexpr std::int64_t FirstUnset = 0x04000000;
    for (auto& limit : limits) {
        // Limit follows the element type of the array, so a float limit takes the way through its
        // decimal text and a double is scaled directly.
        slot.coded(
            offset, 4, limit, [](Limit mhz) { return unitsOf(mhz); },
            [](std::int64_t stored) {
                return static_cast<Limit>(stored < FirstUnset ? static_cast<double>(stored) / UnitsPerMHz
                                                              : 0);
            });
        // Four limits take 16 bytes: from 0x58 they end at 0x67, right before UhfAutoRep.
        offset += 4;
    }
}

/// Five frequencies, then five times. An erased time (FFFFh) reads as 0 ms. One above 65,535 ms is more than
/// a data file keeps; the save limits it.
void toneTips(auto& slot, int offset, auto& tones)
{
    constexpr int MillisecondsPerUnit = 10;
    // Hides the one-byte Erased of the namespace, since a time takes two bytes.
    constexpr std::int64_t Erased = 0xFFFF;
    for (auto& tone : tones) {
        slot.word(offset, tone.Freq);
        slot.coded(
            offset + 10, 2, tone.Time,
            [](std::int32_t time) {
                // Tested before the division, which would turn -1 to -9 into 0 and let them pass.
                require(time >= 0);
                // Whole units only: 255 ms is stored as 25 and comes back as 250 ms.
                return time / MillisecondsPerUnit;
            },
            [](std::int64_t stored) { return stored == Erased ? 0 : stored * MillisecondsPerUnit; });
        // The frequencies lie at 0, 2, 4, 6 and 8 and the times ten bytes behind, at 10 to 18, so
        // a set takes 20 bytes.
        offset += 2;
    }
}

// Stored two higher: 3 goes out as 5 and comes back as 3. The bytes 0 and 1, which no value from 0
// up produces, read as 2.
void preWave(auto& slot, int offset, auto& field)
{
    constexpr int Bias = 2;
    slot.coded(
        offset, 1, field, [](int value) { return value + Bias; },
        [](std::int64_t stored) { return stored < Bias ? Bias : stored - Bias; });
}

/// The bytes of the main block that belong to OptionData.
constexpr auto optionDataInMainBlock = [](auto& slot, auto& o) {
    slot.bytes(0x00, o.Beep, o.DSP, o.KeyLock, o.AutoPowerOff, o.TOT, o.Language, o.StartDspSet, o.Password);
    slot.bytes(0x08, o.Step, o.SQL1, o.SQL2, o.PowerSave, o.VOX, o.VOX_Delay, o.ScanType, o.MicLevel);
    // The first five elements of PF go here and the last five to 0x41, so the order of the array
    // decides which byte an element gets.
    slot.run(0x10, std::span(o.PF).first(5));
    slot.bytes(0x15, o.RMV1, o.RMV2, o.STE_Type, o.STE_Freq, o.GroupTalkHold, o.PersonTalkHold);
    preWave(slot, 0x1B, o.PreWave);
    slot.bytes(0x1C, o.Preamble, o.Work_FMCH, o.FM_VFO, o.Work_Zone1, o.Work_Zone2, o.FM_En, o.Record_En);
    slot.bytes(0x24, o.FailAlarm, o.MonType, o.Lightness, o.AutoBKLightTime, o.Gps);
    // masked drops the higher bits on a write too, where lowBits writes the whole byte and drops
    // them only on a read.
    slot.masked(0x29, 1, o.MsgRing);
    slot.bytes(0x2A, o.FreqDis, o.FmMon, o.MainState, o.SubMode, o.TBST);
    slot.masked(0x2F, 1, o.CallRing);
    slot.bytes(0x30, o.TmZone, o.TalkTips, o.OverVoice, o.VoxHeadset);
    slot.bytes(0x35, o.Voice_Note, o.SqOnVoice, o.IdleWait, o.MissCallFilter);
    slot.lowBits(0x39, 1, o.Boot_Sound, o.TalkOverPoint);
    slot.lowBits(0x3B, 4, o.MaxVol);
    slot.lowBits(0x3C, 1, o.DigiStunKillEn);
    slot.lowBits(0x3E, 1, o.RemoteMoniEn, o.GpsReplyEn, o.ContactOutSetEn);
    slot.run(0x41, std::span(o.PF).last(5));
    slot.bytes(0x46, o.PfLongTime, o.VolNoteEn, o.AutoRepeater, o.DigiMoni);
    slot.lowBits(0x4A, 1, o.DigiMoniCc, o.DigiMoniId, o.DigiMoniSlot);
    slot.lowBits(0x4D, 2, o.LastCallDis);
    slot.bytes(0x4F, o.ManDownWait, o.AnaHoldTime, o.DateDisKind);
    slot.lowBits(0x52, 4, o.EarMaxVol);
    slot.lowBits(0x53, 1, o.GpsTextUsed);
    slot.lowBits(0x57, 1, o.EnSoundEffect);
    frequencyLimits(slot, 0x58, o.VfoScanFreq);
    slot.index(0x68, {.lastIndex = 249}, o.UhfAutoRep);
    slot.index(0x69, {.lastIndex = 249}, o.VhfAutoRep);
    slot.lowBits(0x6E, 1, o.CurTalkPathHold);
    slot.index(0x6F, {.lastIndex = 249}, o.PriZoneA);
    slot.index(0x70, {.lastIndex = 249}, o.PriZoneB);
    slot.lowBits(0x71, 1, o.MsgOacsuSet);
    slot.bytes(0xAE, o.RecordDelay, o.CallModeDisKind, o.CallSignRedDis, o.SimpRepter, o.MeasurePeriod,
               o.SimpRepterVoiceEn, o.MenuDisWorkContact);
    slot.lowBits(0xB5, 4, o.KeyVoiceSet);
    slot.byte(0xB6, o.Opt_KeyLock);
    slot.lowBits(0xB7, 2, o.SimpRepterSlot);
    slot.lowBits(0xB8, 1, o.TxLastCallDis);
    slot.lowBits(0xB9, 2, o.SmsFormat);
    slot.lowBits(0xBA, 1, o.DisUnitSet);
    slot.byte(0xCC, o.AutoRepeaterB);
};

constexpr auto mainBlock = [](auto& slot, auto& data) {
    optionDataInMainBlock(slot, data.Head.OptionData);
    // Byte 0x23 is the gap that the run from 0x1C to 0x22 leaves in OptionData's part.
    slot.byte(0x23, data.Head.DTMFData.Speed);
    toneTips(slot, 0x72, data.OptToneTipData.S);
    toneTips(slot, 0x86, data.OptToneTipData.E);
    toneTips(slot, 0x9A, data.OptToneTipData.O);
    frequencyLimits(slot, 0xBC, data.AutoRepFreq);

    auto& ex = data.OptionExData;
    slot.masked(0xCD, 1, ex.BookOwnId);
    slot.masked(0xCE, 1, ex.StartChUse);
    slot.bytes(0xCF, ex.StartZone1, ex.StartZone2);
    // Here the highest number written is 250 as well; PriZoneA and PriZoneB set a limit of their
    // own only for the read.
    slot.index(0xD1, {.lastNumber = 250, .lastIndex = 249}, ex.StartCurChan1);
    slot.index(0xD2, {.lastNumber = 250, .lastIndex = 249}, ex.StartCurChan2);
    slot.masked(0xD3, 1, ex.LastHeardChanSet);
    slot.bytes(0xD4, ex.RxDimWait, ex.DisplayMode, ex.DialGroupHold, ex.DialPrivateHold);
};

constexpr auto extendedBlock = [](auto& slot, auto& ex) {
    // The groups cover 0x00 to 0x29 without a gap: the eleven fields from 0x05 end at 0x0F. A
    // field added inside a group would push its last one onto the next group's first byte.
    slot.bytes(0x00, ex.SctTxTalkAliasEn, ex.SctRxTalkAliasDis, ex.SctTalkAliasForm);
    slot.bytes(0x03, ex.WorkCharDisColour, ex.WorkBackPic);
    slot.bytes(0x05, ex.CurRoamZone, ex.TimeRoamOn, ex.BsModeCheck, ex.OutRepNote, ex.OutNoteTimes,
               ex.TimeBsCheck, ex.BsCheckTimes, ex.FixRomanStartOp, ex.RoamPerod, ex.RoamEffectWait,
               ex.RoamEffectChanDis);
    slot.bytes(0x10, ex.FixTimeMute, ex.DigiEmgKind);
    slot.bytes(0x12, ex.ZoneNameColourA, ex.ZoneNameColourB, ex.ChanNameColourA, ex.ChanNameColourB);
    slot.bytes(0x16, ex.BlueToothOn, ex.MicInBlueTooth, ex.SpkInBlueTooth, ex.BhtMicGain, ex.BhtSpkGain,
               ex.BhtHoldTime, ex.BhtHoldDelay, ex.BhtPttHold, ex.PttSleepTime);
    slot.bytes(0x1F, ex.AnaSqOnVoice, ex.AnaMic, ex.TotPreEn, ex.TxAgcCon, ex.GpsMode, ex.ChanNumDisKind,
               ex.ZoneBarsEn, ex.WxAlarm);
    slot.bytes(0x27, ex.FixPosSel, ex.PowerSel, ex.LevelSel);
};

void settings(auto& io, auto& data)
{
    auto& option = data.Head.OptionData;
    io.record(memory::OptionSettings, data, mainBlock);
    io.record(memory::ExtendedSettings, data.OptionExData, extendedBlock);
    io.record(memory::PowerOnTexts, option, [](auto& slot, auto& o) {
        // Each text has 14 bytes and the second starts at 16; a longer text is cut on a write, and
        // the bytes between stay 00h.
        slot.ansiText(0x00, 14, o.Start_Char);
        slot.ansiText(0x10, 14, o.Start_Char2);
    });
    io.record(memory::PowerOnPassword, option,
              [](auto& slot, auto& o) { slot.verbatimText(0, 8, o.Password_Char); });
    io.record(memory::GpsTemplateText, data,
              [](auto& slot, auto& d) { slot.verbatimText(0, 32, d.GpsExampleText); });
}

} // namespace

void SetCommDataByOption(Encoder& out, const DataSet& data)
{
    out.section(node::OptionalSettings);
    settings(out, data);
    out.section(node::Aprs);
    encodeAprs(out, data.APRSData);
    encodeRoaming(out, data);
}

void GetOptionFromCommData(Decoder& in, DataSet& data)
{
    try {
        settings(in, data);
    } catch (const BadValue&) {
        // The dump shows the main block, whichever record of settings() failed.
        throw DecodeFailure{"GetOptionFromCommData_Error:---\r\n" + in.dump(memory::OptionSettings)};
    }
    decodeAprs(in, data.APRSData);
    decodeRoaming(in, data);
}

} // namespace radio::codec
