// A collection that is rewritten or replaced while the program runs, as quirbel-collect
// does by renaming a new file into place: New Joke, Find and Find Next use the file that
// is there at that moment, and no joke past its end is ever asked for.
#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "support/app_fixture.h"
#include "platform/simulate.h"

namespace {

using platform::Control;
using platform::Item;
using testing_support::Collection;

struct stat StatOf(const std::string& path) {
    struct stat s {};
    EXPECT_EQ(::stat(path.c_str(), &s), 0) << path;
    return s;
}

void SetModified(const std::string& path, timespec when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// How the new collection comes in place of the old one.
enum class Way {
    Renamed,                // written beside it, then renamed over it (a new file)
    RenamedSameSizeAndTime, // the same, with the old size and modification time: only the file differs
    InPlaceNewTime,         // the same file rewritten, same size, a later modification time
};

struct ChangeCase {
    const char* name;
    std::string before, after;  // the two collections
    Way way;
    std::set<std::string> newJokes;
    std::string findText;             // in the new collection only
    std::vector<std::string> found;   // what Find and Find Next show, in order
};
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

std::string Numbered(const std::string& prefix, int count) {
    std::string bytes;
    for (int n = 1; n <= count; ++n) bytes += "\"" + prefix + " " + std::to_string(n) + ".\"\r\n";
    return bytes;
}

class Replacing : public ProgramTest {
protected:
    std::string Path() { return programDir + "/quirbl.dat"; }
    void Replace(const ChangeCase& c) {
        const struct stat old = StatOf(Path());
        if (c.way == Way::InPlaceNewTime) {
            std::ofstream(Path(), std::ios::binary | std::ios::trunc) << c.after;
            SetModified(Path(), {old.st_mtim.tv_sec + 5, old.st_mtim.tv_nsec});
            ASSERT_EQ(StatOf(Path()).st_ino, old.st_ino) << "not rewritten in place";
        } else {
            Write("quirbl.dat.new", c.after);
            if (c.way == Way::RenamedSameSizeAndTime) SetModified(Path() + ".new", old.st_mtim);
            std::filesystem::rename(Path() + ".new", Path());
        }
        const struct stat now = StatOf(Path());
        if (c.way != Way::Renamed) {
            ASSERT_EQ(now.st_size, old.st_size) << "the case wants collections of one size";
        }
        if (c.way == Way::RenamedSameSizeAndTime) {
            ASSERT_NE(now.st_ino, old.st_ino);
            ASSERT_EQ(now.st_mtim.tv_sec, old.st_mtim.tv_sec);
            ASSERT_EQ(now.st_mtim.tv_nsec, old.st_mtim.tv_nsec);
        }
    }
    std::string Shown() { return platform::Text(Control::JokeText); }
    void Find(const std::string& text) {
        platform::headless::QueueInput(text);
        platform::user::Choose(Item::SearchFind);
    }
};

class ChangedCollection : public Replacing, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangedCollection, NewJokeFindAndFindNextUseTheCollectionInPlace) {
    const ChangeCase& c = GetParam();
    Write("quirbl.dat", c.before);
    StartQuietly();
    // A search in the old collection first: Find Next then goes on from its hit.
    Find("old");
    ASSERT_TRUE(Boxes().empty());
    Replace(c);

    std::set<std::string> shown;
    // Draws at random: 60 missed one of nine jokes about once in a hundred runs, 300 practically never.
    for (int draw = 0; draw < 300; ++draw) {
        platform::user::Choose(Item::FileNew);
        ASSERT_FALSE(platform::headless::Ended()) << "ended at draw " << draw;
        ASSERT_TRUE(Boxes().empty()) << Boxes()[0].text;
        ASSERT_EQ(c.newJokes.count(Shown()), 1u) << "not a joke of the new collection: " << Shown();
        shown.insert(Shown());
    }
    // Every joke of the new collection can come, also those past the old count.
    EXPECT_EQ(shown, c.newJokes);

    Find(c.findText);
    for (const std::string& expected : c.found) {
        ASSERT_TRUE(Boxes().empty()) << Boxes()[0].text;
        EXPECT_EQ(Shown(), expected);
        platform::user::Choose(Item::SearchNext);
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Search text not found.");
    EXPECT_FALSE(platform::headless::Ended());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChangedCollection,
    ::testing::Values(
        ChangeCase{"Shorter", Numbered("Old joke", 12), Numbered("New joke", 3), Way::Renamed,
                   {"New joke 1.", "New joke 2.", "New joke 3."}, "new joke", {"New joke 1.", "New joke 2.", "New joke 3."}},
        ChangeCase{"Longer", Numbered("Old joke", 3), Numbered("New joke", 9), Way::Renamed,
                   {"New joke 1.", "New joke 2.", "New joke 3.", "New joke 4.", "New joke 5.", "New joke 6.",
                    "New joke 7.", "New joke 8.", "New joke 9."},
                   "joke 8", {"New joke 8."}},
        // 4 records of 8 bytes, then 2 of 16: the same 32 bytes.
        ChangeCase{"SameSizeNewTime", Collection({"Old1", "Old2", "Old3", "Old4"}),
                   Collection({"New joke one", "New joke two"}), Way::InPlaceNewTime, {"New joke one", "New joke two"},
                   "joke t", {"New joke two"}},
        ChangeCase{"AnotherFileOfTheSameSizeAndTime", Collection({"Old1", "Old2", "Old3", "Old4"}),
                   Collection({"New joke one", "New joke two"}), Way::RenamedSameSizeAndTime,
                   {"New joke one", "New joke two"}, "NEW", {"New joke one", "New joke two"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Find Next after a hit past the end of the new, shorter collection: nothing found, no end.
TEST_F(Replacing, FindNextPastTheEndOfAShorterCollectionFindsNothing) {
    Write("quirbl.dat", Numbered("Old joke", 12));
    StartQuietly();
    Find("joke 10");
    ASSERT_EQ(Shown(), "Old joke 10.");
    Write("quirbl.dat.new", Numbered("New joke", 3));
    std::filesystem::rename(Path() + ".new", Path());
    platform::user::Choose(Item::SearchNext);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Search text not found.");
    EXPECT_FALSE(platform::headless::Ended());
    EXPECT_EQ(Shown(), "Old joke 10.");
}

// A collection that is gone, or that cannot be read, meanwhile: the command's failure as
// ever, with the error's text, and the program ends.
struct LossCase {
    const char* name;
    std::function<void(const std::string&)> spoil;
    bool find;  // Find rather than New Joke
    std::string message;
};
void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }

class LostCollection : public ProgramTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LostCollection, EndsTheProgramWithTheErrorsText) {
    Write("quirbl.dat", Numbered("Old joke", 5));
    StartQuietly();
    const std::string before = platform::Text(Control::JokeText);
    GetParam().spoil(programDir + "/quirbl.dat");
    if (GetParam().find) {
        platform::headless::QueueInput("joke");
        platform::user::Choose(Item::SearchFind);
    } else {
        platform::user::Choose(Item::FileNew);
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, GetParam().message);
    EXPECT_TRUE(platform::headless::Ended());
    EXPECT_EQ(platform::headless::ExitCode(), 1);
    EXPECT_EQ(platform::Text(Control::JokeText), before);
}

void Remove(const std::string& f) { std::filesystem::remove(f); }
void FolderInstead(const std::string& f) {
    std::filesystem::remove(f);
    std::filesystem::create_directory(f);
}

// A FIFO that no one writes, and a device that never ends, are not read: neither may hang the window.
void FifoInstead(const std::string& f) {
    std::filesystem::remove(f);
    ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
}
void DevZeroInstead(const std::string& f) {
    std::filesystem::remove(f);
    std::filesystem::create_symlink("/dev/zero", f);
}

INSTANTIATE_TEST_SUITE_P(Table, LostCollection,
                         ::testing::Values(LossCase{"GoneNewJoke", Remove, false, "File not found"},
                                           LossCase{"GoneFind", Remove, true, "File not found"},
                                           LossCase{"FolderNewJoke", FolderInstead, false, "Path is a directory"},
                                           LossCase{"FolderFind", FolderInstead, true, "Path is a directory"},
                                           LossCase{"FifoNewJoke", FifoInstead, false, "Not a regular file"},
                                           LossCase{"FifoFind", FifoInstead, true, "Not a regular file"},
                                           LossCase{"DevZeroNewJoke", DevZeroInstead, false, "Not a regular file"},
                                           LossCase{"DevZeroFind", DevZeroInstead, true, "Not a regular file"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
