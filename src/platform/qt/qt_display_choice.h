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

}  // namespace platform
