// A long run of the whole program on the headless platform: 10,000 New Jokes and 1,000
// searches over a collection of 32,767 jokes. The program keeps nothing between commands
// and holds no file open between them, so its memory stays where it was once it has run
// each command, and it ends with the files open that it started with.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/startup.h"
#include "jokes/jokes.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/simulate.h"
#include "search/search.h"
#include "sound/sound.h"
#include "support/reset_program.h"
#include "support/scratch_dir.h"

namespace {

using platform::Control;
using platform::Item;

constexpr int kJokes = 32767;
constexpr int kNewJokes = 10000;
constexpr int kSearches = 1000;
constexpr int kNeedleEvery = 32;  // jokes 32, 64, ... hold the searched text: 1,023 of them

// Jokes of about 300 bytes made of words that hold no censorship keyword, so that the
// filter tries every keyword of every category and still shows the joke.
std::string BigCollection() {
    static const char* const kWords[] = {"boat",  "pot",   "fig,", "old",  "a",    "head", "frog",
                                         "camp",  "band,", "wing", "nose", "pet",  "slow", "plan",
                                         "spoon", "full",  "red",  "bag",  "star", "call"};
    std::string bytes;
    bytes.reserve(kJokes * 310);
    for (int n = 1; n <= kJokes; ++n) {
        std::string joke = "Joke " + std::to_string(n) + ":";
        if (n % kNeedleEvery == 0) joke += " a \x7fneedle\x7f";
        for (unsigned w = n; joke.size() < 300; w = w * 7 + 3) joke += std::string(" ") + kWords[w % 20];
        bytes += "\"" + joke + "\"\r\n";
    }
    return bytes;
}

long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

// The files open in this process: the number, and what the ones beyond the standard
// three lead to.
std::string OpenFiles() {
    std::string files;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ignored;
        files += entry.path().filename().string() + " -> " +
                 std::filesystem::read_symlink(entry.path(), ignored).string() + "\n";
    }
    return files;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

// glibc's per-thread cache keeps freed blocks that malloc counts as in use; ctest turns
// it off for this test, so that the count is exact. Run by hand, allow for its blocks.
bool HeapCountIsExact() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::string(tunables).find("glibc.malloc.tcache_count=0") != std::string::npos;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;  // its allocator holds freed memory back: sizes say nothing
#else
constexpr bool kSanitized = false;
#endif

}  // namespace

TEST(Soak, TenThousandNewJokesAndAThousandSearchesKeepMemoryAndOpenFilesLevel) {
    testing_support::ScratchDir dir;
    dir.Write("quirbl.dat", BigCollection());
    dir.Write("censor.dat", "\" 131071\"\r\n");  // every category checked, and no warning
    testing_support::ResetProgram();
    platform::headless::SetExecutableDir(dir.path());
    const std::string filesAtStart = OpenFiles();

    platform::headless::RunStart(app::Main);
    ASSERT_TRUE(platform::MainWindowVisible());
    ASSERT_EQ(jokes::JokeCount, kJokes);

    auto newJokes = [](int count) {
        for (int k = 0; k < count; ++k) platform::user::Choose(Item::FileNew);
    };
    // Find Next from hit to hit: each reads the collection from its start.
    auto findNext = [](int count) {
        for (int k = 0; k < count; ++k) platform::user::Choose(Item::SearchNext);
    };

    // Every command has run once before memory is measured.
    newJokes(100);
    platform::headless::QueueInput("NEEDLE");
    platform::user::Choose(Item::SearchFind);
    findNext(9);
    // The display's text keeps the room of the longest joke it has held, and the draws are
    // random: room for any joke of the collection first, so that a longer joke drawn later
    // takes no more.
    platform::SetText(Control::JokeText, std::string(400, 'x'));
    malloc_trim(0);
    const long rssStart = StatusKiB("VmRSS:");
    const size_t heapStart = HeapInUse();

    newJokes(kNewJokes - 100);
    const bool jokeShown = platform::Text(Control::JokeText).rfind("Joke ", 0) == 0;
    findNext(kSearches - 10);
    malloc_trim(0);
    const long rssEnd = StatusKiB("VmRSS:");
    const size_t heapEnd = HeapInUse();

    std::printf("VmRSS %ld KiB at start, %ld KiB at the end (VmHWM %ld KiB); heap in use %zu then %zu bytes\n",
                rssStart, rssEnd, StatusKiB("VmHWM:"), heapStart, heapEnd);
    ASSERT_FALSE(platform::headless::Ended());
    EXPECT_TRUE(platform::headless::Boxes().empty()) << platform::headless::Boxes().front().text;
    EXPECT_TRUE(jokeShown);
    EXPECT_EQ(search::LastFoundJoke, kNeedleEvery * kSearches);
    EXPECT_NE(platform::Text(Control::JokeText).find("\"needle\""), std::string::npos);
    EXPECT_EQ(OpenFiles(), filesAtStart);
    if (kSanitized) {
        std::printf("memory sizes not checked: built with AddressSanitizer, whose leak check runs at exit\n");
    } else {
        // Nothing is kept from one command to the next: not a byte more in use (a leak
        // of one byte a command would show as 10 KB), and the process's pages where they
        // were, give or take the heap's own slack.
        EXPECT_LE(heapEnd, heapStart + (HeapCountIsExact() ? 0 : 16 * 1024));
        EXPECT_LE(rssEnd - rssStart, 256);
    }
}
