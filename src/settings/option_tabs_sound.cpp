#include "platform/numbers.h"
#include "settings/number_lists.h"
#include "settings/option_dialog.h"

namespace radio {

namespace {

constexpr TextId FrequencyTitle = 39310;
constexpr TextId LengthTitle = 39311;
constexpr TextId FirstToneLabel = 39312;

constexpr int LowestTone = 300; // Hz
constexpr int HighestTone = 3000;
constexpr int LongestTone = 200; // ms
constexpr int LengthStep = 10;

int checkedFrequency(int hertz)
{
    return hertz < LowestTone ? 0 : std::min(hertz, HighestTone);
}

int checkedLength(int milliseconds)
{
    return std::clamp(milliseconds, 0, LongestTone) / LengthStep * LengthStep;
}

TextField& addToneBox(Section& table, const QString& label, std::int32_t& member, int digits,
                      int (*checked)(int))
{
    const TextValue value([&member] { return QString::number(member); },
                          [&member](const QString& text) { member = StrToLongDef(text, 0); });
    return table.text(label, {}, value, TextRule::digits(digits)).onLeave([checked](const QString& text) {
        return QString::number(checked(StrToLongDef(text, 0)));
    });
}

} // namespace

void Frm_Opt::addPromptTones(const Page& page)
{
    page.left.choice(30158, "SMSAlert", m_option.MsgRing, {30081, 30082});
    page.left.choice(30171, "CallAlert", m_option.CallRing, {30081, 30082});
    page.left.choice(30173, "TalkPermit", m_option.TalkTips, {Text::Off, 39038, 39039, 39040});
    page.left.choice(30178, "IdleChannelTone", m_option.SqOnVoice, {Text::Off, "Type 1", "Type 2", "Type 3"});
    page.left.choice(30174, "DigiCallResetTone", m_option.OverVoice, offOn());
    page.right.choice(30132, "KeyTone", m_option.Beep, offOn());
    page.right.choice(39117, "Key Sound Adjustable", m_option.KeyVoiceSet, zeroAs(39067, 15));
    page.right.choice(30181, "StartupSound", m_option.Boot_Sound, offOn());
    page.right.choice(30190, "VolumeChangePrompt", m_option.VolNoteEn, offOn());
    page.right.choice(39166, "AnalogIdleChannelTone", m_extra.AnaSqOnVoice, offOn());

    Section& sets = page.whole.row().evenly();
    addToneSet(sets.group(39300, "TalkPermitTones"), m_tones.S);
    addToneSet(sets.group(39301, "IdleChannelTones"), m_tones.E);
    addToneSet(sets.group(39302, "CallResetTones"), m_tones.O);
}

void Frm_Opt::addToneSet(Section& group, ToneSet& set)
{
    Section& table = group.table(3);
    table.note({});
    table.note(FrequencyTitle);
    table.note(LengthTitle);
    for (int index = 0; index < std::ssize(set); ++index) {
        const QString name = GetLangText(FirstToneLabel + index);
        table.note(name);
        addToneBox(table, name + ' ' + GetLangText(FrequencyTitle), set[index].Freq, 4, checkedFrequency)
            .named(QString("Frequency%1").arg(index + 1));
        addToneBox(table, name + ' ' + GetLangText(LengthTitle), set[index].Time, 3, checkedLength)
            .named(QString("Length%1").arg(index + 1));
    }
    group.button("Play", {}, [this, &set] { play(set); }).named("Command_Play");
}

void Frm_Opt::SaveToneTips()
{
    for (ToneSet* set : {&m_tones.S, &m_tones.E, &m_tones.O}) {
        for (ToneTipData& tone : *set)
            tone = {checkedFrequency(tone.Freq), checkedLength(tone.Time)};
    }
}

void Frm_Opt::play(const ToneSet& set)
{
    SaveToneTips();
    std::vector<Tone> tones;
    for (const ToneTipData& tone : set)
        tones.push_back({tone.Freq, tone.Time});
    m_player(m_workspace.folder(), tones);
}

void Frm_Opt::addRecording(const Page& page)
{
    page.left.choice(30152, "RecordFunction", m_option.Record_En, offOn());
    page.left.choice(39110, "RecordDelay", m_option.RecordDelay,
                     numbers(0, 25, {.times = 0.2, .decimals = 1, .unit = Text::Seconds}));
}

void Frm_Opt::addAudio(const Page& page)
{
    const Choices volumes = zeroAs(39057, 8);
    page.left.choice(30183, "MaximumVolume", m_option.MaxVol, volumes);
    page.left.choice(39108, "MaxHeadsetVolume", m_option.EarMaxVol, volumes);
    page.left.choice(30149, "MicGain", m_option.MicLevel, fromOne(5));
    page.left.choice(39102, "EnhancedAudio", m_option.EnSoundEffect, {"Normal", "Mic Enhance"});
    page.left.choice(39167, "AnalogMicGain", m_extra.AnaMic, fromOne(5));
}

} // namespace radio
