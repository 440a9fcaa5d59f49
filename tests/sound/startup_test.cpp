// Laughs in the running program: at start-up and with each New Joke while sound is on,
// never from the switch itself, and none while it is off.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "jokes/jokes.h"
#include "platform/headless/headless.h"
#include "platform/simulate.h"
#include "sound/sound.h"
#include "support/reset_program.h"
#include "support/scratch_dir.h"

namespace {

using platform::Control;
using platform::Item;
using testing_support::Collection;
using testing_support::ScratchDir;

// The remainders 0, 1 and 2 become the file numbers 1, 2 and 3: joke 5 gives 5 % 3 + 1 = 3, so
// "laugh03.wav", and joke 3 gives "laugh01.wav".
std::string Laugh(int joke) { return "laugh0" + std::to_string(joke % 3 + 1) + ".wav"; }

class Laughs : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetProgram();
        platform::headless::SetExecutableDir(dir.path());
        dir.Write("censor.dat", "0\r\n");
    }
    // Both files must be in place before Main runs, because start-up reads the jokes and the sound
    // setting from them.
    void Start(const std::string& collection, const std::string& settings) {
        dir.Write("quirbl.dat", collection);
        dir.Write("jokereg.dat", settings);
        platform::headless::RunStart(app::Main);
    }
    const std::vector<std::string>& Played() { return platform::headless::SoundsPlayed(); }
    ScratchDir dir;
};

// The switch is the 16-bit value at bytes 128 and 129, after 128 bytes of filler; two 0xFF bytes
// read as -1, which is on.
std::string On() { return std::string(128, '\0') + "\xff\xff"; }

// There are no laugh files in the folder at all: playing one says nothing.
TEST_F(Laughs, WithSoundOnStartUpAndEachNewJokeLaughForTheirJoke) {
    Start(Collection({"one", "two", "three", "four", "five"}), On());
    EXPECT_TRUE(platform::Checked(Item::OptionsSound));
    // A joke number below 1 would put the index CurrentJoke - 1 at the end of this test out of
    // range, so the test stops here.
    ASSERT_GE(jokes::CurrentJoke, 1);
    EXPECT_EQ(Played(), std::vector<std::string>{Laugh(jokes::CurrentJoke)});
    // A copy, because Played() returns a reference to the program's own list, which grows with
    // each laugh.
    std::vector<std::string> expected = Played();
    for (int i = 0; i < 8; ++i) {
        platform::user::Choose(Item::FileNew);
        // Which joke comes up is not fixed, so the expected laugh is worked out from CurrentJoke
        // after each draw, before the next one replaces it.
        expected.push_back(Laugh(jokes::CurrentJoke));
    }
    EXPECT_EQ(Played(), expected);
    EXPECT_TRUE(platform::headless::Boxes().empty());
    EXPECT_FALSE(platform::headless::Ended());
    EXPECT_EQ(platform::Text(Control::JokeText),
              (std::vector<std::string>{"one", "two", "three", "four", "five"})[jokes::CurrentJoke - 1]);
}

TEST_F(Laughs, TheSwitchPlaysNothingAndSilencesTheNextNewJoke) {
    Start(Collection({"one", "two"}), On());
    const std::string shown = platform::Text(Control::JokeText);
    platform::user::Choose(Item::OptionsSound);
    EXPECT_EQ(sound::SoundOn, 0);
    EXPECT_EQ(platform::Text(Control::JokeText), shown);
    // The one laugh counted here is the one from start-up; neither the switch nor New Joke with
    // sound off may add to it.
    EXPECT_EQ(Played().size(), 1u);
    platform::user::Choose(Item::FileNew);
    EXPECT_EQ(Played().size(), 1u);
    platform::user::Choose(Item::OptionsSound);
    EXPECT_EQ(sound::SoundOn, -1);
    EXPECT_EQ(Played().size(), 1u);
    platform::user::Choose(Item::FileNew);
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(Laughs, AJokeFoundBySearchGetsNoLaugh) {
    Start(Collection({"a cat", "a dog", "a cow", "a dogfish"}), On());
    ASSERT_EQ(Played().size(), 1u);
    // "dog" is also in "a dogfish", so Find stops at joke 2 and Find Next has joke 4 to go to;
    // both show a new joke without a laugh.
    platform::headless::QueueInput("dog");
    platform::user::Choose(Item::SearchFind);
    ASSERT_EQ(platform::Text(Control::JokeText), "a dog");
    platform::user::Choose(Item::SearchNext);
    ASSERT_EQ(platform::Text(Control::JokeText), "a dogfish");
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(Laughs, WithoutTheFileSoundIsOffAndTheFileIsCreatedEmpty) {
    // Start is not used here, since it would write "jokereg.dat", the file that has to be absent.
    dir.Write("quirbl.dat", Collection({"one", "two"}));
    platform::headless::RunStart(app::Main);
    platform::user::Choose(Item::FileNew);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(platform::Checked(Item::OptionsSound));
    EXPECT_TRUE(dir.Exists("jokereg.dat"));
    EXPECT_EQ(dir.Read("jokereg.dat"), "");
}

// No joke drawn: the load fails and is reported, and the laugh is that of joke 0.
TEST_F(Laughs, AnEmptyCollectionStillLaughsWithTheFirstLaugh) {
    Start("", On());
    ASSERT_EQ(platform::headless::Boxes().size(), 1u);
    // rfind with position 0 can match only at the very start, so this checks the prefix and leaves
    // the rest of the message open.
    EXPECT_EQ(platform::headless::Boxes()[0].text.rfind("Error in Main: ", 0), 0u);
    EXPECT_EQ(Played(), std::vector<std::string>{"laugh01.wav"});
}

}  // namespace
