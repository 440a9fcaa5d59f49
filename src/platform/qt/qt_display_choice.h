// Which of Qt's platform plugins the program starts with, chosen from the session's display
// variables and what is installed, before Qt starts: left to itself, Qt warns in a Wayland
// session that lacks its Wayland plugin, and aborts where no display can be opened.
#pragma once

#include <string>

namespace platform {

// What the session offers: the variables as set ("" when unset) and whether Qt's Wayland
// plugin is installed.
struct DisplaySession {
    std::string userPlatform;    // QT_QPA_PLATFORM: a user's own choice, always kept
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string x11Display;      // DISPLAY
    bool waylandPluginInstalled = false;
};

// The plugin list to give Qt ("" leaves the user's choice alone), or, when no display can
// be opened, the one line that says why (then platform is "").
struct DisplayChoice {
    std::string platform;
    std::string error;
};

DisplayChoice ChooseDisplay(const DisplaySession& session);

// Whether Qt's plugin folder (its PluginsPath) holds the Wayland platform plugin, under the
// name Qt's version gives it: platforms/libqwayland-generic.so or libqwayland-egl.so up to
// Qt 6.9, platforms/libqwayland.so from 6.10. A stat, not a load: the plugin's library and
// what it links cost only the runs that use it.
bool WaylandPluginIn(const std::string& pluginsFolder);

}  // namespace platform
