// Files that someone else, or an accident, put in the place of the program's own: a FIFO that
// no one writes, a link to a device that never ends, a link to another file of the user's.
// Each case plants one, starts the program and gives a command: the program neither waits
// nor reads without end, writes no setting through a link, and says what the files' own
// failures say. A program folder that others can write is no place for settings at all.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "support/app_fixture.h"
#include "censor/censor.h"
#include "platform/simulate.h"
#include "platform/user_folders.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using platform::Control;
using platform::Item;
using testing_support::Collection;

const char kWarning[] = "WARNING\r\r";
const char kJoke[] = "The program's own joke.";
const std::string kLawyerFree = "\" 129022\"\r\n";  // all sixteen but Lawyer (2048)
const std::string kNoneCensored = "\" 0\"\r\n";
// Stand-ins for files of the user's that a planted link would lead to.
const std::string kProfile = "export PATH=/usr/bin:/bin\n# the user's own\n";
const std::string kRecords = std::string(128, 'r') + "\x01\x02" + std::string(40, 's');

enum class Plant { Fifo, DevZero, LinkToProfile, LinkToRecords };

class HostileFiles : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Write("quirbl.dat", Collection({kJoke}));
        scratch.Write("profile", kProfile);
        scratch.Write("records", kRecords);
    }
    void PlantAt(const std::string& name, Plant what) {
        const std::string path = programDir + "/" + name;
        fs::remove(path);
        switch (what) {
            case Plant::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
            case Plant::DevZero: fs::create_symlink("/dev/zero", path); break;
            case Plant::LinkToProfile: fs::create_symlink(scratch.path() + "/profile", path); break;
            case Plant::LinkToRecords: fs::create_symlink(scratch.path() + "/records", path); break;
        }
    }
    fs::file_type TypeOf(const std::string& name) { return fs::symlink_status(programDir + "/" + name).type(); }
    // The boxes shown, the warning's text shortened to its start.
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : Boxes()) texts.push_back(box.text.starts_with(kWarning) ? kWarning : box.text);
        return texts;
    }
    void ExpectVictimsUntouched() {
        EXPECT_EQ(scratch.Read("profile"), kProfile);
        EXPECT_EQ(scratch.Read("records"), kRecords);
    }
};

// ---- Planted before the start, then a command ----

struct PlantedCase {
    const char* name;
    const char* file;  // what is planted in the program's folder
    Plant plant;
    std::optional<Item> command;     // chosen once the window is up
    std::vector<std::string> boxes;  // every box of the run, in order ("" for the folder's own text)
    bool ended;                      // the program ends without its window
};
void PrintTo(const PlantedCase& c, std::ostream* out) { *out << c.name; }

class Planted : public HostileFiles, public ::testing::WithParamInterface<PlantedCase> {};

TEST_P(Planted, NeitherWaitsNorWritesThroughALink) {
    const PlantedCase& c = GetParam();
    PlantAt(c.file, c.plant);
    const fs::file_type planted = TypeOf(c.file);
    Start();
    if (c.command && !c.ended) platform::user::Choose(*c.command);
    std::vector<std::string> boxes = c.boxes;
    for (std::string& text : boxes)
        if (text.empty()) text = "Error: cannot find quirbl.dat file. " + programDir;
    EXPECT_EQ(BoxTexts(), boxes);
    EXPECT_EQ(platform::headless::Ended(), c.ended);
    EXPECT_EQ(platform::MainWindowVisible(), !c.ended);
    if (!c.ended) {
        EXPECT_EQ(platform::Text(Control::JokeText), kJoke);
    }
    ExpectVictimsUntouched();
    EXPECT_EQ(TypeOf(c.file), planted) << "the planted file is left as it was";
}

const std::string kSoundLink = "Error in OptionsSound: Link not followed";
const std::string kSoundNotRegular = "Error in OptionsSound: Not a regular file";
const std::string kSoundNoFile = "Error in OptionsSound: Bad file name or number";

INSTANTIATE_TEST_SUITE_P(
    Table, Planted,
    ::testing::Values(
        PlantedCase{"CollectionFifo", "quirbl.dat", Plant::Fifo, std::nullopt, {""}, true},
        PlantedCase{"CollectionDevZero", "quirbl.dat", Plant::DevZero, std::nullopt, {""}, true},
        // Settings that cannot be read: every category censored and the warning, as on a first run.
        PlantedCase{"CensorFifo", "censor.dat", Plant::Fifo, Item::CensorLawyer, {kWarning}, false},
        PlantedCase{"CensorDevZero", "censor.dat", Plant::DevZero, Item::OpCensNone, {kWarning}, false},
        PlantedCase{"CensorLinkToProfile", "censor.dat", Plant::LinkToProfile, Item::CensorLawyer, {kWarning}, false},
        PlantedCase{"SoundFifo", "jokereg.dat", Plant::Fifo, Item::OptionsSound, {kSoundNotRegular, kSoundNoFile},
                    false},
        PlantedCase{"SoundDevZero", "jokereg.dat", Plant::DevZero, Item::OptionsSound, {kSoundLink, kSoundNoFile},
                    false},
        PlantedCase{"SoundLinkToRecords", "jokereg.dat", Plant::LinkToRecords, Item::OptionsSound,
                    {kSoundLink, kSoundNoFile}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Swapped in while the program runs, then a settings command ----

struct SwappedCase {
    const char* name;
    const char* file;
    Plant plant;
    Item command;
    std::vector<std::string> boxes;  // after the start
};
void PrintTo(const SwappedCase& c, std::ostream* out) { *out << c.name; }

class Swapped : public HostileFiles, public ::testing::WithParamInterface<SwappedCase> {};

TEST_P(Swapped, TheCommandNeitherWaitsNorWritesThroughALink) {
    const SwappedCase& c = GetParam();
    Write("jokereg.dat", std::string(130, '\0'));
    StartQuietly();
    PlantAt(c.file, c.plant);
    platform::user::Choose(c.command);
    EXPECT_EQ(BoxTexts(), c.boxes);
    EXPECT_FALSE(platform::headless::Ended());
    ExpectVictimsUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Swapped,
    ::testing::Values(SwappedCase{"CensorFifo", "censor.dat", Plant::Fifo, Item::CensorLawyer, {}},
                      SwappedCase{"CensorLinkToProfile", "censor.dat", Plant::LinkToProfile, Item::OpCensAll, {}},
                      SwappedCase{"SoundFifo", "jokereg.dat", Plant::Fifo, Item::OptionsSound,
                                  {kSoundNotRegular, kSoundNoFile}},
                      SwappedCase{"SoundLinkToRecords", "jokereg.dat", Plant::LinkToRecords, Item::OptionsSound,
                                  {kSoundLink, kSoundNoFile}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A program folder that others can write ----

// A group other than the user's private one that the folder can be given; none when there is
// no such group for this user.
bool IsPrivateGroup(gid_t gid) {
    const passwd* user = ::getpwuid(::geteuid());
    const group* g = ::getgrgid(gid);
    return user && g && std::string(g->gr_name) == user->pw_name;
}

std::optional<gid_t> SharedGroup() {
    if (!IsPrivateGroup(::getegid())) return ::getegid();
    if (::geteuid() == 0) {
        if (const group* g = ::getgrnam("nogroup")) return g->gr_gid;
    }
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    for (int i = 0; i < count; ++i)
        if (!IsPrivateGroup(groups[i])) return groups[i];
    return std::nullopt;
}

struct FolderCase {
    const char* name;
    mode_t mode;
    // The folder's group: the user's own, one that others may be in, or the user's private one.
    enum Group { Own, Shared, Private } group;
    bool ownedByAnother;  // the folder belongs to nobody (root runs the program)
    bool beside;          // the settings stay beside the program
};
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class ProgramFolder : public HostileFiles, public ::testing::WithParamInterface<FolderCase> {};

// A user runs a copy in a folder that others can write into, where one of them has planted
// both settings files as links to the user's own files: the settings go to the user's own
// folder, as for a system installation, and the links are never followed. Run as root, the
// case runs again as nobody.
TEST_P(ProgramFolder, TakesTheSettingsOnlyWhenNoOneElseCanWriteThere) {
    const FolderCase& c = GetParam();
    if (c.ownedByAnother && ::geteuid() != 0) {
        // A folder of another user's needs root to make: a developer with sudo runs the case as root.
        if (const std::string cannot = testing_support::RerunAsRootThroughSudo(); !cannot.empty())
            GTEST_SKIP() << "a folder of another user's needs root to make (" << cannot << ")";
        return;
    }
    // nobody has no group of its own alone.
    if (::geteuid() == 0 && !c.ownedByAnother && c.group != FolderCase::Private) {
        if (const std::string cannot = testing_support::RerunAsNobody(); !cannot.empty())
            ADD_FAILURE() << "not run as nobody: " << cannot;
    }
    std::filesystem::remove(programDir + "/censor.dat");
    if (!c.beside) {
        PlantAt("censor.dat", Plant::LinkToProfile);
        PlantAt("jokereg.dat", Plant::LinkToRecords);
    }
    if (c.group == FolderCase::Private && !IsPrivateGroup(::getegid()))
        GTEST_SKIP() << "this user has no private group";
    if (c.group == FolderCase::Shared) {
        const std::optional<gid_t> group = SharedGroup();
        if (!group) GTEST_SKIP() << "this user is in no group but a private one";
        ASSERT_EQ(::chown(programDir.c_str(), static_cast<uid_t>(-1), *group), 0);
    }
    if (c.ownedByAnother) {
        ASSERT_EQ(::chown(programDir.c_str(), ::getpwnam("nobody")->pw_uid, static_cast<gid_t>(-1)), 0);
    }
    ASSERT_EQ(::chmod(programDir.c_str(), c.mode), 0);
    const std::string home = scratch.path() + "/home";
    fs::create_directory(home);
    platform::headless::SetEnvironment({{"HOME", home}});

    Start();
    platform::user::Choose(Item::CensorLawyer);
    platform::user::Choose(Item::OptionsSound);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kWarning});
    ExpectVictimsUntouched();
    const std::string settings = c.beside ? programDir : home + "/.config/quirbel";
    EXPECT_EQ(scratch.Read(fs::relative(settings, scratch.path()) / "censor.dat"), kLawyerFree);
    EXPECT_EQ(scratch.Read(fs::relative(settings, scratch.path()) / "jokereg.dat").substr(128), "\xff\xff");
    if (!c.beside) {
        EXPECT_EQ(TypeOf("censor.dat"), fs::file_type::symlink);
        EXPECT_EQ(TypeOf("jokereg.dat"), fs::file_type::symlink);
    }
    ::chmod(programDir.c_str(), 0755);
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramFolder,
                         ::testing::Values(FolderCase{"OnlyTheOwnerWrites", 0755, FolderCase::Own, false, true},
                                           FolderCase{"WorldWritable", 0777, FolderCase::Own, false, false},
                                           FolderCase{"StickyWorldWritable", 01777, FolderCase::Own, false, false},
                                           FolderCase{"GroupWritable", 0775, FolderCase::Shared, false, false},
                                           // as useradd makes a user's group, with the umask 002 that goes with it
                                           FolderCase{"PrivateGroupWritable", 0775, FolderCase::Private, false, true},
                                           FolderCase{"AnotherUsers", 0755, FolderCase::Own, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A settings folder that cannot be made ----

// As for a program folder under /usr, which is never written: the settings hold for this run
// only, nothing is written in the program's folder in their stead, and standard error is told
// once. The program's folder can be written here, so that anything put there would show.
TEST_F(HostileFiles, ASettingsFolderThatCannotBeMadeKeepsTheSettingsForThisRunAlone) {
    std::filesystem::remove(programDir + "/censor.dat");
    const auto before = Snapshot();
    ASSERT_EQ(::chdir(programDir.c_str()), 0);
    platform::SettingsFolder = "/proc/no-such-dir/quirbel";
    platform::SetApplication("Quirbel", "");
    testing::internal::CaptureStderr();
    sound::ReadSoundSetting();
    censor::GetCensorship();
    censor::CensorCategory_Click(Item::CensorLawyer);
    sound::OptionsSound_Click();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "quirbel: cannot make the settings folder /proc/no-such-dir/quirbel: No such file or directory; "
                    "the settings hold for this run only\n");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kWarning, "Error in OptionsSound: File not found", kSoundNoFile}));
    EXPECT_FALSE(platform::Checked(Item::CensorLawyer));
    EXPECT_TRUE(platform::Checked(Item::CensorBlondes));
    EXPECT_EQ(sound::SoundOn, -1);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
