#pragma once

#include "platform/program_folder.h"

#include <cstdint>
#include <span>
#include <vector>

namespace radio {

struct Tone {
    int hertz = 0; // below 50 the tone is a pause
    int milliseconds = 0;

    bool operator==(const Tone&) const = default;
};

inline constexpr int ToneSampleRate = 48000;

/// The tones one after the other, as mono samples at ToneSampleRate.
std::vector<std::int16_t> renderTones(std::span<const Tone> tones);

/// Starts the tones on the default audio output and returns; they play to their end whatever becomes of the
/// caller. Without an audio device, or without the audio module in the program folder, nothing sounds.
void PlayBeepList(const ProgramFolder& folder, std::span<const Tone> tones);

} // namespace radio
