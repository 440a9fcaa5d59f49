// Start-up in order, its failures, and the program's end.
#include <unistd.h>

#include "support/app_fixture.h"
#include "platform/simulate.h"
#include "support/reset_program.h"

namespace {

using platform::Control;
using platform::Item;
using testing_support::Collection;

using StartUp = ProgramTest;

// With a single joke in the collection the choice can only fall on it, so the test can name the
// text and the number. Jokes are numbered from 1.
TEST_F(StartUp, ShowsAJokeOfTheCollectionFromItsOwnFolder) {
    Write("quirbl.dat", Collection({"The only joke."}));
    Start();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(platform::MainWindowVisible());
    EXPECT_EQ(platform::Text(Control::JokeText), "The only joke.");
    EXPECT_EQ(platform::Focused(), Control::DummyText);
    EXPECT_EQ(jokes::JokeCount, 1);
    EXPECT_EQ(jokes::CurrentJoke, 1);
    EXPECT_FALSE(platform::headless::Ended());
}

// The test writes no collection, so start-up meets a folder without one. The box comes up while
// the window is still hidden, and the program ends there.
TEST_F(StartUp, AMissingCollectionEndsTheProgramBeforeTheWindowShows) {
    Start();
    EXPECT_TRUE(platform::headless::Ended());
    EXPECT_FALSE(platform::MainWindowVisible());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Error: cannot find quirbl.dat file. " + programDir);
    EXPECT_FALSE(Boxes()[0].windowVisible);
}

// The file is there, so start-up gets as far as reading it and runs past its end. Unlike a missing
// file, this leaves the program running, with no joke put in the display.
TEST_F(StartUp, AnEmptyCollectionIsReportedAndTheWindowStillComesUp) {
    Write("quirbl.dat", "");
    Start();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Error in Main: Input past end of file 62");
    EXPECT_EQ(Boxes()[0].title, "Quirbel");
    EXPECT_EQ(Boxes()[0].icon, platform::Icon::None);
    EXPECT_TRUE(platform::MainWindowVisible());
    EXPECT_EQ(platform::Text(Control::JokeText), "JokeText");
    EXPECT_EQ(platform::Focused(), Control::DummyText);
    EXPECT_FALSE(platform::headless::Ended());
}

TEST_F(StartUp, TheFirstRunWarnsBeforeTheWindowAndFiltersTheFirstJoke) {
    // Without censor.dat the start counts as the first run, which checks every category and saves
    // the marks: 131070 is 2 + 4 + ... + 65536, sixteen powers of two.
    std::filesystem::remove(programDir + "/censor.dat");
    Write("quirbl.dat", Collection({"A lawyer walks into a bar."}));
    Start();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].icon, platform::Icon::Exclamation);
    EXPECT_FALSE(Boxes()[0].windowVisible);
    EXPECT_EQ(platform::Text(Control::JokeText), "CENSORED");
    EXPECT_EQ(Read("censor.dat"), "\" 131070\"\r\n");
}

TEST_F(StartUp, ExitAndClosingEndAtOnceWritingNothing) {
    Write("quirbl.dat", Collection({"x"}));
    // MenuFile is never chosen here; it only marks the round that closes the window.
    for (Item how : {Item::FileExit, Item::MenuFile}) {
        FreshProgram();
        StartQuietly();
        EXPECT_EQ(jokes::JokeCount, 1);  // counted afresh: the collection holds one joke
        // Taken after start-up, so that only what the ending itself writes could make a
        // difference.
        auto before = Snapshot();
        if (how == Item::FileExit)
            platform::user::Choose(Item::FileExit);
        else
            platform::user::CloseWindow();
        EXPECT_TRUE(platform::headless::Ended());
        EXPECT_EQ(platform::headless::ExitCode(), 0);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(StartUp, AFailingCommandIsShownAndEndsTheProgram) {
    Write("quirbl.dat", Collection({"x"}));
    Start();
    // Removed only once the program is up, so the failure falls to New Joke, which needs the file
    // again. The old joke stays in the display, and the exit code is 1 where an ordinary exit
    // gives 0.
    std::filesystem::remove(programDir + "/quirbl.dat");
    platform::user::Choose(Item::FileNew);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "File not found");
    EXPECT_TRUE(platform::headless::Ended());
    EXPECT_EQ(platform::headless::ExitCode(), 1);
    EXPECT_EQ(platform::Text(Control::JokeText), "x");
}

}  // namespace
