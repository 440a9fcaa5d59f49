// Where the program's own files are found: the settings files ("censor.dat", "jokereg.dat")
// and the collection ("quirbl.dat"). Start-up (app::ChooseFolders) sets both folders once;
// empty means the current directory, which start-up makes the program's own folder. The
// files themselves are opened, used and closed by each operation, as always.
#pragma once

#include <string>

#include "platform/safe_open.h"

namespace platform {

// The user's settings folder when the program's folder does not hold the settings, else empty.
inline std::string SettingsFolder;
// The folder of the user's own collection when there is one, else empty.
inline std::string CollectionFolder;

// The XDG base directory rule, for the program and for quirbel-collect alike: the variable's
// value when it is an absolute path (the rule ignores any other value), else the default
// folder under the home folder ("/.config", "/.local/share"); "" when the home folder is not
// an absolute path either.
std::string XdgBaseFolder(const std::string& value, const std::string& home, const std::string& defaultInHome);
// The user's home folder, one rule for the program and quirbel-collect alike: HOME when it is
// an absolute path, else the user's entry in the password database when that is one; ""
// when neither is. homeVariable is HOME's value ("" when unset).
std::string HomeFolder(const std::string& homeVariable);
// The same rule with the password database's answer given (nullptr: the user has no entry).
std::string HomeFolder(const std::string& homeVariable, const char* databaseHome);
// The program's folder inside the XDG base folders.
inline constexpr const char* kUserFolderName = "quirbel";

// Back to the start-up values: both empty.
void ResetUserFolders();

// A file of a folder: the bare name for the current directory.
std::string InFolder(const std::string& folder, const std::string& name);

// Opens a settings file, as OpenRegularFile does with flags, never through a link: settings
// are written at once, and a link in their folder may lead to another's file. The settings
// folder is made first when it is not there yet (with the folders above it, for the user
// alone). When it cannot be made, nothing is opened, here or anywhere else: the settings
// then hold for this run only, which the first such call says on standard error.
OpenedFile OpenSettingsFile(const std::string& name, int flags);

}  // namespace platform
