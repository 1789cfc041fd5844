/*
 * Fills the tabs for GPS, VFO scan and auto repeater, the last with the roaming section. Most
 * controls work on m_option and m_extra, but the frequency boxes edit the dialog's
 * FrequencyLimits, which tie a lower and an upper end together. Typed frequencies are checked on
 * leaving a box and put in order after a change, and store() settles them before it writes them
 * back. The helpers at the top turn stored numbers into time zones, position sources and repeater
 * offsets.
 */
#include "model/choice_texts.h"
#include "model/formatters.h"
#include "model/frequencies.h"
#include "platform/numbers.h"
#include "settings/number_lists.h"
#include "settings/option_dialog.h"
#include "settings/terminated_text.h"

namespace radio {

namespace {

/// OptionData::TmZone counts half hours from twelve hours behind Greenwich.
constexpr int Greenwich = 24;
// The last half hour offered: 50 - 24 = 26 half hours, which is GMT+13:00. The first, 0, is
// GMT-12:00.
constexpr int LastTimeZone = 50;

QString timeZoneName(int zone)
{
    // Needs its own case, since the general form below would show it as GMT+00:00.
    if (zone == Greenwich)
        return "GMT";
    // Takes the distance without its sign, so that halving and remainder work alike on both sides
    // of Greenwich. Zone 13 is 11 half hours behind and gives GMT-05:30; zone 35 is 11 ahead and
    // gives GMT+05:30.
    const int halfHours = std::abs(zone - Greenwich);
    return QString("GMT%1%2:%3")
        .arg(zone < Greenwich ? "-" : "+", formatPadded(halfHours / 2, 2), halfHours % 2 ? "30" : "00");
}

QString positionSourceName(int source)
{
    return source == 0 ? QString("GPS") : QString("FIX-%1").arg(source);
}

// Offers off as 0 and then the used offsets numbered from 1. The loop replaces only the texts, so
// the numbers that get stored stay as they were; the entry for off goes through GetAutoRepFreqStr
// as well, with the value 0.
Choices repeaterOffsets(const DataSet& data)
{
    Choices offsets = listOf({Text::Off}) + usedEntryNumbers(data, Target::AutoRepeaterOffsets, 1);
    for (Choice& offset : offsets)
        offset.text = GetAutoRepFreqStr(data, offset.value);
    return offsets;
}

/// Adds the boxes of both ends; the label of the upper one is the text after `label`.
void addLimits(Section& section, TextId label, const QString& lowerKey, const QString& upperKey,
               FrequencyLimits& limits)
{
    const auto addBox = [&](TextId boxLabel, const QString& key, double& end) {
        // Reads and writes one end in place, so the limits have to outlive the form; the callers
        // pass members of the dialog. Text that is not a number leaves the frequency as it was.
        const TextValue value([&end] { return FreToStr(end); },
                              [&end](const QString& text) { end = toNumber(text).value_or(end); });
        // Leaving the box replaces a number by its checked form, whereas an unreadable text stays
        // as typed. Ordering is done on the limits as a whole, because it needs both ends.
        section.text(boxLabel, key, value, TextRule::decimal(9))
            .onLeave([&limits](const QString& text) {
                const std::optional<double> typed = toNumber(text);
                return typed ? FreToStr(limits.checked(*typed)) : text;
            })
            .onChange([&limits] { limits.order(); })
            .untouched(Untouched::Kept); // storing settles both ends together
    };
    addBox(label, lowerKey, limits.lower);
    addBox(label + 1, upperKey, limits.upper);
}

} // namespace

// The time zone, position source and level are stored as the numbers that their lists run through,
// so the limits of those lists are also the ranges of the fields.
void Frm_Opt::addGps(const Page& page)
{
    Section& gps = page.left.group("GPS");
    gps.choice(T(30157, "GPS Receiver"), "GPS", m_option.Gps, offOn());
    gps.choice(T(39171, "GPS Mode"), "GPS Mode", m_extra.GpsMode,
               {T(3991030, "Mode 1"), T(3991031, "Mode 2"), T(3991032, "Mode 3")});
    gps.choice(T(30187, "Answer Position Requests"), "GetGPSPositioning", m_option.GpsReplyEn, offOn());
    gps.choice(T(30172, "Time Zone"), "TimeZone", m_option.TmZone, choicesOf(0, LastTimeZone, timeZoneName));
    // Can be changed only while the receiver is on; switching the receiver off disables the
    // control but does not clear ZoneBarsEn here.
    gps.choice(T(39172, "GPS Roaming"), "GPS Roaming", m_extra.ZoneBarsEn, offOn()).enabledWhen([this] {
        return m_option.Gps == 1;
    });
    // 0 is the GPS receiver, 1 to 8 are shown as FIX-1 to FIX-8.
    gps.choice(T(39174, "Position Source"), "PositionSource", m_extra.FixPosSel,
               choicesOf(0, 8, positionSourceName));
    gps.choice(T(39175, "Power Selection"), "PowerSelection", m_extra.PowerSel, numbered(powerTexts()));
    gps.choice(T(39176, "Level Selection"), "LevelSelection", m_extra.LevelSel, numbers(0, 5));

    Section& ranging = page.right.group(T(105018, "Ranging"));
    // Stored as shown, from 5 to 255; smaller intervals are not offered.
    ranging.choice(T(39114, "Ranging Interval"), "RangingInterval", m_option.MeasurePeriod, numbers(5, 255));
    ranging.choice(T(39125, "Distance Unit"), "RangingDisplay", m_option.DisUnitSet,
                   {T(39070, "Metres"), T(39071, "Feet")});

    Section& text = page.right.group(T(105019, "GPS Template"));
    text.choice(T(39109, "Use Template Text"), "GPSTemplateInfor", m_option.GpsTextUsed, offOn());
    // The limit of 32 characters matches the size of m_gpsText, so the two have to change
    // together.
    text.text(T(105020, "Text"), "GPSTemplateInform", terminatedText(m_gpsText),
              TextRule::ascii(32).withoutSelecting());
}

void Frm_Opt::addVfoScan(const Page& page)
{
    page.left.choice(T(30148, "VFO Scan Type"), "VFOScanType", m_option.ScanType,
                     {T(39020, "Type 1"), T(39021, "Type 2"), T(39041, "Type 3")});
    // Bound to the limits and not to VfoScanFreq, so the boxes work with doubles; the narrowing to
    // float happens once, in store().
    addLimits(page.left, T(30104, "UHF Scan Start (MHz)"), "VFOScanStartUHF", "VFOScanEndUHF", m_scanUhf);
    addLimits(page.left, T(30106, "VHF Scan Start (MHz)"), "VFOScanStartVHF", "VFOScanEndVHF", m_scanVhf);
}

void Frm_Opt::addAutoRepeater(const Page& page)
{
    // Stored by position for both sides: 0 is off, 1 adds the offset and 2 subtracts it. The size
    // of the offset is chosen separately for UHF and VHF below.
    const Choices directions = listOf({Text::Off, T(39050, "Plus Offset"), T(39051, "Minus Offset")});
    // Both bands choose from the same table of offsets, so an entry is offered for UHF and VHF
    // alike.
    const Choices offsets = repeaterOffsets(data());
    Section& repeater = page.left.group(T(105021, "Auto Repeater"));
    repeater.choice(T(30191, "Auto Repeater A"), "AutoRepeater", m_option.AutoRepeater, directions);
    repeater.choice(T(39126, "Auto Repeater B"), "Auto Repeater B", m_option.AutoRepeaterB, directions);
    repeater.choice(T(30197, "UHF Offset"), "AutoRepeaterUHF", m_option.UhfAutoRep, offsets);
    repeater.choice(T(30198, "VHF Offset"), "AutoRepeaterVHF", m_option.VhfAutoRep, offsets);
    addLimits(repeater, T(30108, "VHF Lowest (MHz)"), "Min Freq of AutoRepeater 1(VHF)",
              "Max Freq of AutoRepeater 1(VHF)", m_repeaterVhf);
    addLimits(repeater, T(30110, "UHF Lowest (MHz)"), "Min Freq of AutoRepeater 1(UHF)",
              "Max Freq of AutoRepeater 1(UHF)", m_repeaterUhf);

    Section& simplex = page.left.group(T(105022, "Simplex Repeater"));
    simplex.choice(T(39113, "Simplex Repeater"), "Simplex Repeater", m_option.SimpRepter, offOn());
    simplex.choice(T(39115, "Speaker while Repeating"), "Speaker during RX of simplex repeater",
                   m_option.SimpRepterVoiceEn, offOn());
    simplex.choice(T(39121, "Repeater Slot"), "Simplex relay slot", m_option.SimpRepterSlot,
                   {T(39064, "Slot 1"), T(39065, "Slot 2"), T(39066, "Not Fixed")});

    addRoaming(page.right.group(T(105023, "Roaming")));
}

void Frm_Opt::addRoaming(Section& section)
{
    section.choice(T(39137, "Roaming Zone"), "Roaming Zone", m_extra.CurRoamZone, ShowCBL_RoamZone(data()));
    section.choice(T(39138, "Automatic Roaming"), "Auto Roaming", m_extra.TimeRoamOn, offOn());
    section.choice(T(39139, "Repeater Check"), "Repeater Check", m_extra.BsModeCheck, offOn());
    section.choice(T(39140, "Out-of-Range Alert"), "AlertOutofRepeatRange", m_extra.OutRepNote,
                   {Text::Off, T(3991009, "Type 1"), T(3991010, "Type 2")});
    section.choice(T(39141, "Out-of-Range Alert Count"), "AlertTimesOutofRepeat Range", m_extra.OutNoteTimes,
                   fromOne(10));
    // Shown as five times the stored number plus five: 0 is 5, 3 is 20 and 9 is 50.
    section.choice(T(39142, "Repeater Check Interval"), "DetectionTime", m_extra.TimeBsCheck,
                   numbers(0, 9, {.times = 5, .plus = 5}));
    // Stores the position and not the number of attempts: 0 stands for 3 attempts and 2 for 5.
    section.choice(T(39143, "Reconnection Attempts"), "Repeater Check Reconnections", m_extra.BsCheckTimes,
                   {"3", "4", "5"});
    section.choice(T(39144, "Roaming Start Condition"), "Timed Roaming Start condition",
                   m_extra.FixRomanStartOp, {T(3991011, "Mode 1"), T(3991012, "Mode 2")});
    section.choice(T(39145, "Roaming Interval"), "Auto Roaming at Fixed Time", m_extra.RoamPerod,
                   fromOne(256, " min"));
    // Unlike the check interval above, the stored number is the number of seconds itself, up to
    // 30, with 0 for off.
    section.choice(T(39146, "Roaming Effect Wait"), "Roaming Effect Wait", m_extra.RoamEffectWait,
                   zeroAs(Text::Off, 30, {.unit = " s"}));
    section.choice(T(39147, "Roaming Return Channel"), "Roaming Return Channel", m_extra.RoamEffectChanDis,
                   {T(3991013, "Mode 1"), T(3991014, "Mode 2")});
}

} // namespace radio
