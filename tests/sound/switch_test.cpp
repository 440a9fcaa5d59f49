// The sound switch and "jokereg.dat": what start-up reads from each state of the file,
// what Options > Sound writes (bytes 128 and 129, nothing else), and its failures.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <optional>

#include "platform/headless/headless.h"
#include "sound/sound.h"
#include "support/reset_program.h"
#include "support/scratch_dir.h"
#include "support/unprivileged.h"

namespace {

using platform::Item;
using testing_support::ScratchDir;

// size bytes counting up from 1 (so that none is 0 or 255 by chance), and value at 128-129.
std::string File(size_t size, std::optional<std::pair<unsigned char, unsigned char>> value = std::nullopt) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(1 + i % 250);
    if (value) {
        bytes[128] = static_cast<char>(value->first);
        bytes[129] = static_cast<char>(value->second);
    }
    return bytes;
}

class SoundSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetProgram();
    }
    bool Checked() { return platform::Checked(Item::OptionsSound); }
    const auto& Boxes() { return platform::headless::Boxes(); }
    ScratchDir dir;
};

struct ReadCase {
    const char* name;
    std::optional<std::string> file;  // nothing: no file
    int16_t soundOn;
};

class ReadSetting : public SoundSwitch, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadSetting, SetsTheSwitchAndTheMarkAndLeavesTheFileAsItWas) {
    const ReadCase& c = GetParam();
    if (c.file) dir.Write("jokereg.dat", *c.file);
    sound::ReadSoundSetting();
    EXPECT_EQ(sound::SoundOn, c.soundOn);
    EXPECT_EQ(Checked(), c.soundOn != 0);
    EXPECT_TRUE(Boxes().empty());
    ASSERT_TRUE(dir.Exists("jokereg.dat"));
    EXPECT_EQ(dir.Read("jokereg.dat"), c.file.value_or(""));
}

INSTANTIATE_TEST_SUITE_P(
    States, ReadSetting,
    ::testing::Values(ReadCase{"Missing_CreatedEmpty", std::nullopt, 0}, ReadCase{"Empty", "", 0},
                      ReadCase{"OnlyRecordOne", File(128), 0},
                      ReadCase{"OneByteOfTheSwitch", File(130, std::pair{255, 255}).substr(0, 129), 0},
                      ReadCase{"Off", File(130, std::pair{0, 0}), 0}, ReadCase{"One", File(130, std::pair{1, 0}), 1},
                      ReadCase{"MinusOne", File(130, std::pair{255, 255}), -1},
                      ReadCase{"LowByteFirst", File(256, std::pair{0x34, 0x12}), 0x1234},
                      ReadCase{"HighByteOnly", File(140, std::pair{0, 1}), 256}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundSwitch, AFileThatCannotBeOpenedLeavesSoundOffSilently) {
    std::filesystem::create_directory(dir.path() + "/jokereg.dat");
    sound::ReadSoundSetting();
    EXPECT_EQ(sound::SoundOn, 0);
    EXPECT_FALSE(Checked());
    EXPECT_TRUE(Boxes().empty());
}

struct ClickCase {
    const char* name;
    std::optional<std::string> before;  // nothing: no file
    int16_t readAtStart;
    std::string after;  // bytes 128 and 129 after one click
};

class Click : public SoundSwitch, public ::testing::WithParamInterface<ClickCase> {};

// The bytes of the file after one click: what lay before byte 128 untouched (or zeros
// where the file did not reach), the switch at 128 and 129, and whatever came after.
TEST_P(Click, ReversesTheSwitchAndWritesOnlyBytes128And129) {
    const ClickCase& c = GetParam();
    if (c.before) dir.Write("jokereg.dat", *c.before);
    sound::ReadSoundSetting();
    ASSERT_EQ(sound::SoundOn, c.readAtStart);

    sound::OptionsSound_Click();
    const bool on = c.readAtStart == 0;
    EXPECT_EQ(sound::SoundOn, on ? -1 : 0);
    EXPECT_EQ(Checked(), on);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(platform::headless::SoundsPlayed().empty());

    std::string expected = c.before.value_or("");
    if (expected.size() < 130) expected.resize(130, '\0');
    expected.replace(128, 2, c.after);
    EXPECT_EQ(dir.Read("jokereg.dat"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    States, Click,
    ::testing::Values(ClickCase{"Missing_TurnsOn", std::nullopt, 0, "\xff\xff"},
                      ClickCase{"Short_KeepsItsBytes", File(10), 0, "\xff\xff"},
                      ClickCase{"OneByteOfTheSwitch", File(129), 0, "\xff\xff"},
                      ClickCase{"One_TurnsOffAndStoresZero", File(130, std::pair{1, 0}), 1, std::string(2, '\0')},
                      ClickCase{"MinusOne_TurnsOff", File(300, std::pair{255, 255}), -1, std::string(2, '\0')},
                      ClickCase{"Off_TurnsOn", File(256, std::pair{0, 0}), 0, "\xff\xff"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundSwitch, ClickingTwiceReturnsToWhereItWasAndStoresTheFirstValueAgain) {
    const std::string before = File(200, std::pair{0, 0});
    dir.Write("jokereg.dat", before);
    sound::ReadSoundSetting();
    sound::OptionsSound_Click();
    EXPECT_EQ(dir.Read("jokereg.dat").substr(128, 2), "\xff\xff");
    sound::OptionsSound_Click();
    EXPECT_EQ(sound::SoundOn, 0);
    EXPECT_FALSE(Checked());
    EXPECT_EQ(dir.Read("jokereg.dat"), before);
}

TEST_F(SoundSwitch, TheCheckMarkDecides) {
    platform::SetChecked(Item::OptionsSound, true);  // with SoundOn still 0
    sound::OptionsSound_Click();
    EXPECT_EQ(sound::SoundOn, 0);
    EXPECT_FALSE(Checked());
    EXPECT_EQ(dir.Read("jokereg.dat").substr(128, 2), std::string(2, '\0'));
}

// A folder in the file's place cannot be opened, so the write that follows has no file
// either: each failing step says so, and the switch stays as chosen.
TEST_F(SoundSwitch, AFileThatCannotBeOpenedReportsEachFailingStepAndTheSwitchHolds) {
    std::filesystem::create_directory(dir.path() + "/jokereg.dat");
    for (bool on : {true, false}) {
        testing_support::ResetProgram();
        platform::SetApplication("Quirbel", "");  // as start-up names the program: the box's title
        platform::SetChecked(Item::OptionsSound, !on);
        sound::OptionsSound_Click();
        EXPECT_EQ(sound::SoundOn, on ? -1 : 0);
        EXPECT_EQ(Checked(), on);
        ASSERT_EQ(Boxes().size(), 2u);
        EXPECT_EQ(Boxes()[0].text, "Error in OptionsSound: Path is a directory");
        EXPECT_EQ(Boxes()[1].text.rfind("Error in OptionsSound: ", 0), 0u) << Boxes()[1].text;
        EXPECT_GT(Boxes()[1].text.size(), std::string("Error in OptionsSound: ").size());
        for (const auto& box : Boxes()) EXPECT_EQ(box.title, "Quirbel");
    }
}

// A file that may not grow past 100 bytes: it opens and closes, the write at byte 128 fails.
TEST_F(SoundSwitch, AWriteThatFailsIsReportedOnce) {
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 100;
    void (*signalBefore)(int) = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    sound::OptionsSound_Click();
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, signalBefore);
    EXPECT_EQ(sound::SoundOn, -1);
    EXPECT_TRUE(Checked());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Error in OptionsSound: Device I/O error");
    EXPECT_EQ(dir.Read("jokereg.dat"), "");
}

// Neither a link nor a FIFO is opened: each step fails and says so, and the switch holds.
TEST_F(SoundSwitch, ALinkOrAFifoIsRefusedAndStaysAsItWas) {
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a link to a file");
        testing_support::ResetProgram();
        std::filesystem::remove("jokereg.dat");
        dir.Write("victim", File(130, std::pair{255, 255}));
        ASSERT_EQ(fifo ? ::mkfifo("jokereg.dat", 0600) : ::symlink("victim", "jokereg.dat"), 0);
        sound::ReadSoundSetting();
        EXPECT_EQ(sound::SoundOn, 0);
        EXPECT_TRUE(Boxes().empty());
        sound::OptionsSound_Click();
        EXPECT_EQ(sound::SoundOn, -1);
        ASSERT_EQ(Boxes().size(), 2u);
        EXPECT_EQ(Boxes()[0].text, fifo ? "Error in OptionsSound: Not a regular file"
                                        : "Error in OptionsSound: Link not followed");
        EXPECT_EQ(Boxes()[1].text, "Error in OptionsSound: Bad file name or number");
        EXPECT_EQ(dir.Read("victim"), File(130, std::pair{255, 255}));
        const auto status = std::filesystem::symlink_status(dir.path() + "/jokereg.dat");
        EXPECT_EQ(status.type(), fifo ? std::filesystem::file_type::fifo : std::filesystem::file_type::symlink);
    }
}

// A read-only file cannot be opened for writing; reading it at start-up opens it the
// same way, so sound stays off.
TEST_F(SoundSwitch, AReadOnlyFileIsRefused) {
    RUN_AS_UNPRIVILEGED_USER();
    dir.Write("jokereg.dat", File(130, std::pair{255, 255}));
    std::filesystem::permissions(dir.path() + "/jokereg.dat", std::filesystem::perms::owner_read);
    sound::ReadSoundSetting();
    EXPECT_EQ(sound::SoundOn, 0);
    EXPECT_TRUE(Boxes().empty());
    sound::OptionsSound_Click();
    EXPECT_EQ(sound::SoundOn, -1);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, "Error in OptionsSound: Permission denied");
}

}  // namespace
