// The start-up step that decides where the settings files and the collection are.
#pragma once

#include <string>

namespace app {

// Whether the settings files are kept in the program's own folder: never when the folder,
// its links followed, is /usr or under it, whoever runs the program, root included; else
// when this process can write into the folder, the folder belongs to this user or to root,
// and no one else can write into it (its group only when that is the user's private group).
bool SettingsBesideProgram(const std::string& programFolder);

// Sets platform::SettingsFolder and platform::CollectionFolder, once, after the program's
// folder has become the current directory:
// - the settings files stay beside the program when SettingsBesideProgram; otherwise
//   they live in $XDG_CONFIG_HOME/quirbel (~/.config/quirbel when the variable is unset,
//   empty or not an absolute path);
// - a quirbl.dat in $XDG_DATA_HOME/quirbel (~/.local/share/quirbel likewise) is read in
//   place of the program's.
// Nothing is made here: the settings folder is made when a setting is first written.
void ChooseFolders();

}  // namespace app
