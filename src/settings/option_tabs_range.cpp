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
constexpr int LastTimeZone = 50;

QString timeZoneName(int zone)
{
    if (zone == Greenwich)
        return "GMT";
    const int halfHours = std::abs(zone - Greenwich);
    return QString("GMT%1%2:%3")
        .arg(zone < Greenwich ? "-" : "+", formatPadded(halfHours / 2, 2), halfHours % 2 ? "30" : "00");
}

QString positionSourceName(int source)
{
    return source == 0 ? QString("GPS") : QString("FIX-%1").arg(source);
}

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
        const TextValue value([&end] { return FreToStr(end); },
                              [&end](const QString& text) { end = toNumber(text).value_or(end); });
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

void Frm_Opt::addGps(const Page& page)
{
    Section& gps = page.left.group("GPS");
    gps.choice(30157, "GPS", m_option.Gps, offOn());
    gps.choice(39171, "GPS Mode", m_extra.GpsMode, {3991030, 3991031, 3991032});
    gps.choice(30187, "GetGPSPositioning", m_option.GpsReplyEn, offOn());
    gps.choice(30172, "TimeZone", m_option.TmZone, choicesOf(0, LastTimeZone, timeZoneName));
    gps.choice(39172, "GPS Roaming", m_extra.ZoneBarsEn, offOn()).enabledWhen([this] {
        return m_option.Gps == 1;
    });
    gps.choice(39174, "PositionSource", m_extra.FixPosSel, choicesOf(0, 8, positionSourceName));
    gps.choice(39175, "PowerSelection", m_extra.PowerSel, numbered(powerTexts()));
    gps.choice(39176, "LevelSelection", m_extra.LevelSel, numbers(0, 5));

    Section& ranging = page.right.group(105018);
    ranging.choice(39114, "RangingInterval", m_option.MeasurePeriod, numbers(5, 255));
    ranging.choice(39125, "RangingDisplay", m_option.DisUnitSet, {39070, 39071});

    Section& text = page.right.group(105019);
    text.choice(39109, "GPSTemplateInfor", m_option.GpsTextUsed, offOn());
    text.text(105020, "GPSTemplateInform", terminatedText(m_gpsText), TextRule::ascii(32).withoutSelecting());
}

void Frm_Opt::addVfoScan(const Page& page)
{
    page.left.choice(30148, "VFOScanType", m_option.ScanType, {39020, 39021, 39041});
    addLimits(page.left, 30104, "VFOScanStartUHF", "VFOScanEndUHF", m_scanUhf);
    addLimits(page.left, 30106, "VFOScanStartVHF", "VFOScanEndVHF", m_scanVhf);
}

void Frm_Opt::addAutoRepeater(const Page& page)
{
    const Choices directions = listOf({Text::Off, 39050, 39051});
    const Choices offsets = repeaterOffsets(data());
    Section& repeater = page.left.group(105021);
    repeater.choice(30191, "AutoRepeater", m_option.AutoRepeater, directions);
    repeater.choice(39126, "Auto Repeater B", m_option.AutoRepeaterB, directions);
    repeater.choice(30197, "AutoRepeaterUHF", m_option.UhfAutoRep, offsets);
    repeater.choice(30198, "AutoRepeaterVHF", m_option.VhfAutoRep, offsets);
    addLimits(repeater, 30108, "Min Freq of AutoRepeater 1(VHF)", "Max Freq of AutoRepeater 1(VHF)",
              m_repeaterVhf);
    addLimits(repeater, 30110, "Min Freq of AutoRepeater 1(UHF)", "Max Freq of AutoRepeater 1(UHF)",
              m_repeaterUhf);

    Section& simplex = page.left.group(105022);
    simplex.choice(39113, "Simplex Repeater", m_option.SimpRepter, offOn());
    simplex.choice(39115, "Speaker during RX of simplex repeater", m_option.SimpRepterVoiceEn, offOn());
    simplex.choice(39121, "Simplex relay slot", m_option.SimpRepterSlot, {39064, 39065, 39066});

    addRoaming(page.right.group(105023));
}

void Frm_Opt::addRoaming(Section& section)
{
    section.choice(39137, "Roaming Zone", m_extra.CurRoamZone, ShowCBL_RoamZone(data()));
    section.choice(39138, "Auto Roaming", m_extra.TimeRoamOn, offOn());
    section.choice(39139, "Repeater Check", m_extra.BsModeCheck, offOn());
    section.choice(39140, "AlertOutofRepeatRange", m_extra.OutRepNote, {Text::Off, 3991009, 3991010});
    section.choice(39141, "AlertTimesOutofRepeat Range", m_extra.OutNoteTimes, fromOne(10));
    section.choice(39142, "DetectionTime", m_extra.TimeBsCheck, numbers(0, 9, {.times = 5, .plus = 5}));
    section.choice(39143, "Repeater Check Reconnections", m_extra.BsCheckTimes, {"3", "4", "5"});
    section.choice(39144, "Timed Roaming Start condition", m_extra.FixRomanStartOp, {3991011, 3991012});
    section.choice(39145, "Auto Roaming at Fixed Time", m_extra.RoamPerod, fromOne(256, " min"));
    section.choice(39146, "Roaming Effect Wait", m_extra.RoamEffectWait,
                   zeroAs(Text::Off, 30, {.unit = " s"}));
    section.choice(39147, "Roaming Return Channel", m_extra.RoamEffectChanDis, {3991013, 3991014});
}

} // namespace radio
