// Counting, drawing, loading and File > New Joke, on small collections.
#include "jokes/jokes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "jokes/random.h"
#include "platform/failure.h"
#include "platform/headless/headless.h"
#include "support/reset_program.h"
#include "support/scratch_dir.h"

namespace {

using platform::Control;
using testing_support::Collection;
using testing_support::ScratchDir;

class Jokes : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetProgram();
        // A known text in the display lets a test tell a load that failed and changed nothing from
        // one that cleared it.
        platform::SetText(Control::JokeText, "JokeText");
    }
    // Counts a collection, as start-up does; gives whether the program went on.
    bool Count(const std::string& bytes) {
        dir.Write("quirbl.dat", bytes);
        try {
            // Only ProgramEnded becomes false; another exception, such as platform::Failure,
            // leaves Count and fails the test.
            jokes::CountJokes();
        } catch (const platform::ProgramEnded&) {
            return false;
        }
        return true;
    }
    ScratchDir dir;
};

TEST_F(Jokes, CountsEveryRecordUpToTheLimit) {
    std::string bytes;
    for (int i = 0; i < jokes::kMaxJokes; ++i) bytes += "\"j\"\r\n";
    ASSERT_TRUE(Count(bytes));
    EXPECT_EQ(jokes::JokeCount, 32767);
    EXPECT_TRUE(platform::headless::Boxes().empty());
}

TEST_F(Jokes, OneRecordTooManyEndsTheProgramWithTheMessage) {
    platform::SetApplication("Quirbel", "");  // as start-up names the program: the box's title
    std::string bytes;
    // With <= the loop runs from 0 to 32767 and writes 32768 records, one more than the test
    // above.
    for (int i = 0; i <= jokes::kMaxJokes; ++i) bytes += "\"j\"\r\n";
    EXPECT_FALSE(Count(bytes));
    ASSERT_EQ(platform::headless::Boxes().size(), 1u);
    // The file is there, yet the text is the one for a file not found: going over the limit has no
    // message of its own.
    EXPECT_EQ(platform::headless::Boxes()[0].text, "Error: cannot find quirbl.dat file. " + dir.path());
    EXPECT_EQ(platform::headless::Boxes()[0].title, "Quirbel");
}

TEST_F(Jokes, AMissingOrUnreadableCollectionEndsTheProgram) {
    dir.Write("other.dat", "");
    EXPECT_THROW(jokes::CountJokes(), platform::ProgramEnded);
    // A directory under the collection's name exists but holds no records to read, the second way
    // to fail.
    std::filesystem::create_directory(dir.path() + "/quirbl.dat");
    EXPECT_THROW(jokes::CountJokes(), platform::ProgramEnded);
    // No reset lies between the two failures, so their boxes add up.
    EXPECT_EQ(platform::headless::Boxes().size(), 2u);
}

TEST_F(Jokes, EveryJokeCanBeDrawnAndNothingElse) {
    ASSERT_TRUE(Count(Collection({"a", "b", "c", "d", "e", "f", "g"})));
    // The fixed seed keeps the draws the same in each run; 2000 draws over seven jokes come to
    // about 285 for each.
    jokes::Randomize(12345);
    std::set<int> drawn;
    for (int i = 0; i < 2000; ++i) {
        jokes::PickRandomJoke();
        drawn.insert(jokes::CurrentJoke);
    }
    // Comparing whole sets catches both a joke never drawn and a number outside 1 to 7, such as 0
    // or 8.
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Jokes, OneJokeAlwaysDrawsOneAndNoJokesDrawsNothing) {
    ASSERT_TRUE(Count(Collection({"only"})));
    for (int i = 0; i < 50; ++i) {
        jokes::PickRandomJoke();
        ASSERT_EQ(jokes::CurrentJoke, 1);
    }
    jokes::JokeCount = 0;
    // The loop left 1 here, so 0 is put back to show that a draw from no jokes leaves the number
    // alone.
    jokes::CurrentJoke = 0;
    jokes::PickRandomJoke();
    EXPECT_EQ(jokes::CurrentJoke, 0);
}

TEST_F(Jokes, LoadingShowsTheJokeWithItsQuotesRestored) {
    ASSERT_TRUE(Count(Collection({"first", "He said \x7fno, thanks\x7f, twice.", ""})));
    jokes::CurrentJoke = 2;
    jokes::LoadJoke();
    EXPECT_EQ(platform::Text(Control::JokeText), "He said \"no, thanks\", twice.");
    jokes::CurrentJoke = 3;
    jokes::LoadJoke();
    EXPECT_EQ(platform::Text(Control::JokeText), "");
    jokes::CurrentJoke = 0;  // before any draw the first record is taken
    jokes::LoadJoke();
    EXPECT_EQ(platform::Text(Control::JokeText), "first");
}

TEST_F(Jokes, AFailedLoadKeepsTheDisplay) {
    ASSERT_TRUE(Count(Collection({"a", "b"})));
    jokes::CurrentJoke = 3;  // the file lost a record since counting
    EXPECT_THROW(jokes::LoadJoke(), platform::Failure);
    EXPECT_EQ(platform::Text(Control::JokeText), "JokeText");
    // The count is still 2 and joke 1 was valid, but loading needs the file itself and fails
    // without it.
    std::filesystem::remove(dir.path() + "/quirbl.dat");
    jokes::CurrentJoke = 1;
    EXPECT_THROW(jokes::LoadJoke(), platform::Failure);
    EXPECT_EQ(platform::Text(Control::JokeText), "JokeText");
}

TEST_F(Jokes, AnEmptyCollectionCountsZeroAndCannotLoad) {
    // An empty file counts as zero jokes and the program goes on, unlike a missing one, which ends
    // it.
    ASSERT_TRUE(Count(""));
    EXPECT_EQ(jokes::JokeCount, 0);
    jokes::PickRandomJoke();
    EXPECT_THROW(jokes::LoadJoke(), platform::Failure);
    EXPECT_EQ(platform::Text(Control::JokeText), "JokeText");
}

TEST_F(Jokes, NewJokeDrawsAndLoads) {
    // With a single record the draw can only give 1, so the text is known without a seed.
    ASSERT_TRUE(Count(Collection({"one and only"})));
    jokes::FileNew_Click();
    EXPECT_EQ(jokes::CurrentJoke, 1);
    EXPECT_EQ(platform::Text(Control::JokeText), "one and only");
}

TEST(ReplaceChar, ReplacesEveryOccurrenceAndNothingElse) {
    // The literal "a\x7f" "b\x7f" is in two parts because b is a hex digit and would otherwise be
    // read as part of the escape.
    struct Case {
        std::string in, out;
    } cases[] = {{"", ""}, {"plain", "plain"}, {"\x7f", "\""}, {"\x7f\x7f\x7f", "\"\"\""}, {"a\x7f" "b\x7f", "a\"b\""}};
    for (auto& c : cases) {
        std::string text = c.in;
        jokes::ReplaceChar(text, '\x7f', '"');
        EXPECT_EQ(text, c.out);
    }
}

}  // namespace
