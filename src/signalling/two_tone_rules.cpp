/*
 * Turns tones into text and typed text into tones, and repairs the 2-tone settings. Setters never
 * refuse a number: one out of range moves to the nearest limit. The encode and decode variants
 * share the first tone's logic but treat an emptied name and a typed 0 differently.
 */
#include "signalling/two_tone_rules.h"

#include "forms/choices.h"
#include "model/code_texts.h"
#include "model/table.h"
#include "platform/numbers.h"
#include "signalling/common_rules.h"

namespace radio {

namespace {

// Frequencies in Hz.
constexpr double NoToneBelow = 1;
constexpr double LowestDecodeTone = 280; // only for the two tones of Tone2Data itself
constexpr double DefaultDecodeTone = 2000;

constexpr int DefaultLongTone = 10;
constexpr int DefaultGap = 10;
constexpr int LastResponse = 2;

double listTone(double hz)
{
    return std::clamp(hz, LowestTwoTone, HighestTwoTone);
}

void commitFirstTone(auto& entry, QStringView text)
{
    const std::optional<double> hz = toNumber(text);
    // Asked before Valid changes: only an entry that was unused loses its leftovers. A new tone in
    // a used entry keeps the second tone and the name.
    if (hz && !isUsed(entry)) {
        entry.SecondTone = 0;
        entry.ToneShow.clear();
    }
    // Text without a number only clears Valid; the old FirstTone stays in the entry.
    entry.Valid = hz.has_value();
    if (hz)
        entry.FirstTone = listTone(*hz);
}

void Clamp_2ToneFre(double& hz)
{
    // Going through the text rounds to one decimal: 1000.04 becomes 1000.0, and 150 is then raised
    // to 280. The default serves a value whose text does not read back as a number.
    hz =
        std::clamp(toNumber(firstToneText(hz)).value_or(DefaultDecodeTone), LowestDecodeTone, HighestTwoTone);
}

} // namespace

QString firstToneText(double hz)
{
    return formatFixed(hz, 1);
}

QString secondToneText(double hz)
{
    return hz >= NoToneBelow ? firstToneText(hz) : QString();
}

void setFirstTone(Tone2InfData& entry, QStringView text)
{
    commitFirstTone(entry, text);
    // An emptied encode entry loses its name at once, a decode entry only when it is used again.
    if (!isUsed(entry))
        entry.ToneShow.clear();
}

void setFirstTone(Tone2DecodeData& entry, QStringView text)
{
    commitFirstTone(entry, text);
}

void setSecondTone(Tone2InfData& entry, QStringView text)
{
    const std::optional<double> hz = toNumber(text);
    entry.SecondTone = hz ? listTone(*hz) : 0;
}

void setSecondTone(Tone2DecodeData& entry, QStringView text)
{
    const double hz = toNumber(text).value_or(0);
    // A typed 0.5 counts as no tone, while 1 is raised to the lowest one.
    entry.SecondTone = hz >= NoToneBelow ? listTone(hz) : 0;
}

void repairTone2Data(Tone2Data& settings)
{
    keepWithin(settings.LongTone, ShortestTone2Duration, LongestTone2Duration, DefaultLongTone);
    keepWithin(settings.Interval, 0, LongestTone2Gap, DefaultGap);
    keepWithin(settings.Beep, 0, 1, 0);
    keepWithin(settings.Decode_ACK, 0, LastResponse, 0);
    Clamp_2ToneFre(settings.Decode_FirstTone);
    Clamp_2ToneFre(settings.Decode_SecondTone);
}

} // namespace radio
