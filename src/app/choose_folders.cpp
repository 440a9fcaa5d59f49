// Where the program's own files are, decided once at start-up. An installation for the whole
// machine has a program folder that its users cannot write: each user's settings then go to
// the user's own settings folder, by the XDG base directory rules.
#include "app/choose_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace

void ChooseFolders() {
    platform::ResetUserFolders();
    if (!CanWrite(platform::ExecutableDir())) {
        std::string config = BaseFolder("XDG_CONFIG_HOME", "/.config");
        if (!config.empty()) platform::SettingsFolder = config + "/" + platform::kUserFolderName;
    }
    std::string data = BaseFolder("XDG_DATA_HOME", "/.local/share");
    const std::string own = data + "/" + platform::kUserFolderName;
    if (!data.empty() && IsFile(own + "/" + jokes::kCollectionFile)) platform::CollectionFolder = own;
}

}  // namespace app
