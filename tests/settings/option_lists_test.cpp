/*
 * Drives the options dialog through its choice lists and checks the numbers that end up stored. A
 * table of cases ties a list to its entry count, one entry and a handle on one field; the handles
 * bind to the option sets passed to cases(), so the same table can describe an expected data set
 * or the live one. The fixture first adds channels, zones and frequencies, because the counts and
 * numbers in the table depend on them. A test then adjusts the data, lets edit() open the dialog,
 * run its steps and confirm, and compares the fields afterwards.
 */
#include "forms/values.h"
#include "settings/option_dialog.h"
#include "settings/settings_fixture.h"

#include <bit>

namespace radio {
namespace {

/// A list, how many entries it has, one of them, and what choosing that one puts into which field.
struct Case {
    const char* key;
    // Counts the list as the fixture's data fills it, fixed entries included: PriorityZoneA has 3,
    // "Off" and the two zones.
    int entries;
    // Read only while text is empty; the wording is then looked up at the moment of choosing.
    TextId textId;
    QString text;
    // A handle, not a copy: set() writes through to the option field it was made from, even in a
    // const Case. The option set must therefore outlive the case.
    IntValue field;
    // Need not be the entry's position: AutoRepeaterUHF has 3 entries, yet one of them stores 250.
    int stored;
};

// The text must not be empty, since an empty one makes the test fall back to textId, which is 0
// here.
Case row(const char* key, int entries, const char* text, IntValue field, int stored)
{
    return {key, entries, TextId(0), text, std::move(field), stored};
}

// Leaving text empty is what makes the test look the wording up by its id.
Case row(const char* key, int entries, TextId textId, IntValue field, int stored)
{
    return {key, entries, textId, {}, std::move(field), stored};
}

// The field has to start at something other than 1, or the choice would change nothing and the
// check made before it fails.
Case on(const char* key, IntValue field)
{
    return row(key, 2, "On", std::move(field), 1);
}

/// Every list but the three that enable others.
std::vector<Case> cases(OptionData& o, OptionExData& x)
{
    // The rule for the stored number differs between lists. Zone "Hills" sits in data row 6:
    // MEMZoneA stores the row, 6, while PriorityZoneA stores 7, because 0 there is "Off". Roaming
    // zone "Coast" sits in row 2 but stores 1, its place among the entries. Mute Timing stores one
    // less than the minutes shown, 255 for "256min". A new row needs a stored number that differs
    // from the one the field starts with.
    return {
        row("VFO/MEMA", 2, T(39004, "VFO"), o.RMV1, 1),
        row("VFO/MEMB", 2, T(39004, "VFO"), o.RMV2, 1),
        row("MEMZoneA", 2, "Hills", o.Work_Zone1, 6),
        row("MEMZoneB", 2, "Hills", o.Work_Zone2, 6),
        row("MainChannelSet", 2, "B", o.MainState, 1),
        on("Sub-ChannelMode", o.SubMode),

        row("VOXLevel", 4, "3", o.VOX, 3),
        row("VOXDelay", 26, "3.0 s", o.VOX_Delay, 25),
        row("VOXDetection", 3, T(39035, "Type 3"), o.VoxHeadset, 2),
        on("BT ON/OFF", x.BlueToothOn),
        on("BT +int mic", x.MicInBlueTooth),
        on("BTintspk", x.SpkInBlueTooth),
        row("BT MIC Gain", 5, "5", x.BhtMicGain, 4),
        row("BT SPK Gain", 5, "2", x.BhtSpkGain, 1),
        row("BT Hold Time", 34, "120s", x.BhtHoldTime, 32),
        row("BT RX Dealy", 11, "5.5s", x.BhtHoldDelay, 10),
        on("BT Ptt Hold", x.BhtPttHold),
        row("BT Ptt Sleep Time", 5, "4min", x.PttSleepTime, 4),

        row("STETypeCTCSS", 5, T(39011, "Type 4"), o.STE_Type, 4),
        row("STEWhenNoSignal", 3, T(39013, "Type 2"), o.STE_Freq, 2),
        row("FMVFO/MEM", 2, T(39004, "VFO"), o.FM_VFO, 1),
        row("FMWorkChannel", 2, "100", o.Work_FMCH, 99),
        on("FMMonitor", o.FmMon),
        row("AutoShutdown", 5, T(39017, "Time 4"), o.AutoPowerOff, 4),
        row("PowerSave", 3, T(39030, "Mode 2"), o.PowerSave, 2),

        row("KeyLock", 2, T(39026, "Mode 2"), o.KeyLock, 1),
        row("PF1_S", 58, "Sub PTT", o.PF[0], 9),
        row("PF2_S", 58, "Call", o.PF[1], 6),
        row("PF3_S", 58, "APRS Send", o.PF[2], 57),
        row("P1_S", 56, "Vox", o.PF[3], 7),
        row("P2_S", 56, "Alarm", o.PF[4], 12),
        row("PF1_L", 55, "Call", o.PF[5], 6),
        row("PF2_L", 55, "Hot Key 1", o.PF[6], 20),
        row("PF3_L", 55, T(30079, "Priority Zone"), o.PF[7], 30),
        row("P1_L", 54, T(39200, "VFO Scan"), o.PF[8], 31),
        row("P2_L", 54, "Scan", o.PF[9], 10),
        row("LongKeyTime", 5, "5", o.PfLongTime, 4),
        on("KnobLock", bitOf(o.Opt_KeyLock, 0)),
        on("KeyboardLock", bitOf(o.Opt_KeyLock, 1)),
        on("SideKeyLock", bitOf(o.Opt_KeyLock, 3)),
        on("ForcedLockKey", bitOf(o.Opt_KeyLock, 4)),

        row("TOT", 9, "240 s", o.TOT, 8),
        row("FrequencyStep", 9, "12.5K", o.Step, 4),
        row("SQLLevelA", 6, "5", o.SQL1, 5),
        row("SQLLevelB", 6, "2", o.SQL2, 2),
        row("TBST", 4, T(30092, "Tone 4"), o.TBST, 3),
        row("Select TX Contact", 2, "Off", o.ContactOutSetEn, 0),
        row("Analog Call Hold Time", 31, "30", o.AnaHoldTime, 30),
        on("CallChannelmaintained", o.CurTalkPathHold),
        row("PriorityZoneA", 3, "7", o.PriZoneA, 7),
        row("PriorityZoneB", 3, "1", o.PriZoneB, 1),
        on("Show Last Call on Launch", o.TxLastCallDis),
        on("Address Book is sent with its Own Code", x.BookOwnId),
        row("Mute Timing", 256, "256min", x.FixTimeMute, 255),
        row("Encryption Type", 2, T(3991019, "Extended (AES/ARC4)"), x.DigiEmgKind, 1),
        on("TOT Predict", x.TotPreEn),
        on("TXPow AGC", x.TxAgcCon),
        on("WX Alarm", x.WxAlarm),

        row("Manual Dial - Group TG Hold Time", 31, T(39063, "Unlimited"), o.GroupTalkHold, 31),
        row("Manual Dial - Private Hold Time", 31, "30 s", o.PersonTalkHold, 30),
        row("PrewaveTime", 9, "10", o.PreWave, 8),
        row("WakeHeadPeriod", 41, "2400 ms", o.Preamble, 40),
        on("FilterOwnIDInMissCall", o.MissCallFilter),
        on("DigitalRemoteStun/Kill", o.DigiStunKillEn),
        row("DigitalMonitor", 3, T(39046, "Mode 2"), o.DigiMoni, 2),
        row("DigitalMonitorCC", 2, T(39053, "Mode 2"), o.DigiMoniCc, 1),
        row("DigitalMonitorID", 2, T(39053, "Mode 2"), o.DigiMoniId, 1),
        on("MonitorSlotHold", o.DigiMoniSlot),
        on("RemoteMonitor", o.RemoteMoniEn),
        on("SMSConfirmation", o.MsgOacsuSet),
        row("SMSFormat", 3, T(39072, "Format 3"), o.SmsFormat, 2),

        row("Power-onInterface", 3, T(39049, "Type 3"), o.StartDspSet, 2),
        on("Power-onPassword", o.Password),
        row("Startup Zone A", 2, "Hills", x.StartZone1, 6),
        row("Startup Channel A", 2, "Local", x.StartCurChan1, 1),
        row("Startup Zone B", 2, "Hills", x.StartZone2, 6),
        row("Startup Channel B", 2, "Local", x.StartCurChan2, 1),

        row("SMSAlert", 2, T(30082, "Ring"), o.MsgRing, 1),
        row("CallAlert", 2, T(30082, "Ring"), o.CallRing, 1),
        on("DigiCallResetTone", o.OverVoice),
        row("TalkPermit", 4, T(39040, "Type 3"), o.TalkTips, 3),
        on("KeyTone", o.Beep),
        row("IdleChannelTone", 4, "Type 3", o.SqOnVoice, 3),
        on("StartupSound", o.Boot_Sound),
        on("VolumeChangePrompt", o.VolNoteEn),
        on("AnalogIdleChannelTone", x.AnaSqOnVoice),
        row("Key Sound Adjustable", 16, "15", o.KeyVoiceSet, 15),

        row("Brightness", 5, "5", o.Lightness, 4),
        row("AutoBacklightDuration", 12, "1 min", o.AutoBKLightTime, 7),
        row("MenuExitTime", 12, "60", o.IdleWait, 11),
        on("TimeDisplay", o.DateDisKind),
        row("LastCaller", 4, T(39058, "Type 3"), o.LastCallDis, 3),
        row("CallDisplayMode", 2, T(39060, "Mode 2"), o.CallModeDisKind, 1),
        row("CallSignDisplayColor", 8, T(39061, "Colour 9"), o.CallSignRedDis, 6),
        on("Current Contact Display", o.MenuDisWorkContact),
        on("CH Switching keeps Last Caller", x.LastHeardChanSet),
        row("Rx Backlight Delay", 31, "30", x.RxDimWait, 30),
        row("StandbyTextColor", 8, T(3991007, "Colour 8"), x.WorkCharDisColour, 7),
        row("Standby BK picture", 2, T(3991008, "Custom Picture"), x.WorkBackPic, 1),
        row("ScreenMode", 2, T(3991016, "Mode 2"), x.DisplayMode, 1),
        row("Zone Name Colour A", 8, T(3991021, "Colour 2"), x.ZoneNameColourA, 1),
        row("Zone Name Colour B", 8, T(3991023, "Colour 4"), x.ZoneNameColourB, 3),
        row("Channel Name Color A", 8, T(3991025, "Colour 6"), x.ChanNameColourA, 5),
        row("Channel Name Color B", 8, T(3991027, "Colour 8"), x.ChanNameColourB, 7),
        row("display channel number", 2, T(3991029, "Type 2"), x.ChanNumDisKind, 1),

        on("GetGPSPositioning", o.GpsReplyEn),
        row("TimeZone", 51, "GMT+05:30", o.TmZone, 35),
        row("RangingInterval", 251, "10", o.MeasurePeriod, 10),
        row("RangingDisplay", 2, T(39071, "Feet"), o.DisUnitSet, 1),
        row("GPS Mode", 3, T(3991032, "Mode 3"), x.GpsMode, 2),
        on("GPS Roaming", x.ZoneBarsEn),
        row("PositionSource", 9, "FIX-8", x.FixPosSel, 8),
        row("PowerSelection", 4, T(20060, "Maximum"), x.PowerSel, 3),
        row("LevelSelection", 6, "5", x.LevelSel, 5),
        on("GPSTemplateInfor", o.GpsTextUsed),

        row("VFOScanType", 3, T(39041, "Type 3"), o.ScanType, 2),
        row("AutoRepeater", 3, T(39050, "Plus Offset"), o.AutoRepeater, 1),
        row("Auto Repeater B", 3, T(39051, "Minus Offset"), o.AutoRepeaterB, 2),
        row("AutoRepeaterUHF", 3, "5.00000 MHz", o.UhfAutoRep, 250),
        row("AutoRepeaterVHF", 3, "600.00 KHz", o.VhfAutoRep, 2),
        on("Simplex Repeater", o.SimpRepter),
        on("Speaker during RX of simplex repeater", o.SimpRepterVoiceEn),
        row("Simplex relay slot", 3, T(39066, "Not Fixed"), o.SimpRepterSlot, 2),
        row("Roaming Zone", 2, "Coast", x.CurRoamZone, 1),
        on("Auto Roaming", x.TimeRoamOn),
        on("Repeater Check", x.BsModeCheck),
        row("AlertOutofRepeatRange", 3, T(3991010, "Type 2"), x.OutRepNote, 2),
        row("AlertTimesOutofRepeat Range", 10, "10", x.OutNoteTimes, 9),
        row("DetectionTime", 10, "50", x.TimeBsCheck, 9),
        row("Repeater Check Reconnections", 3, "5", x.BsCheckTimes, 2),
        row("Timed Roaming Start condition", 2, T(3991012, "Mode 2"), x.FixRomanStartOp, 1),
        row("Auto Roaming at Fixed Time", 256, "256 min", x.RoamPerod, 255),
        row("Roaming Effect Wait", 31, "30 s", x.RoamEffectWait, 30),
        row("Roaming Return Channel", 2, T(3991014, "Mode 2"), x.RoamEffectChanDis, 1),

        on("RecordFunction", o.Record_En),
        row("RecordDelay", 26, "1.0 s", o.RecordDelay, 5),
        row("MaximumVolume", 9, "8", o.MaxVol, 8),
        row("MaxHeadsetVolume", 9, "3", o.EarMaxVol, 3),
        row("MicGain", 5, "5", o.MicLevel, 4),
        row("EnhancedAudio", 2, "Mic Enhance", o.EnSoundEffect, 1),
        row("AnalogMicGain", 5, "2", x.AnaMic, 1),
    };
}

// Adds the records that cases() relies on; a name or row changed here has to be changed in the
// table and in the tests' expected values too.
class OptionLists : public test::SettingsFixture<Frm_Opt> {
protected:
    OptionLists()
    {
        test::putChannel(data, 0, "Local");
        // The gap between rows 0 and 6 tells a zone's row from its list position. Both zones hold
        // channel 0, so the startup channel lists offer "VFO" and "Local" whichever zone a round
        // selects.
        test::putZone(data, 0, "Town", {0});
        test::putZone(data, 6, "Hills", {0});
        test::putRoamingZone(data, 0, "Inland", {0});
        test::putRoamingZone(data, 2, "Coast", {0});
        data.FMDadas.edit(99).Valid = 1;
        // A frequency is stored as its index plus one: 0.6 at index 1 becomes 2, and the 5 written
        // to the last place becomes 250. Places that hold 0 get no entry.
        data.AutoRepFreqs = {0, 0.6};
        data.AutoRepFreqs.back() = 5;
        // DSP, Gps and StartChUse must be on, or the lists that depend on them are disabled. The
        // backlight time is 1 because choosing a power save mode while it is 0 would raise it to
        // 1, a second change that the expected data does not contain.
        option.DSP = option.Gps = option.AutoBKLightTime = extra.StartChUse = 1;
        // 0xE4 is binary 11100100, so bits 2, 5, 6 and 7 are set, while the four lock lists use
        // bits 0, 1, 3 and 4. A list that rewrote the whole number would lose these bits and fail
        // the comparison of the data sets.
        option.Opt_KeyLock = 0xE4; // the bits that no list edits
    }
};

// Each case takes part in another selection of the rounds, so two lists cannot stand in for each other.
TEST_F(OptionLists, EveryChoiceLandsInItsOwnField)
{
    // Confirms once without a choice, so that what OK settles by itself, such as the default
    // power-on text, is already part of the starting data.
    edit();
    const DataSet start = data;
    DataSet expected;
    // The handles point into expected, so assigning to it in a round refills their fields and the
    // table need not be rebuilt.
    const std::vector<Case> all = cases(expected.Head.OptionData, expected.OptionExData);
    // A case is chosen in the rounds whose bit is set in its number: 5 is binary 101, so it takes
    // part in rounds 0 and 2 but not in round 1. Two numbers differ in at least one bit, so some
    // round chooses one list without the other, and swapped fields show up there.
    for (unsigned round = 0; round < std::bit_width(all.size()); ++round) {
        expected = data = start;
        edit([&](test::WindowDriver& window) {
            // Counting starts at 1 because number 0 has no bit set, and its list would not be
            // chosen in any round.
            for (unsigned number = 1; const Case& list : all) {
                if ((number++ >> round & 1) == 0)
                    continue;
                EXPECT_EQ(window.entries(list.key).size(), list.entries) << list.key;
                EXPECT_NE(list.field.get(), list.stored) << list.key;
                window.choose(list.key, list.text.isEmpty() ? GetLangText(list.textId) : list.text);
                // Changes the expected data only; the dialog has to bring the live data to the
                // same state by itself.
                list.field.set(list.stored);
            }
        });
        // Compares field by field first, so that a failure names the list.
        const std::vector<Case> live = cases(option, extra);
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(live[i].field.get(), all[i].field.get()) << all[i].key;
        // The whole data set is compared as well, which catches a choice that spills into a field
        // without a case.
        ASSERT_TRUE(data == expected) << "Round " << round;
    }
}

TEST_F(OptionLists, ValuesThatNoEntryHasBecomeTheFirstOnOkOnly)
{
    struct Stored {
        IntValue field;
        int before;
        int after;
    };
    // A number without an entry is replaced by the first entry's value, which is not 0 everywhere:
    // MeasurePeriod starts at 5, so 4 becomes 5. PriZoneA 2 would mean the zone in row 1, which
    // does not exist, so it becomes 0. AprsUpDate 2 and PF[6] 6 are valid and stay. Keys differ in
    // what they accept: 6 is kept in PF[6] but reset in PF[3] and PF[8].
    const std::vector<Stored> values{
        {option.MonType, 5, 0},       {option.FreqDis, 2, 0},         {option.Voice_Note, -1, 0},
        {option.TalkOverPoint, 2, 0}, {option.FM_En, 2, 0},           {option.AprsUpDate, 2, 2},
        {extra.DialGroupHold, 0, 1},  {extra.DialPrivateHold, 32, 1}, {option.VOX_Delay, 26, 0},
        {option.GroupTalkHold, 0, 1}, {option.MeasurePeriod, 4, 5},   {option.TmZone, 51, 0},
        {option.Work_Zone1, 3000, 0}, {option.Work_FMCH, 5, 0},       {option.PriZoneA, 2, 0},
        {option.UhfAutoRep, 251, 0},  {option.VhfAutoRep, 1, 0},      {extra.CurRoamZone, 2, 0},
        {extra.StartZone1, 255, 0},   {extra.StartCurChan1, 200, 0},  {option.PF[0], 58, 0},
        {option.PF[1], -1, 0},        {option.PF[3], 6, 0},           {option.PF[4], 9, 0},
        {option.PF[5], 9, 0},         {option.PF[6], 6, 6},           {option.PF[7], 12, 0},
        {option.PF[8], 6, 0},         {option.PF[9], 18, 0},
    };
    for (const Stored& value : values)
        value.field.set(value.before);

    // Has to run before the confirmed edit, while the unmatched numbers are still stored: opening
    // the dialog, changing another list and cancelling must leave them as they are.
    expectCancelChangesNothing([](test::WindowDriver& window) { window.choose("TOT", "60 s"); });
    edit();
    for (int index = 0; const Stored& value : values)
        EXPECT_EQ(value.field.get(), value.after) << "Value " << index++;
}

TEST_F(OptionLists, EmptyListsLeaveTheirFieldsAlone)
{
    data.Zones = {};
    data.FMDadas = {};
    data.RomaZones = {};
    // No entry matches 9, so a list that fell back to a first value here would overwrite it. With
    // nothing to offer, it must leave the number alone.
    option.Work_Zone1 = option.Work_FMCH = extra.StartZone1 = extra.CurRoamZone = 9;
    edit([](test::WindowDriver& window) {
        // These two lists keep a fixed entry even without zones.
        EXPECT_EQ(window.entries("Startup Channel A"), QStringList{"VFO"});
        EXPECT_EQ(window.entries("PriorityZoneA"), QStringList{"Off"});
    });
    EXPECT_THAT(
        (std::array<int, 4>{option.Work_Zone1, option.Work_FMCH, extra.StartZone1, extra.CurRoamZone}),
        testing::Each(9));
}

TEST_F(OptionLists, EntriesThatReadAlikeKeepTheirOwnValues)
{
    test::putZone(data, 6, "Town", {0});
    // Two places now read 5 MHz, stored as 2 and 250; a lookup by text could turn the 250 set
    // below into 2.
    data.AutoRepFreqs[1] = 5;
    option.Work_Zone1 = 6;
    option.UhfAutoRep = 250;
    // Chosen by position because "Town" now names two entries; position 1 is the zone in row 6.
    edit([](test::WindowDriver& window) { window.chooseAt("Startup Zone B", 1); });
    EXPECT_EQ(option.Work_Zone1, 6);
    EXPECT_EQ(option.UhfAutoRep, 250);
    EXPECT_EQ(extra.StartZone2, 6);
}

TEST_F(OptionLists, TimeZonesRunInHalfHoursAroundGreenwich)
{
    edit([](test::WindowDriver& window) {
        const QStringList zones = window.entries("TimeZone");
        // Entry n lies n / 2 - 12 hours from Greenwich: 24 gives 0, 35 gives the +05:30 used in
        // cases(), and 50, the last, gives +13.
        EXPECT_EQ(zones.mid(23, 3), (QStringList{"GMT-00:30", "GMT", "GMT+00:30"}));
        EXPECT_EQ(zones.first(), "GMT-12:00");
        EXPECT_EQ(zones.last(), "GMT+13:00");
    });
}

TEST_F(OptionLists, TheEditionDecidesTheRadioLanguage)
{
    // The columns are the text of CountryData.ini, the languages offered, and the language number
    // before and after OK. English is 0 and Chinese 1, so an edition with one language replaces
    // the other's number, while the one with both keeps 1.
    const std::tuple<const char*, QStringList, int, int> editions[]{
        {"Home", {"Chinese"}, 0, 1},
        {"Soft_English", {"English"}, 1, 0},
        {"Dero_VUdeza", {"English", "Chinese"}, 1, 1},
    };
    for (const auto& [edition, offered, before, after] : editions) {
        // Written before the workspace is constructed, so that the workspace opens on a folder
        // that already names this edition.
        folder.write("CountryData.ini", edition);
        Workspace own(folder);
        own.data().Head.OptionData.Language = before;
        Frm_Opt dialog(own);
        test::WindowDriver window(dialog);
        EXPECT_EQ(window.entries("Language"), offered);
        window.ok();
        EXPECT_EQ(own.data().Head.OptionData.Language, after) << edition;
    }
}

} // namespace
} // namespace radio
