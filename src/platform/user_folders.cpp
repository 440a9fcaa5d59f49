// The folders of the program's own files, and making the settings folder when first needed.
#include "platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>

#include "platform/file_io.h"

namespace platform {
namespace {

// Whether standard error has been told that the settings folder cannot be made.
bool& ToldOfLostSettings() {
    static bool told = false;
    return told;
}

}  // namespace

std::string HomeFolder(const std::string& homeVariable, const char* databaseHome) {
    if (!homeVariable.empty() && homeVariable[0] == '/') return homeVariable;
    if (databaseHome && databaseHome[0] == '/') return databaseHome;
    return "";
}

std::string HomeFolder(const std::string& homeVariable) {
    if (!homeVariable.empty() && homeVariable[0] == '/') return homeVariable;
    const passwd* entry = ::getpwuid(::getuid());
    return HomeFolder(homeVariable, entry ? entry->pw_dir : nullptr);
}

std::string XdgBaseFolder(const std::string& value, const std::string& home, const std::string& defaultInHome) {
    if (!value.empty() && value[0] == '/') return value;
    if (!home.empty() && home[0] == '/') return home + defaultInHome;
    return "";
}

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

OpenedFile OpenSettingsFile(const std::string& name, int flags) {
    if (!SettingsFolder.empty()) {
        if (const int err = MakeFolders(SettingsFolder); err != 0) {
            // Not the program's folder instead: that may be a system one, and the settings
            // would not be read from there at the next start anyway.
            if (!ToldOfLostSettings()) {
                ToldOfLostSettings() = true;
                std::fprintf(stderr,
                             "quirbel: cannot make the settings folder %s: %s; the settings hold for this run only\n",
                             SettingsFolder.c_str(), Reason(err).c_str());
            }
            return {-1, err, OpenRefusal::None};
        }
    }
    return OpenRegularFile(AT_FDCWD, InFolder(SettingsFolder, name), flags, LinkRule::Refuse);
}

void ResetUserFolders() {
    SettingsFolder.clear();
    CollectionFolder.clear();
    ToldOfLostSettings() = false;
}

}  // namespace platform
