/*
 * Fills the prompt-tone, recording and audio pages of the options dialog. Most rows tie a choice
 * directly to one field of m_option or m_extra. The three tone sets in m_tones are edited as text
 * instead: a box's setter stores the number as typed, and the limits are applied when the box is
 * left. SaveToneTips applies the same limits to the stored records, and play runs it before it
 * hands a set to the player.
 */
#include "platform/numbers.h"
#include "settings/number_lists.h"
#include "settings/option_dialog.h"

namespace radio {

namespace {

constexpr TextId FrequencyTitle = T(39310, "Pitch (Hz)");
constexpr TextId LengthTitle = T(39311, "Length (ms)");
constexpr TextId FirstToneLabel = T(39312, "Tone 1");

constexpr int LowestTone = 300; // Hz
constexpr int HighestTone = 3000;
constexpr int LongestTone = 200; // ms
constexpr int LengthStep = 10;

// A pitch below the lowest tone becomes 0 instead of being raised to the limit, while one above
// the highest is lowered to it: 299 gives 0, 300 stays, 4500 gives 3000.
int checkedFrequency(int hertz)
{
    return hertz < LowestTone ? 0 : std::min(hertz, HighestTone);
}

// The value is limited first, and the integer division then rounds it down to a whole step: 157
// gives 150, 9 gives 0, 250 gives 200. As the longest tone is itself a multiple of the step,
// rounding never leaves the range.
int checkedLength(int milliseconds)
{
    return std::clamp(milliseconds, 0, LongestTone) / LengthStep * LengthStep;
}

// The box keeps a reference to `member`, so the tone record must outlive it and stay where it is.
// The setter stores the number without a check; `checked` only shapes the text made on leaving.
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
    page.left.choice(T(30158, "Message Alert"), "SMSAlert", m_option.MsgRing,
                     {T(30081, "None"), T(30082, "Ring")});
    page.left.choice(T(30171, "Call Alert"), "CallAlert", m_option.CallRing,
                     {T(30081, "None"), T(30082, "Ring")});
    page.left.choice(T(30173, "Talk-Permit Tone"), "TalkPermit", m_option.TalkTips,
                     {Text::Off, T(39038, "Type 1"), T(39039, "Type 2"), T(39040, "Type 3")});
    page.left.choice(T(30178, "Idle-Channel Tone"), "IdleChannelTone", m_option.SqOnVoice,
                     {Text::Off, "Type 1", "Type 2", "Type 3"});
    page.left.choice(T(30174, "Digital Call-Reset Tone"), "DigiCallResetTone", m_option.OverVoice, offOn());
    page.right.choice(T(30132, "Key Tone"), "KeyTone", m_option.Beep, offOn());
    page.right.choice(T(39117, "Key Tone Level"), "Key Sound Adjustable", m_option.KeyVoiceSet,
                      zeroAs(T(39067, "Adjustable"), 15));
    page.right.choice(T(30181, "Start-Up Sound"), "StartupSound", m_option.Boot_Sound, offOn());
    page.right.choice(T(30190, "Volume-Change Prompt"), "VolumeChangePrompt", m_option.VolNoteEn, offOn());
    page.right.choice(T(39166, "Analog Idle-Channel Tone"), "AnalogIdleChannelTone", m_extra.AnaSqOnVoice,
                      offOn());

    Section& sets = page.whole.row().evenly();
    addToneSet(sets.group(T(39300, "Talk-Permit Tones"), "TalkPermitTones"), m_tones.S);
    addToneSet(sets.group(T(39301, "Idle-Channel Tones"), "IdleChannelTones"), m_tones.E);
    addToneSet(sets.group(T(39302, "Call-Reset Tones"), "CallResetTones"), m_tones.O);
}

void Frm_Opt::addToneSet(Section& group, ToneSet& set)
{
    // Three cells make a row: the tone's name, its pitch and its length. The empty note fills the
    // corner above the names.
    Section& table = group.table(3);
    table.note({});
    table.note(FrequencyTitle);
    table.note(LengthTitle);
    for (int index = 0; index < std::ssize(set); ++index) {
        // The labels have consecutive text ids, so the third tone takes 39312 + 2 = 39314.
        const QString name = GetLangText(FirstToneLabel + index);
        table.note(name);
        addToneBox(table, name + ' ' + GetLangText(FrequencyTitle), set[index].Freq, 4, checkedFrequency)
            .named(QString("Frequency%1").arg(index + 1));
        addToneBox(table, name + ' ' + GetLangText(LengthTitle), set[index].Time, 3, checkedLength)
            .named(QString("Length%1").arg(index + 1));
    }
    // The button also refers to `set` itself, so a click plays the values of that moment and not
    // those from when the page was built.
    group.button("Play", {}, [this, &set] { play(set); }).named("Command_Play");
}

void Frm_Opt::SaveToneTips()
{
    // Pointers are listed because a braced list of the sets themselves would hold copies, and the
    // limits would never reach m_tones. Running this twice does no harm: checked values pass
    // unchanged.
    for (ToneSet* set : {&m_tones.S, &m_tones.E, &m_tones.O}) {
        for (ToneTipData& tone : *set)
            tone = {checkedFrequency(tone.Freq), checkedLength(tone.Time)};
    }
}

void Frm_Opt::play(const ToneSet& set)
{
    // `set` is a part of m_tones, so this corrects the very values that are copied below. Without
    // it a number stored from a box that was not left yet could be played outside the limits.
    SaveToneTips();
    std::vector<Tone> tones;
    for (const ToneTipData& tone : set)
        tones.push_back({tone.Freq, tone.Time});
    m_player(m_workspace.folder(), tones);
}

void Frm_Opt::addRecording(const Page& page)
{
    page.left.choice(T(30152, "Recording"), "RecordFunction", m_option.Record_En, offOn());
    // The field counts steps of 0.2 seconds, so a stored 5 reads as 1.0.
    page.left.choice(T(39110, "Recording Delay"), "RecordDelay", m_option.RecordDelay,
                     numbers(0, 25, {.times = 0.2, .decimals = 1, .unit = Text::Seconds}));
}

void Frm_Opt::addAudio(const Page& page)
{
    // Both volume limits offer this one list, so equal numbers have equal names in the two rows.
    const Choices volumes = zeroAs(T(39057, "Level 0"), 8);
    page.left.choice(T(30183, "Maximum Volume"), "MaximumVolume", m_option.MaxVol, volumes);
    page.left.choice(T(39108, "Maximum Headset Volume"), "MaxHeadsetVolume", m_option.EarMaxVol, volumes);
    page.left.choice(T(30149, "Microphone Gain"), "MicGain", m_option.MicLevel, fromOne(5));
    page.left.choice(T(39102, "Enhanced Audio"), "EnhancedAudio", m_option.EnSoundEffect,
                     {"Normal", "Mic Enhance"});
    page.left.choice(T(39167, "Analog Microphone Gain"), "AnalogMicGain", m_extra.AnaMic, fromOne(5));
}

} // namespace radio
