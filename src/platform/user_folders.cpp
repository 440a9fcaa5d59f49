// The folders of the program's own files, and making the settings folder when first needed.
#include "platform/user_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Makes a folder and any missing folder above it; true when it is a folder afterwards.
bool MakeFolder(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolder(path.substr(0, slash))) return false;
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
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

std::string SettingsFileToWrite(const std::string& name) {
    if (SettingsFolder.empty() || !MakeFolder(SettingsFolder)) return name;
    return InFolder(SettingsFolder, name);
}

void ResetUserFolders() {
    SettingsFolder.clear();
    CollectionFolder.clear();
}

}  // namespace platform
