#include "settings/key_functions.h"
#include "settings/number_lists.h"
#include "settings/option_dialog.h"

namespace radio {

namespace {

constexpr TextId MemoryMode = 39003;
constexpr TextId VfoMode = 39004;
constexpr TextId NoTimeLimit = 302012;
constexpr TextId FirstKeyLabel = 30134;

/// OptionData::DSP of the mode that allows no VFO.
constexpr int ChannelDisplay = 0;

enum LockBit { KnobLock = 0, KeyboardLock = 1, SideKeyLock = 3, ForcedLock = 4 };

Choices radioLanguages(Edition edition)
{
    const Choice english{GetLangText(39018), 0};
    const Choice chinese{GetLangText(39019), 1};
    if (edition == Edition::Domestic)
        return {chinese};
    return edition == Edition::ExportTraditionalChinese ? Choices{english, chinese} : Choices{english};
}

} // namespace

void Frm_Opt::addWorkMode(const Page& page)
{
    Section& both = page.left;
    both.choice(30120, "DisplayMode", m_option.DSP, {39000, 39002});
    both.choice(30161, "MainChannelSet", m_option.MainState, {30087, 30088});
    both.choice(30162, "Sub-ChannelMode", m_option.SubMode, offOn());

    const Choices zones = ShowCBL_Zone(data());
    const auto allowsVfo = [this] { return m_option.DSP != ChannelDisplay; };
    Section& sides = page.whole.row().evenly();
    Section& a = sides.group(105000);
    a.choice(30121, "VFO/MEMA", m_option.RMV1, {MemoryMode, VfoMode}).enabledWhen(allowsVfo);
    a.choice(30122, "MEMZoneA", m_option.Work_Zone1, zones);
    Section& b = sides.group(105001);
    b.choice(30167, "VFO/MEMB", m_option.RMV2, {MemoryMode, VfoMode}).enabledWhen(allowsVfo);
    b.choice(30168, "MEMZoneB", m_option.Work_Zone2, zones);
    form().always([this, allowsVfo] {
        if (!allowsVfo())
            m_option.RMV1 = m_option.RMV2 = 0;
    });
}

void Frm_Opt::addVoxAndBluetooth(const Page& page)
{
    Section& vox = page.left.group("VOX");
    vox.choice(30123, "VOXLevel", m_option.VOX, zeroAs(Text::Off, 3));
    vox.choice(30124, "VOXDelay", m_option.VOX_Delay,
               numbers(0, 25, {.times = 0.1, .plus = 0.5, .decimals = 1, .unit = Text::Seconds}));
    vox.choice(30175, "VOXDetection", m_option.VoxHeadset, {39033, 39034, 39035});

    Section& bt = page.right.group("BT");
    bt.choice(39157, "BT ON/OFF", m_extra.BlueToothOn, offOn());
    bt.choice(39158, "BT +int mic", m_extra.MicInBlueTooth, offOn());
    bt.choice(39159, "BTintspk", m_extra.SpkInBlueTooth, offOn());
    bt.choice(39160, "BT MIC Gain", m_extra.BhtMicGain, fromOne(5));
    bt.choice(39161, "BT SPK Gain", m_extra.BhtSpkGain, fromOne(5));
    bt.choice(39162, "BT Hold Time", m_extra.BhtHoldTime,
              byPosition(zeroAs(Text::Off, 30, {.unit = "s"}) + listOf({"60s", "120s", NoTimeLimit})));
    bt.choice(39163, "BT RX Dealy", m_extra.BhtHoldDelay,
              zeroAs("30ms", 10, {.times = 0.5, .plus = 0.5, .decimals = 1, .unit = "s"}));
    bt.choice(39164, "BT Ptt Hold", m_extra.BhtPttHold, offOn());
    bt.choice(39165, "BT Ptt Sleep Time", m_extra.PttSleepTime, zeroAs(NoTimeLimit, 4, {.unit = "min"}));
}

void Frm_Opt::addTailElimination(const Page& page)
{
    page.left.choice(30125, "STETypeCTCSS", m_option.STE_Type, {Text::Off, 39008, 39009, 39010, 39011});
    page.left.choice(30126, "STEWhenNoSignal", m_option.STE_Freq, {Text::Off, 39012, 39013});
}

void Frm_Opt::addFmRadio(const Page& page)
{
    page.left.choice(30128, "FMVFO/MEM", m_option.FM_VFO, {MemoryMode, VfoMode});
    page.left.choice(30129, "FMWorkChannel", m_option.Work_FMCH,
                     usedEntryNumbers(data(), Target::FMChannels));
    page.left.choice(30160, "FMMonitor", m_option.FmMon, offOn());
}

void Frm_Opt::addPowerSave(const Page& page)
{
    page.left.choice(30130, "AutoShutdown", m_option.AutoPowerOff, {Text::Off, 39014, 39015, 39016, 39017});
    page.left.choice(30131, "PowerSave", m_option.PowerSave, {Text::Off, 39029, 39030}).onChange([this] {
        // Power save and a backlight that never goes out exclude each other.
        if (m_option.PowerSave > 0 && m_option.AutoBKLightTime == 0)
            m_option.AutoBKLightTime = 1;
    });
}

void Frm_Opt::addKeys(const Page& page)
{
    Section& shortPress = page.left.group(105002);
    Section& longPress = page.right.group(105003);
    for (int index = 0; index < std::ssize(KeyPresses); ++index) {
        const KeyPress& press = KeyPresses[index];
        std::int16_t& function = m_option.PF[index];
        (press.isLong ? longPress : shortPress)
            .choice(FirstKeyLabel + index, {}, function, keyFunctions(press))
            .named(press.name)
            .onChange([&function] { ShowKeyFunHelp(GetLangText(GetKeyFunLangID(function))); });
    }
    longPress.choice(30189, "LongKeyTime", m_option.PfLongTime, fromOne(5));

    Section& lock = page.left.group(105004);
    lock.choice(30133, "KeyLock", m_option.KeyLock, {39025, 39026});
    lock.choice(39118, "KnobLock", bitOf(m_option.Opt_KeyLock, KnobLock), offOn());
    lock.choice(39119, "KeyboardLock", bitOf(m_option.Opt_KeyLock, KeyboardLock), offOn());
    lock.choice(39120, "SideKeyLock", bitOf(m_option.Opt_KeyLock, SideKeyLock), offOn());
    lock.choice(39123, "ForcedLockKey", bitOf(m_option.Opt_KeyLock, ForcedLock), offOn());
}

void Frm_Opt::addOther(const Page& page)
{
    Section& transmit = page.left.group(105005);
    transmit.choice(30144, "TOT", m_option.TOT, zeroAs(Text::Off, 8, {.times = 30, .unit = Text::Seconds}));
    transmit.choice(39168, "TOT Predict", m_extra.TotPreEn, offOn());
    transmit.choice(39169, "TXPow AGC", m_extra.TxAgcCon, offOn());
    transmit.choice(30163, "TBST", m_option.TBST, {30089, 30090, 30091, 30092});

    Section& receive = page.left.group(105006);
    receive.choice(30147, "SQLLevelA", m_option.SQL1, zeroAs(Text::Off, 5));
    receive.choice(30166, "SQLLevelB", m_option.SQL2, zeroAs(Text::Off, 5));
    receive.choice(39148, "Mute Timing", m_extra.FixTimeMute, fromOne(256, "min"));
    receive.choice(39173, "WX Alarm", m_extra.WxAlarm, offOn());

    const Choices zoneNumbers = listOf({Text::Off}) + usedEntryNumbers(data(), Target::Zones, 1);
    Section& general = page.right.group(105007);
    general.choice(30145, "Language", m_option.Language, radioLanguages(m_workspace.settings().edition()));
    general.choice(30146, "FrequencyStep", m_option.Step,
                   {"2.5K", "5K", "6.25K", "10K", "12.5K", "20K", "25K", "30K", "50K"});
    general.choice(39100, "PriorityZoneA", m_option.PriZoneA, zoneNumbers);
    general.choice(39101, "PriorityZoneB", m_option.PriZoneB, zoneNumbers);

    Section& calls = page.right.group(105008);
    calls.choice(30188, "Select TX Contact", m_option.ContactOutSetEn, offOn());
    calls.choice(30195, "Analog Call Hold Time", m_option.AnaHoldTime, numbers(0, 30));
    calls.choice(30199, "CallChannelmaintained", m_option.CurTalkPathHold, offOn());
    calls.choice(39122, "Show Last Call on Launch", m_option.TxLastCallDis, offOn());
    calls.choice(39127, "Address Book is sent with its Own Code", m_extra.BookOwnId, offOn());
    calls.choice(39152, "Encryption Type", m_extra.DigiEmgKind, {3991018, 3991019});
}

void Frm_Opt::addDigital(const Page& page)
{
    const Choices holdTimes = byPosition(numbers(1, 30, {.unit = Text::Seconds}) + listOf({39063}), 1);
    Section& calls = page.left.group(105008);
    calls.choice(30150, "Manual Dial - Group TG Hold Time", m_option.GroupTalkHold, holdTimes);
    calls.choice(30169, "Manual Dial - Private Hold Time", m_option.PersonTalkHold, holdTimes);
    calls.choice(30155, "PrewaveTime", m_option.PreWave, numbers(0, 8, {.plus = 2}));
    calls.choice(30151, "WakeHeadPeriod", m_option.Preamble, numbers(0, 40, {.times = 60, .unit = 39022}));
    calls.choice(30180, "FilterOwnIDInMissCall", m_option.MissCallFilter, offOn());

    Section& messages = page.left.group(105009);
    messages.choice(39103, "SMSConfirmation", m_option.MsgOacsuSet, offOn());
    messages.choice(39124, "SMSFormat", m_option.SmsFormat, {39068, 39069, 39072});

    Section& monitor = page.right.group(105010);
    monitor.choice(30192, "DigitalMonitor", m_option.DigiMoni, {Text::Off, 39045, 39046});
    monitor.choice(39104, "DigitalMonitorCC", m_option.DigiMoniCc, {39052, 39053});
    monitor.choice(39105, "DigitalMonitorID", m_option.DigiMoniId, {39052, 39053});
    monitor.choice(39106, "MonitorSlotHold", m_option.DigiMoniSlot, offOn());

    Section& remote = page.right.group(105011);
    remote.choice(30184, "DigitalRemoteStun/Kill", m_option.DigiStunKillEn, offOn());
    remote.choice(30186, "RemoteMonitor", m_option.RemoteMoniEn, offOn());
}

} // namespace radio
