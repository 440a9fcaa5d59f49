// Where the settings files and the collection are: beside the program when its folder can be
// written, else in the user's XDG settings folder; a user's own collection read in place of
// the program's. Each case starts the program twice, as a user starting it again would.
//
// A read-only program folder stops no one who runs as root: run by root, the cases with a
// read-only folder run themselves again as an unprivileged user.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "app/choose_folders.h"
#include "support/app_fixture.h"
#include "censor/censor.h"
#include "platform/simulate.h"
#include "platform/user_folders.h"
#include "support/unprivileged.h"

namespace {

using platform::Control;
using platform::Item;
using testing_support::Collection;

const char kWarningStart[] = "WARNING\r\rMany of the jokes";
const char kAllCensored[] = "\" 131070\"\r\n";
const char kLawyerFree[] = "\" 129022\"\r\n";  // all sixteen but Lawyer (2048)
const std::string kSoundOn("\xff\xff", 2);
// What Options > Sound says when the settings folder cannot be made, for the reason given.
std::vector<std::string> StoreFailures(const std::string& reason) {
    return {"Error in OptionsSound: " + reason, "Error in OptionsSound: Bad file name or number"};
}

class Folders : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        root = scratch.path();
        std::filesystem::remove(programDir + "/censor.dat");
        Write("quirbl.dat", Collection({"The program's own joke."}));
    }
    void TearDown() override { ::chmod(programDir.c_str(), 0755); }

    // Makes the program folder read-only; false when that does not stop this process writing.
    bool MakeProgramFolderReadOnly() {
        ::chmod(programDir.c_str(), 0555);
        return ::faccessat(AT_FDCWD, programDir.c_str(), W_OK, AT_EACCESS) != 0;
    }

    // One start of the program as a user with this environment ("~" stands for the scratch
    // folder's home, "@" for the scratch folder), from a fresh platform.
    void StartAs(const std::map<std::string, std::string>& environment) {
        platform::headless::Reset();
        platform::headless::SetExecutableDir(programDir);
        std::map<std::string, std::string> resolved;
        for (auto [name, value] : environment) {
            if (value.starts_with("~")) value = root + "/home" + value.substr(1);
            if (value.starts_with("@")) value = root + value.substr(1);
            resolved[name] = value;
        }
        platform::headless::SetEnvironment(resolved);
        sound::SoundOn = 0;
        jokes::JokeCount = 0;
        jokes::CurrentJoke = 0;
        Start();
    }
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : Boxes()) texts.push_back(box.text);
        return texts;
    }
    bool Warned() { return !Boxes().empty() && Boxes()[0].text.starts_with(kWarningStart); }
    std::string At(const std::string& path) { return scratch.Read(path); }
    bool ExistsAt(const std::string& path) { return std::filesystem::exists(root + "/" + path); }

    std::string root;
};

struct Case {
    const char* what;
    bool readOnly;
    std::map<std::string, std::string> environment;
    // Where the settings files go, from the scratch folder; nothing when they cannot be kept.
    std::optional<std::string> settings;
    const char* lostBecause = "";  // when they cannot: why the settings folder cannot be made
};

TEST_F(Folders, TheSettingsFilesGoBesideTheProgramOrIntoTheUsersSettingsFolder) {
    RUN_AS_UNPRIVILEGED_USER();
    std::vector<Case> cases = {
        {"writable folder", false, {{"HOME", "~"}}, "program"},
        {"writable folder, XDG_CONFIG_HOME set", false, {{"HOME", "~"}, {"XDG_CONFIG_HOME", "@/config"}}, "program"},
        {"read-only, XDG_CONFIG_HOME unset", true, {{"HOME", "~"}}, "home/.config/quirbel"},
        {"read-only, XDG_CONFIG_HOME set", true, {{"HOME", "~"}, {"XDG_CONFIG_HOME", "@/config"}}, "config/quirbel"},
        {"read-only, XDG_CONFIG_HOME empty", true, {{"HOME", "~"}, {"XDG_CONFIG_HOME", ""}}, "home/.config/quirbel"},
        {"read-only, XDG_CONFIG_HOME relative", true, {{"HOME", "~"}, {"XDG_CONFIG_HOME", "config"}},
         "home/.config/quirbel"},
        {"read-only, a settings folder that cannot be made", true,
         {{"HOME", "~"}, {"XDG_CONFIG_HOME", "@/a-file/config"}}, std::nullopt, "Path not found"},
    };
    // Without HOME the password database's home counts. Where no folder can be made there
    // (nobody's /nonexistent, as when root runs the tests) the settings cannot be kept; a user
    // with a real home would get them in it, so that case runs only where it leaves no trace.
    const passwd* entry = ::getpwuid(::geteuid());
    if (!entry || ::access(entry->pw_dir, W_OK) != 0) {
        cases.push_back({"read-only, without HOME or XDG_CONFIG_HOME", true, {}, std::nullopt, "Permission denied"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root + "/home");
        std::filesystem::remove_all(root + "/config");
        std::filesystem::create_directory(root + "/home");
        scratch.Write("a-file", "not a folder");
        ::chmod(programDir.c_str(), 0755);
        std::filesystem::remove(programDir + "/censor.dat");
        std::filesystem::remove(programDir + "/jokereg.dat");
        if (c.readOnly && !MakeProgramFolderReadOnly()) {
            GTEST_SKIP() << "this user writes into read-only folders (root)";
        }

        // First start: the warning, every category censored; Lawyer let through, sound on.
        StartAs(c.environment);
        EXPECT_TRUE(Warned());
        EXPECT_EQ(platform::Text(Control::JokeText), "The program's own joke.");
        platform::user::Choose(Item::CensorLawyer);
        platform::user::Choose(Item::OptionsSound);
        std::vector<std::string> after = {Boxes()[0].text};
        if (!c.settings) {
            const std::vector<std::string> failures = StoreFailures(c.lostBecause);
            after.insert(after.end(), failures.begin(), failures.end());
        }
        EXPECT_EQ(BoxTexts(), after);

        if (c.settings) {
            EXPECT_EQ(At(*c.settings + "/censor.dat"), kLawyerFree);
            EXPECT_EQ(At(*c.settings + "/jokereg.dat").substr(128), kSoundOn);
        }
        // Nothing anywhere else: the program folder holds its own files alone unless it is the place.
        for (const char* place : {"program", "home/.config/quirbel", "config/quirbel"}) {
            if (c.settings && place == *c.settings) continue;
            EXPECT_FALSE(ExistsAt(place + std::string("/censor.dat"))) << place;
        }
        if (c.settings && *c.settings != "program") {
            struct stat st;
            ASSERT_EQ(::stat((root + "/" + *c.settings).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u) << "a settings folder made for the user alone";
        }

        // The next start: the settings kept (no warning, Lawyer free, sound on), or lost as before.
        StartAs(c.environment);
        EXPECT_EQ(Warned(), !c.settings);
        EXPECT_EQ(platform::Checked(Item::CensorLawyer), !c.settings);
        EXPECT_EQ(platform::Checked(Item::OptionsSound), c.settings.has_value());
    }
}

TEST_F(Folders, TwoUsersOfOneReadOnlyFolderKeepTheirOwnSettings) {
    RUN_AS_UNPRIVILEGED_USER();
    if (!MakeProgramFolderReadOnly()) GTEST_SKIP() << "this user writes into read-only folders (root)";
    const std::map<std::string, std::string> ann = {{"HOME", "@/ann"}}, bob = {{"HOME", "@/bob"}};
    std::filesystem::create_directory(root + "/ann");
    std::filesystem::create_directory(root + "/bob");

    StartAs(ann);
    EXPECT_TRUE(Warned());
    platform::user::Choose(Item::OpCensNone);
    platform::user::Choose(Item::OptionsSound);
    StartAs(bob);
    EXPECT_TRUE(Warned());
    EXPECT_TRUE(platform::Checked(Item::CensorLawyer));
    EXPECT_FALSE(platform::Checked(Item::OptionsSound));
    platform::user::Choose(Item::CensorLawyer);
    StartAs(ann);
    EXPECT_FALSE(Warned());
    EXPECT_FALSE(platform::Checked(Item::CensorBlondes));
    EXPECT_TRUE(platform::Checked(Item::OptionsSound));
    StartAs(bob);
    EXPECT_FALSE(Warned());
    EXPECT_FALSE(platform::Checked(Item::CensorLawyer));
    EXPECT_TRUE(platform::Checked(Item::CensorBlondes));
    EXPECT_FALSE(platform::Checked(Item::OptionsSound));
    EXPECT_EQ(At("ann/.config/quirbel/censor.dat"), "\" 0\"\r\n");
    EXPECT_EQ(At("bob/.config/quirbel/censor.dat"), kLawyerFree);
}

TEST_F(Folders, AUsersOwnCollectionIsReadInPlaceOfTheProgramsInEveryKindOfInstallation) {
    RUN_AS_UNPRIVILEGED_USER();
    const std::string own = Collection({"The user's own joke."});
    struct CollectionCase {
        const char* what;
        bool readOnly;
        std::map<std::string, std::string> environment;
        const char* ownFolder;  // where the user's quirbl.dat is put, from the scratch folder
        bool read;              // whether it is the one read
    };
    const std::vector<CollectionCase> cases = {
        {"writable folder, XDG_DATA_HOME unset", false, {{"HOME", "~"}}, "home/.local/share/quirbel", true},
        {"read-only folder, XDG_DATA_HOME unset", true, {{"HOME", "~"}}, "home/.local/share/quirbel", true},
        {"XDG_DATA_HOME set", false, {{"HOME", "~"}, {"XDG_DATA_HOME", "@/data"}}, "data/quirbel", true},
        {"XDG_DATA_HOME set, the file under HOME not read", false, {{"HOME", "~"}, {"XDG_DATA_HOME", "@/data"}},
         "home/.local/share/quirbel", false},
        {"XDG_DATA_HOME empty", false, {{"HOME", "~"}, {"XDG_DATA_HOME", ""}}, "home/.local/share/quirbel", true},
        {"XDG_DATA_HOME relative", true, {{"HOME", "~"}, {"XDG_DATA_HOME", "data"}}, "home/.local/share/quirbel", true},
        {"a folder of that name is no collection", false, {{"HOME", "~"}}, nullptr, false},
    };
    Write("censor.dat", "\" 0\"\r\n");
    for (const CollectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(programDir.c_str(), 0755);
        std::filesystem::remove_all(root + "/home");
        std::filesystem::remove_all(root + "/data");
        if (c.ownFolder) {
            std::filesystem::create_directories(root + "/" + c.ownFolder);
            scratch.Write(std::string(c.ownFolder) + "/quirbl.dat", own);
        } else {
            std::filesystem::create_directories(root + "/home/.local/share/quirbel/quirbl.dat");
        }
        if (c.readOnly && !MakeProgramFolderReadOnly()) {
            GTEST_SKIP() << "this user writes into read-only folders (root)";
        }
        StartAs(c.environment);
        EXPECT_EQ(platform::Text(Control::JokeText),
                  c.read ? "The user's own joke." : "The program's own joke.");
        EXPECT_FALSE(platform::headless::Ended());
    }
}

// /lib is a link to /usr/lib on Debian: a program there is a system one too.
TEST_F(Folders, AProgramFolderInLibIsASystemOne) {
    if (std::getenv("QEMU_LD_PREFIX"))
        GTEST_SKIP() << "run by qemu-user with a prefix for the architecture's files, whose /lib is the prefix's own "
                        "folder, not Debian's link";
    EXPECT_FALSE(app::SettingsBesideProgram("/lib"));
}

// A system installation's folder is never written, whoever runs the program: these cases run
// as whoever runs the tests, root included, who can write into /usr/lib.
TEST_F(Folders, AProgramFolderUnderUsrIsNeverWrittenWritableOrNot) {
    std::filesystem::create_directories(root + "/usr/lib/quirbel");
    std::filesystem::create_directory_symlink("/usr/lib", root + "/link-to-usr-lib");
    std::filesystem::create_directory(root + "/read-only");
    ::chmod((root + "/read-only").c_str(), 0555);
    const bool readOnlyStops = ::faccessat(AT_FDCWD, (root + "/read-only").c_str(), W_OK, AT_EACCESS) != 0;
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/usr/lib", false},
        {"/usr", false},
        {"/usr/lib/../lib", false},
        {"/usr/local/lib/quirbel", false},  // not there: the rule needs no folder to read
        {root + "/link-to-usr-lib", false},
        {root, true},
        {root + "/usr/lib/quirbel", true},  // a private copy whose path merely holds /usr
        {root + "/read-only", !readOnlyStops},
    };
    for (const auto& [folder, beside] : cases) {
        EXPECT_EQ(app::SettingsBesideProgram(folder), beside) << folder;
    }
    ::chmod((root + "/read-only").c_str(), 0755);

    // Start-up with the program in /usr/lib: the settings go to the user's settings folder.
    platform::headless::Reset();
    platform::headless::SetExecutableDir("/usr/lib");
    platform::headless::SetEnvironment({{"HOME", root + "/home"}});
    app::ChooseFolders();
    EXPECT_EQ(platform::SettingsFolder, root + "/home/.config/quirbel");
    platform::headless::SetExecutableDir(root);
    app::ChooseFolders();
    EXPECT_EQ(platform::SettingsFolder, "");
}

// The user's collection is the one in use, so a count of it that fails names the user's folder,
// and says why on standard error, in one line.
TEST_F(Folders, AnOwnCollectionThatCannotBeCountedIsNamedWithTheReason) {
    const std::string own = root + "/home/.local/share/quirbel";
    std::filesystem::create_directories(own);
    std::string tooMany;
    for (int i = 0; i < 32768; ++i) tooMany += "\"x\"\r\n";
    scratch.Write("home/.local/share/quirbel/quirbl.dat", tooMany);
    ::testing::internal::CaptureStderr();
    StartAs({{"HOME", "~"}});
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "Error: cannot find quirbl.dat file. " + own);
    EXPECT_EQ(err, "quirbel: cannot read the collection " + own + "/quirbl.dat: it holds more than 32767 jokes\n");
    EXPECT_TRUE(platform::headless::Ended());
}

TEST_F(Folders, WithNeitherCollectionTheMessageNamesTheProgramsFolder) {
    std::filesystem::remove(programDir + "/quirbl.dat");
    std::filesystem::create_directories(root + "/home/.local/share/quirbel");
    StartAs({{"HOME", "~"}});
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "Error: cannot find quirbl.dat file. " + programDir);
    EXPECT_TRUE(platform::headless::Ended());
}

}  // namespace
