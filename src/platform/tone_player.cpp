/*
 * Renders tones as 16-bit samples and passes them to an audio module that is looked up at run
 * time. Rendering comes first, so a list that gives no samples never loads the module.
 */
#include "platform/tone_player.h"

#include "platform/audio/audio_module.h"

#include <QLibrary>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace radio {

namespace {

constexpr int LowestHertz = 50;
constexpr int SamplesPerMillisecond = ToneSampleRate / 1000;
constexpr double Amplitude = 10000;

/// A tone that starts or stops at full strength clicks.
constexpr double FadeSamples = 2 * SamplesPerMillisecond;

} // namespace

std::vector<std::int16_t> renderTones(std::span<const Tone> tones)
{
    std::vector<std::int16_t> samples;
    for (const Tone& tone : tones) {
        const int count = tone.milliseconds * SamplesPerMillisecond;
        // A step of 0 keeps the sine at 0, so a pause still takes its full length in silent
        // samples.
        const double step = tone.hertz < LowestHertz ? 0 : 2 * std::numbers::pi * tone.hertz / ToneSampleRate;
        for (int i = 0; i < count; ++i) {
            // The nearer end sets the strength: at 48 samples per millisecond the fade is 96
            // samples, so sample 0 is silent, sample 48 has half strength and sample 96 of a long
            // tone has all of it.
            const double fade = std::min(1.0, std::min(i, count - 1 - i) / FadeSamples);
            samples.push_back(static_cast<std::int16_t>(std::lround(Amplitude * fade * std::sin(step * i))));
        }
    }
    return samples;
}

void PlayBeepList(const ProgramFolder& folder, std::span<const Tone> tones)
{
    const std::vector<std::int16_t> samples = renderTones(tones);
    if (samples.empty())
        return;
    // Once loaded, the module stays for the rest of the run.
    const QFunctionPointer entry = QLibrary::resolve(folder.file(AudioModule), AudioModuleEntry);
    if (entry)
        reinterpret_cast<decltype(&radioPlaySamples)>(entry)(samples.data(), std::ssize(samples),
                                                             ToneSampleRate);
}

} // namespace radio
