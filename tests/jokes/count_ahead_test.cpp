// Counting ahead at start-up: CountJokes gives what it would have counted itself, and only
// takes the early count while the collection is still the file that was counted.
#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "jokes/jokes.h"
#include "platform/failure.h"
#include "platform/headless/headless.h"
#include "support/reset_program.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::Collection;
using testing_support::ScratchDir;

class CountAhead : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetProgram();
        platform::SetApplication("Quirbel", "");
    }
    void TearDown() override { testing_support::ResetProgram(); }
    // CountJokes after CountAhead: the count, or -1 when the program ended (with its box).
    int CountedAhead() {
        jokes::CountAhead();
        try {
            jokes::CountJokes();
        } catch (const platform::ProgramEnded&) {
            return -1;
        }
        return jokes::JokeCount;
    }
    static std::string Records(int n) {
        std::string bytes;
        for (int i = 0; i < n; ++i) bytes += "\"j\"\r\n";
        return bytes;
    }
    ScratchDir dir;
};

TEST_F(CountAhead, GivesWhatCountingAtOnceGives) {
    const struct {
        const char* what;
        std::string bytes;  // the collection; "" for none at all
        int count;          // -1: the program ends with the message
    } cases[] = {
        {"three jokes", Collection({"a", "b \"quoted\"", "c"}), 3},
        {"as many as the program takes", Records(32767), 32767},
        {"one too many", Records(32768), -1},
        {"no collection", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ResetProgram();
        std::filesystem::remove(dir.path() + "/quirbl.dat");
        if (!c.bytes.empty()) dir.Write("quirbl.dat", c.bytes);
        EXPECT_EQ(CountedAhead(), c.count);
        if (c.count < 0) {
            ASSERT_EQ(platform::headless::Boxes().size(), 1u);
            EXPECT_EQ(platform::headless::Boxes()[0].text, "Error: cannot find quirbl.dat file. " + dir.path());
        } else {
            EXPECT_TRUE(platform::headless::Boxes().empty());
        }
    }
}

// The early count has read one file when another is put in its place: the count given is the
// new file's. The early count's closing of the old file is waited for, so that the new one
// comes after it, deterministically.
TEST_F(CountAhead, AFileReplacedAfterItWasCountedAheadIsCountedAgain) {
    const std::string path = dir.path() + "/quirbl.dat";
    dir.Write("quirbl.dat", Collection({"one", "two", "three"}));
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, path.c_str(), IN_CLOSE_NOWRITE), 0);
    jokes::CountAhead();
    alignas(inotify_event) char event[sizeof(inotify_event) + 256];
    ASSERT_GT(::read(watch, event, sizeof event), 0);  // the early count is done with the old file
    ::close(watch);
    dir.Write("new.dat", Collection({"1", "2", "3", "4", "5"}));
    ASSERT_EQ(std::rename((dir.path() + "/new.dat").c_str(), path.c_str()), 0);
    jokes::CountJokes();
    EXPECT_EQ(jokes::JokeCount, 5);
    EXPECT_TRUE(platform::headless::Boxes().empty());
}

}  // namespace
