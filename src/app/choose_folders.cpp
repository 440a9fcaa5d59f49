// Where the program's own files are, decided once at start-up. An installation for the whole
// machine has a program folder that the program never writes: each user's settings then go
// to the user's own settings folder, by the XDG base directory rules.
#include "app/choose_folders.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "jokes/jokes.h"
#include "platform/platform.h"
#include "platform/user_folders.h"

namespace app {
namespace {

// One of the user's XDG base folders; "" without a home folder.
std::string BaseFolder(const char* variable, const char* defaultInHome) {
    const std::string home = platform::HomeFolder(platform::EnvironmentValue("HOME"));
    return platform::XdgBaseFolder(platform::EnvironmentValue(variable), home, defaultInHome);
}

bool IsFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool CanWrite(const std::string& folder) { return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0; }

// Whether the group is this user's private one, as useradd makes it: of the user's name, the
// user's own group, with no member listed. Where the user's umask is 002, every folder the user
// makes is writable by that group, which holds the user alone.
bool IsPrivateGroup(gid_t gid) {
    if (gid != ::getegid()) return false;
    const group* g = ::getgrgid(gid);
    const passwd* user = ::getpwuid(::geteuid());
    return g && user && std::strcmp(g->gr_name, user->pw_name) == 0 && (!g->gr_mem || !g->gr_mem[0]);
}

// Whether the folder is this user's (or root's) and no one else can write into it: anyone
// who can would plant a link or a FIFO in the settings files' place.
bool OnlyOwnerWrites(const std::string& folder) {
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (st.st_uid != ::geteuid() && st.st_uid != 0) return false;
    if (st.st_mode & S_IWOTH) return false;
    return !(st.st_mode & S_IWGRP) || IsPrivateGroup(st.st_gid);
}

// The folder with its links followed (/lib is a link to /usr/lib on Debian); as given when it
// cannot be resolved.
std::string RealFolder(const std::string& folder) {
    char real[PATH_MAX];
    return ::realpath(folder.c_str(), real) ? std::string(real) : folder;
}

}  // namespace

// A program folder under /usr is a system installation's: the package's /usr/lib/quirbel, or
// an install with prefix /usr/local. The FHS makes /usr shareable, read-only data, where the
// package manager (or, in /usr/local, the administrator) keeps the files: a settings file that
// root's run left there would be one user's settings in a system folder, which no purge
// removes. Only a private copy (make install into ~/.local, a build folder) keeps its settings
// beside the program, and only in a folder that no one but its owner can write (a copy in a
// shared folder, or one opened to a group, sends them to the user's own folder as well).
bool SettingsBesideProgram(const std::string& programFolder) {
    const std::string real = RealFolder(programFolder);
    if (real == "/usr" || real.starts_with("/usr/")) return false;
    return OnlyOwnerWrites(programFolder) && CanWrite(programFolder);
}

void ChooseFolders() {
    platform::ResetUserFolders();
    if (!SettingsBesideProgram(platform::ExecutableDir())) {
        std::string config = BaseFolder("XDG_CONFIG_HOME", "/.config");
        if (!config.empty()) platform::SettingsFolder = config + "/" + platform::kUserFolderName;
    }
    std::string data = BaseFolder("XDG_DATA_HOME", "/.local/share");
    const std::string own = data + "/" + platform::kUserFolderName;
    if (!data.empty() && IsFile(own + "/" + jokes::kCollectionFile)) platform::CollectionFolder = own;
}

}  // namespace app
