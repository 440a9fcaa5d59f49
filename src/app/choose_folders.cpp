// Where the program's own files are, decided once at start-up. An installation for the whole
// machine has a program folder that the program never writes: each user's settings then go
// to the user's own settings folder, by the XDG base directory rules.
#include "app/choose_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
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
// beside the program.
bool SettingsBesideProgram(const std::string& programFolder) {
    const std::string real = RealFolder(programFolder);
    if (real == "/usr" || real.starts_with("/usr/")) return false;
    return CanWrite(programFolder);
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
