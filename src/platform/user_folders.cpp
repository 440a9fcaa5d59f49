// The folders of the program's own files, and making the settings folder when first needed.
#include "platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include "platform/file_io.h"

namespace platform {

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
    if (SettingsFolder.empty() || MakeFolders(SettingsFolder) != 0) return name;
    return InFolder(SettingsFolder, name);
}

void ResetUserFolders() {
    SettingsFolder.clear();
    CollectionFolder.clear();
}

}  // namespace platform
