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

bool IsAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// An XDG base folder: the variable when it holds an absolute path (the rules ignore any
// other value), else the given folder under the home folder; "" without a home folder.
std::string BaseFolder(const char* variable, const char* inHome) {
    std::string value = platform::EnvironmentValue(variable);
    if (IsAbsolute(value)) return value;
    std::string home = platform::EnvironmentValue("HOME");
    return IsAbsolute(home) ? home + inHome : "";
}

bool IsFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool CanWrite(const std::string& folder) { return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0; }

}  // namespace

void ChooseFolders() {
    platform::SettingsFolder.clear();
    platform::CollectionFolder.clear();
    if (!CanWrite(platform::ExecutableDir())) {
        std::string config = BaseFolder("XDG_CONFIG_HOME", "/.config");
        if (!config.empty()) platform::SettingsFolder = config + "/quirbel";
    }
    std::string data = BaseFolder("XDG_DATA_HOME", "/.local/share");
    if (!data.empty() && IsFile(data + "/quirbel/" + jokes::kCollectionFile))
        platform::CollectionFolder = data + "/quirbel";
}

}  // namespace app
