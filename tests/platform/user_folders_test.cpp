// The home folder rule that the program and quirbel-collect share: HOME when it is an
// absolute path, else the password database's entry, else none.
#include "platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

struct HomeCase {
    const char* what;
    const char* home;      // HOME's value, "" when unset
    const char* database;  // the user's entry in the password database; nullptr: none
    const char* expected;
};

TEST(HomeFolder, IsHomeWhenAbsoluteElseThePasswordDatabasesEntry) {
    const HomeCase cases[] = {
        {"HOME absolute", "/home/ann", "/home/bob", "/home/ann"},
        {"HOME the root folder", "/", "/home/bob", "/"},
        {"HOME absolute, no entry", "/home/ann", nullptr, "/home/ann"},
        {"HOME unset", "", "/home/bob", "/home/bob"},
        {"HOME relative", "home/ann", "/home/bob", "/home/bob"},
        {"HOME a tilde", "~", "/home/bob", "/home/bob"},
        {"HOME unset, no entry", "", nullptr, ""},
        {"HOME relative, no entry", "ann", nullptr, ""},
        {"HOME unset, entry empty", "", "", ""},
        {"HOME unset, entry relative", "", "home/bob", ""},
    };
    for (const HomeCase& c : cases)
        EXPECT_EQ(platform::HomeFolder(c.home, c.database), c.expected) << c.what;
}

TEST(HomeFolder, AsksThePasswordDatabaseForThisUser) {
    const passwd* entry = ::getpwuid(::getuid());
    if (!entry || entry->pw_dir[0] != '/') GTEST_SKIP() << "this user has no absolute home folder in the database";
    EXPECT_EQ(platform::HomeFolder(""), entry->pw_dir);
    EXPECT_EQ(platform::HomeFolder("relative"), entry->pw_dir);
    EXPECT_EQ(platform::HomeFolder("/elsewhere"), "/elsewhere");
}

}  // namespace
