/*
 * Checks the samples made from a list of tones, and that the audio module is loaded only once
 * there is something to play.
 */
#include "platform/audio/audio_module.h"
#include "platform/tone_player.h"
#include "support/program_folders.h"

#include <QLibrary>

#include <gmock/gmock.h>

namespace radio {
namespace {

// Counts the steps from zero or below to above zero, one for each cycle of a tone.
int cycles(std::span<const std::int16_t> samples)
{
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        count += samples[i - 1] <= 0 && samples[i] > 0;
    return count;
}

TEST(TonePlayer, TonesHaveTheirPitchLengthAndOrder)
{
    const std::vector<Tone> tones{{1000, 100}, {49, 50}, {2000, 0}, {300, 200}};
    const std::vector<std::int16_t> rendered = renderTones(tones);
    const std::span samples(rendered);

    // 350 ms at 48 samples per ms. The first 100 ms at 1000 Hz hold 100 cycles and the last 200 ms
    // at 300 Hz hold 60; the 49 Hz tone comes out silent, and the tone of 0 ms adds nothing.
    ASSERT_EQ(samples.size(), 350u * 48);
    EXPECT_EQ(cycles(samples.first(4800)), 100);
    EXPECT_EQ(std::ranges::count(samples.subspan(4800, 2400), 0), 2400);
    EXPECT_EQ(cycles(samples.last(9600)), 60);
}

TEST(TonePlayer, TheModuleIsShippedAndLoadedOnlyToPlay)
{
    const ProgramFolder folder = test::builtProgramFolder();
    const std::vector<Tone> pause{{0, 10}};
    QLibrary module(folder.file(AudioModule));

    PlayBeepList(test::TempProgramFolder(), pause); // a folder without the module
    PlayBeepList(folder, {});
    EXPECT_FALSE(module.isLoaded());

    PlayBeepList(folder, pause);
    EXPECT_TRUE(module.isLoaded());
    EXPECT_NE(module.resolve(AudioModuleEntry), nullptr);
}

} // namespace
} // namespace radio
