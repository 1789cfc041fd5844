/*
 * Fills the tabs for work mode, voice control and Bluetooth, tail elimination, FM radio, power
 * save, keys, transmit and receive behaviour, and digital calls. Each method binds controls to the
 * dialog's copies m_option and m_extra, which store() later writes back. Most of the code maps
 * small stored numbers to texts, either by position or by a factor and an offset. Where settings
 * depend on each other, a handler or a form rule adjusts the copies directly.
 */
#include "settings/key_functions.h"
#include "settings/number_lists.h"
#include "settings/option_dialog.h"

namespace radio {

namespace {

constexpr TextId MemoryMode = T(39003, "Memory");
constexpr TextId VfoMode = T(39004, "VFO");
constexpr TextId NoTimeLimit = T(302012, "Unlimited");
// The first of a run of labels in the order of KeyPresses: the label of entry n has the id 30134 +
// n.
constexpr TextId FirstKeyLabel = T(30134, "PF1 Short Press");

/// OptionData::DSP of the mode that allows no VFO.
constexpr int ChannelDisplay = 0;

// Bit numbers within Opt_KeyLock, not masks. With knob and side keys locked the field has bits 0
// and 3 set, which is 1 + 8 = 9. Bit 2 has no name here and no control in the dialog.
enum LockBit { KnobLock = 0, KeyboardLock = 1, SideKeyLock = 3, ForcedLock = 4 };

// The values are given explicitly because the lists differ by edition: Chinese has to be 1 even
// where it is the sole entry and its position would give 0.
Choices radioLanguages(Edition edition)
{
    const Choice english{GetLangText(T(39018, "English")), 0};
    const Choice chinese{GetLangText(T(39019, "Chinese")), 1};
    if (edition == Edition::Domestic)
        return {chinese};
    // Domestic has returned by now, so each edition other than ExportTraditionalChinese gets
    // English alone.
    return edition == Edition::ExportTraditionalChinese ? Choices{english, chinese} : Choices{english};
}

} // namespace

// The choice between VFO and memory is open only while the display mode is not 0, the channel
// display; the zones of both sides can be chosen in either mode.
void Frm_Opt::addWorkMode(const Page& page)
{
    Section& both = page.left;
    both.choice(T(30120, "Display Mode"), "DisplayMode", m_option.DSP,
                {T(39000, "Channel"), T(39002, "Frequency")});
    both.choice(T(30161, "Main Channel"), "MainChannelSet", m_option.MainState,
                {T(30087, "A"), T(30088, "B")});
    both.choice(T(30162, "Sub-Channel"), "Sub-ChannelMode", m_option.SubMode, offOn());

    const Choices zones = ShowCBL_Zone(data());
    // Captures just the dialog and is copied into each rule, so the rules still work after this
    // method has returned and read the current mode whenever they are asked.
    const auto allowsVfo = [this] { return m_option.DSP != ChannelDisplay; };
    Section& sides = page.whole.row().evenly();
    Section& a = sides.group(T(105000, "Side A"));
    a.choice(T(30121, "VFO / Memory A"), "VFO/MEMA", m_option.RMV1, {MemoryMode, VfoMode})
        .enabledWhen(allowsVfo);
    a.choice(T(30122, "Zone A"), "MEMZoneA", m_option.Work_Zone1, zones);
    Section& b = sides.group(T(105001, "Side B"));
    b.choice(T(30167, "VFO / Memory B"), "VFO/MEMB", m_option.RMV2, {MemoryMode, VfoMode})
        .enabledWhen(allowsVfo);
    b.choice(T(30168, "Zone B"), "MEMZoneB", m_option.Work_Zone2, zones);
    // Disabling a control does not change its value, so this rule sets both sides to memory, which
    // is 0, while the mode allows no VFO. Without it a side could stay on VFO with its control out
    // of reach.
    form().always([this, allowsVfo] {
        if (!allowsVfo())
            m_option.RMV1 = m_option.RMV2 = 0;
    });
}

void Frm_Opt::addVoxAndBluetooth(const Page& page)
{
    Section& vox = page.left.group("VOX");
    vox.choice(T(30123, "VOX Level"), "VOXLevel", m_option.VOX, zeroAs(Text::Off, 3));
    // Shown as 0.5 plus a tenth of the stored number: 0 is 0.5 seconds, 10 is 1.5 and 25 is 3.0.
    vox.choice(T(30124, "VOX Delay"), "VOXDelay", m_option.VOX_Delay,
               numbers(0, 25, {.times = 0.1, .plus = 0.5, .decimals = 1, .unit = Text::Seconds}));
    vox.choice(T(30175, "VOX Detection"), "VOXDetection", m_option.VoxHeadset,
               {T(39033, "Type 1"), T(39034, "Type 2"), T(39035, "Type 3")});

    Section& bt = page.right.group("BT");
    bt.choice(T(39157, "Bluetooth"), "BT ON/OFF", m_extra.BlueToothOn, offOn());
    bt.choice(T(39158, "Built-In Microphone Too"), "BT +int mic", m_extra.MicInBlueTooth, offOn());
    bt.choice(T(39159, "Built-In Speaker Too"), "BTintspk", m_extra.SpkInBlueTooth, offOn());
    bt.choice(T(39160, "BT Microphone Gain"), "BT MIC Gain", m_extra.BhtMicGain, fromOne(5));
    bt.choice(T(39161, "BT Speaker Gain"), "BT SPK Gain", m_extra.BhtSpkGain, fromOne(5));
    // Stored by position, since the last entries leave the even steps: 0 is off, 1 to 30 are
    // seconds, 31 is 60s, 32 is 120s and 33 is unlimited.
    bt.choice(T(39162, "BT Hold Time"), "BT Hold Time", m_extra.BhtHoldTime,
              byPosition(zeroAs(Text::Off, 30, {.unit = "s"}) + listOf({"60s", "120s", NoTimeLimit})));
    // Zero has a text of its own, and the steps start after it: 1 is 1.0s, 2 is 1.5s and 10 is
    // 5.5s. A delay of 0.5s is therefore not offered.
    bt.choice(T(39163, "BT Receive Delay"), "BT RX Dealy", m_extra.BhtHoldDelay,
              zeroAs("30ms", 10, {.times = 0.5, .plus = 0.5, .decimals = 1, .unit = "s"}));
    bt.choice(T(39164, "BT PTT Hold"), "BT Ptt Hold", m_extra.BhtPttHold, offOn());
    // Here unlimited is 0, whereas in the hold time above it is the last entry. Code that tests
    // for no limit can't treat the two fields alike.
    bt.choice(T(39165, "BT PTT Sleep Time"), "BT Ptt Sleep Time", m_extra.PttSleepTime,
              zeroAs(NoTimeLimit, 4, {.unit = "min"}));
}

void Frm_Opt::addTailElimination(const Page& page)
{
    page.left.choice(
        T(30125, "Tail Elimination with CTCSS"), "STETypeCTCSS", m_option.STE_Type,
        {Text::Off, T(39008, "Type 1"), T(39009, "Type 2"), T(39010, "Type 3"), T(39011, "Type 4")});
    page.left.choice(T(30126, "Tail Elimination without Tone"), "STEWhenNoSignal", m_option.STE_Freq,
                     {Text::Off, T(39012, "Type 1"), T(39013, "Type 2")});
}

void Frm_Opt::addFmRadio(const Page& page)
{
    page.left.choice(T(30128, "FM VFO / Memory"), "FMVFO/MEM", m_option.FM_VFO, {MemoryMode, VfoMode});
    // Offers the FM channels that are in use, as they stand when the dialog is built.
    page.left.choice(T(30129, "FM Channel"), "FMWorkChannel", m_option.Work_FMCH,
                     usedEntryNumbers(data(), Target::FMChannels));
    page.left.choice(T(30160, "FM Monitor"), "FMMonitor", m_option.FmMon, offOn());
}

void Frm_Opt::addPowerSave(const Page& page)
{
    page.left.choice(
        T(30130, "Automatic Power-Off"), "AutoShutdown", m_option.AutoPowerOff,
        {Text::Off, T(39014, "Time 1"), T(39015, "Time 2"), T(39016, "Time 3"), T(39017, "Time 4")});
    // The other half of the rule in addDisplay. Choosing a power save mode while the backlight is
    // always on moves the backlight to 1, its shortest duration of 5 seconds. Neither handler
    // leaves a state that the other one reacts to, so they can't set each other off in a loop.
    page.left
        .choice(T(30131, "Power Save"), "PowerSave", m_option.PowerSave,
                {Text::Off, T(39029, "Mode 1"), T(39030, "Mode 2")})
        .onChange([this] {
            // Power save and a backlight that never goes out exclude each other.
            if (m_option.PowerSave > 0 && m_option.AutoBKLightTime == 0)
                m_option.AutoBKLightTime = 1;
        });
}

void Frm_Opt::addKeys(const Page& page)
{
    Section& shortPress = page.left.group(T(105002, "Short Press"));
    Section& longPress = page.right.group(T(105003, "Long Press"));
    // One index ties together the description of the key press, its label and its place in PF.
    // Reordering KeyPresses would therefore assign stored functions to other keys and break the
    // match with the labels, and PF needs room for as many entries as the table has.
    for (int index = 0; index < std::ssize(KeyPresses); ++index) {
        const KeyPress& press = KeyPresses[index];
        // Refers to the array element itself, so the handler below may capture it by reference: it
        // stays bound to this element of m_option after the loop has moved on, and shows the help
        // for the function just chosen.
        std::int16_t& function = m_option.PF[index];
        (press.isLong ? longPress : shortPress)
            .choice(FirstKeyLabel + index, {}, function, keyFunctions(press))
            .named(press.name)
            .onChange([&function] { ShowKeyFunHelp(GetLangText(GetKeyFunLangID(function))); });
    }
    longPress.choice(T(30189, "Long-Press Time (s)"), "LongKeyTime", m_option.PfLongTime, fromOne(5));

    Section& lock = page.left.group(T(105004, "Key Lock"));
    lock.choice(T(30133, "Lock Mode"), "KeyLock", m_option.KeyLock, {T(39025, "Mode 1"), T(39026, "Mode 2")});
    // This switch and the three after it share one field, each working on its own bit, while the
    // lock mode above is a field of its own.
    lock.choice(T(39118, "Knob Lock"), "KnobLock", bitOf(m_option.Opt_KeyLock, KnobLock), offOn());
    lock.choice(T(39119, "Keypad Lock"), "KeyboardLock", bitOf(m_option.Opt_KeyLock, KeyboardLock), offOn());
    lock.choice(T(39120, "Side-Key Lock"), "SideKeyLock", bitOf(m_option.Opt_KeyLock, SideKeyLock), offOn());
    lock.choice(T(39123, "Forced Lock"), "ForcedLockKey", bitOf(m_option.Opt_KeyLock, ForcedLock), offOn());
}

void Frm_Opt::addOther(const Page& page)
{
    Section& transmit = page.left.group(T(105005, "Transmit"));
    // Counts steps of 30 seconds with 0 for off: 3 is 90 seconds and 8, the highest, is 240.
    transmit.choice(T(30144, "Time-Out Timer"), "TOT", m_option.TOT,
                    zeroAs(Text::Off, 8, {.times = 30, .unit = Text::Seconds}));
    transmit.choice(T(39168, "Time-Out Warning"), "TOT Predict", m_extra.TotPreEn, offOn());
    transmit.choice(T(39169, "Transmit Power AGC"), "TXPow AGC", m_extra.TxAgcCon, offOn());
    transmit.choice(T(30163, "Tone Burst (TBST)"), "TBST", m_option.TBST,
                    {T(30089, "Tone 1"), T(30090, "Tone 2"), T(30091, "Tone 3"), T(30092, "Tone 4")});

    Section& receive = page.left.group(T(105006, "Receive"));
    receive.choice(T(30147, "Squelch Level A"), "SQLLevelA", m_option.SQL1, zeroAs(Text::Off, 5));
    receive.choice(T(30166, "Squelch Level B"), "SQLLevelB", m_option.SQL2, zeroAs(Text::Off, 5));
    receive.choice(T(39148, "Mute Timing"), "Mute Timing", m_extra.FixTimeMute, fromOne(256, "min"));
    receive.choice(T(39173, "Weather Alarm"), "WX Alarm", m_extra.WxAlarm, offOn());

    // Zones are numbered from 1 here because 0 is taken by off. Unused zones are left out without
    // closing the gap: if the second of three is unused, the values are 0, 1 and 3. Work_Zone1 and
    // Work_Zone2 use a different list, without the off entry.
    const Choices zoneNumbers = listOf({Text::Off}) + usedEntryNumbers(data(), Target::Zones, 1);
    Section& general = page.right.group(T(105007, "General"));
    // The edition decides which languages are offered, so the list can have a single entry.
    general.choice(T(30145, "Radio Language"), "Language", m_option.Language,
                   radioLanguages(m_workspace.settings().edition()));
    // What is stored is the position, not the step: 0 is 2.5K and 4 is 12.5K. New steps can only
    // go at the end without changing the meaning of stored values.
    general.choice(T(30146, "Frequency Step"), "FrequencyStep", m_option.Step,
                   {"2.5K", "5K", "6.25K", "10K", "12.5K", "20K", "25K", "30K", "50K"});
    general.choice(T(39100, "Priority Zone A"), "PriorityZoneA", m_option.PriZoneA, zoneNumbers);
    general.choice(T(39101, "Priority Zone B"), "PriorityZoneB", m_option.PriZoneB, zoneNumbers);

    Section& calls = page.right.group(T(105008, "Calls"));
    calls.choice(T(30188, "Select TX Contact"), "Select TX Contact", m_option.ContactOutSetEn, offOn());
    calls.choice(T(30195, "Analog Call Hold Time"), "Analog Call Hold Time", m_option.AnaHoldTime,
                 numbers(0, 30));
    calls.choice(T(30199, "Keep Call Channel"), "CallChannelmaintained", m_option.CurTalkPathHold, offOn());
    calls.choice(T(39122, "Show Last Call on Transmit"), "Show Last Call on Launch", m_option.TxLastCallDis,
                 offOn());
    calls.choice(T(39127, "Send Own Code with Address Book"), "Address Book is sent with its Own Code",
                 m_extra.BookOwnId, offOn());
    calls.choice(T(39152, "Encryption Type"), "Encryption Type", m_extra.DigiEmgKind,
                 {T(3991018, "Basic"), T(3991019, "Extended (AES/ARC4)")});
}

void Frm_Opt::addDigital(const Page& page)
{
    // Positions count from 1 here, so 1 to 30 are seconds and 31 is unlimited; 0 is not a valid
    // hold time. It is the same range that normaliseHiddenSettings() keeps for DialGroupHold and
    // DialPrivateHold.
    const Choices holdTimes =
        byPosition(numbers(1, 30, {.unit = Text::Seconds}) + listOf({T(39063, "Unlimited")}), 1);
    Section& calls = page.left.group(T(105008, "Calls"));
    calls.choice(T(30150, "Dialled Group Call Hold Time"), "Manual Dial - Group TG Hold Time",
                 m_option.GroupTalkHold, holdTimes);
    calls.choice(T(30169, "Dialled Private Call Hold Time"), "Manual Dial - Private Hold Time",
                 m_option.PersonTalkHold, holdTimes);
    // Shown with 2 added: a stored 0 appears as 2 and 8 as 10.
    calls.choice(T(30155, "Pre-Carrier Time"), "PrewaveTime", m_option.PreWave, numbers(0, 8, {.plus = 2}));
    // Counts units of 60 ms: 10 is 600 ms and 40, the highest, is 2400 ms.
    calls.choice(T(30151, "Wake-Up Preamble"), "WakeHeadPeriod", m_option.Preamble,
                 numbers(0, 40, {.times = 60, .unit = T(39022, " ms")}));
    calls.choice(T(30180, "Filter Own ID in Missed Calls"), "FilterOwnIDInMissCall", m_option.MissCallFilter,
                 offOn());

    Section& messages = page.left.group(T(105009, "Messages"));
    messages.choice(T(39103, "Message Confirmation"), "SMSConfirmation", m_option.MsgOacsuSet, offOn());
    messages.choice(T(39124, "Message Format"), "SMSFormat", m_option.SmsFormat,
                    {T(39068, "Format 1"), T(39069, "Format 2"), T(39072, "Format 3")});

    Section& monitor = page.right.group(T(105010, "Monitor"));
    monitor.choice(T(30192, "Digital Monitor"), "DigitalMonitor", m_option.DigiMoni,
                   {Text::Off, T(39045, "Mode 1"), T(39046, "Mode 2")});
    monitor.choice(T(39104, "Monitor Colour Code"), "DigitalMonitorCC", m_option.DigiMoniCc,
                   {T(39052, "Mode 1"), T(39053, "Mode 2")});
    // Uses the same two texts as the colour code setting above, so a new wording for one changes
    // both.
    monitor.choice(T(39105, "Monitor ID"), "DigitalMonitorID", m_option.DigiMoniId,
                   {T(39052, "Mode 1"), T(39053, "Mode 2")});
    monitor.choice(T(39106, "Monitor Slot Hold"), "MonitorSlotHold", m_option.DigiMoniSlot, offOn());

    Section& remote = page.right.group(T(105011, "Remote Control"));
    remote.choice(T(30184, "Remote Stun / Kill"), "DigitalRemoteStun/Kill", m_option.DigiStunKillEn, offOn());
    remote.choice(T(30186, "Remote Monitor"), "RemoteMonitor", m_option.RemoteMoniEn, offOn());
}

} // namespace radio
