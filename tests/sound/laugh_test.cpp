// The laugh chosen for a joke: by its number modulo 3.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "sound/sound.h"
#include "support/reset_program.h"

namespace {

TEST(PlayLaugh, ChoosesTheLaughByTheJokesNumberModuloThree) {
    // The whole list of sounds is compared, so a second sound for one joke would fail too. The
    // last row is the largest int16_t: 32767 = 3 * 10922 + 1, remainder 1, hence the second laugh.
    const std::pair<int16_t, const char*> cases[] = {
        {0, "laugh01.wav"}, {1, "laugh02.wav"}, {2, "laugh03.wav"}, {3, "laugh01.wav"},
        {4, "laugh02.wav"}, {5, "laugh03.wav"}, {6, "laugh01.wav"}, {7, "laugh02.wav"},
        {8, "laugh03.wav"}, {9, "laugh01.wav"}, {32767, "laugh02.wav"},
    };
    for (const auto& [joke, laugh] : cases) {
        // Without a reset in each round, the laughs of earlier rows would still be in the list.
        testing_support::ResetProgram();
        sound::PlayLaugh(joke);
        EXPECT_EQ(platform::headless::SoundsPlayed(), std::vector<std::string>{laugh}) << "joke " << joke;
    }
}

}  // namespace
