#pragma once

#include <QtGlobal>

#include <cstdint>

// Qt Multimedia brings some twenty libraries with it, which every start of the program would have to load. So
// only a module beside the executable links it, and that is loaded when something is to sound.

namespace radio {

inline constexpr char AudioModule[] = "radio-audio";
inline constexpr char AudioModuleEntry[] = "radioPlaySamples";

/// Copies the mono samples and starts playing them.
extern "C" Q_DECL_EXPORT void radioPlaySamples(const std::int16_t* samples, qsizetype count, int sampleRate);

} // namespace radio
