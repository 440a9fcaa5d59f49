// The platform plugin chosen before Qt starts, for each way a session can be set up.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/qt/qt_display_choice.h"
#include "support/scratch_dir.h"

namespace {

using platform::ChooseDisplay;
using platform::DisplaySession;
using platform::WaylandPluginIn;

// At most one of platform and error holds text. Both are empty when the user has already named a
// plugin, which leaves that choice alone.
struct Case {
    const char* what;
    // In the order of the table's braces: the plugin the user asked for, WAYLAND_DISPLAY, DISPLAY,
    // and whether Qt's Wayland plugin is installed.
    DisplaySession session;
    const char* platform;
    const char* error;
};

// Both messages are compared in full, so a change of their wording has to be made here too.
const char* const kNoDisplay = "cannot open a display: set DISPLAY or WAYLAND_DISPLAY";
const char* const kNoWaylandPlugin =
    "cannot open a display: Qt's Wayland platform plugin (package qt6-wayland) is not installed and DISPLAY is not set";

// In "wayland;xcb" Qt tries the plugins from left to right, so X11 is the fallback when Wayland
// fails to start. A missing Wayland plugin is an error only when DISPLAY is empty as well; with
// ":0" the choice falls to xcb.
const Case kCases[] = {
    {"X11 session", {"", "", ":0", false}, "xcb", ""},
    {"X11 session, Wayland plugin installed", {"", "", ":0", true}, "xcb", ""},
    {"Wayland with XWayland and the plugin", {"", "wayland-1", ":0", true}, "wayland;xcb", ""},
    {"Wayland with XWayland, no plugin", {"", "wayland-1", ":0", false}, "xcb", ""},
    {"Wayland only, with the plugin", {"", "wayland-1", "", true}, "wayland", ""},
    {"Wayland only, no plugin", {"", "wayland-1", "", false}, "", kNoWaylandPlugin},
    {"no display at all", {"", "", "", false}, "", kNoDisplay},
    {"no display, plugin installed", {"", "", "", true}, "", kNoDisplay},
    {"the user's choice is kept", {"xcb", "wayland-1", ":0", true}, "", ""},
    {"the user's choice is kept without a display", {"offscreen", "", "", false}, "", ""},
    {"the user's choice of Wayland is kept without the plugin", {"wayland", "wayland-1", ":0", false}, "", ""},
};

TEST(ChooseDisplay, EachSession) {
    for (const Case& c : kCases) {
        auto choice = ChooseDisplay(c.session);
        EXPECT_EQ(choice.platform, c.platform) << c.what;
        EXPECT_EQ(choice.error, c.error) << c.what;
    }
}

// Qt's plugin folder as each Qt version lays it out: the Wayland plugin is found under the
// names Qt 6.4 to 6.9 give it and under the one of Qt 6.10 on, and nowhere else.
struct PluginFolder {
    const char* what;
    std::vector<const char*> platforms;  // the files in platforms/
    bool found;
};

const PluginFolder kPluginFolders[] = {
    {"Qt 6.4 to 6.9", {"libqxcb.so", "libqwayland-egl.so", "libqwayland-generic.so"}, true},
    {"Qt 6.4 to 6.9, the generic plugin alone", {"libqxcb.so", "libqwayland-generic.so"}, true},
    {"Qt 6.4 to 6.9, the EGL plugin alone", {"libqxcb.so", "libqwayland-egl.so"}, true},
    {"Qt 6.10 on", {"libqxcb.so", "libqwayland.so"}, true},
    {"X11 only", {"libqxcb.so", "libqoffscreen.so"}, false},
    {"no platform plugins", {}, false},
    {"a name that only starts like the plugin's", {"libqxcb.so", "libqwayland.so.debug"}, false},
};

TEST(WaylandPluginIn, EachQtLayout) {
    for (const PluginFolder& folder : kPluginFolders) {
        // A new folder for each row: a libqwayland.so left from an earlier row would make the
        // later rows that expect false fail.
        testing_support::ScratchDir plugins;
        // Made even for the row without files, which therefore tests an empty platforms folder;
        // the last test covers a missing one.
        std::filesystem::create_directory(plugins.path() + "/platforms");
        // The content is no loadable library, so the answer has to come without loading the
        // plugin.
        for (const char* name : folder.platforms) plugins.Write(std::string("platforms/") + name, "ELF");
        EXPECT_EQ(WaylandPluginIn(plugins.path()), folder.found) << folder.what;
    }
}

// The name is exactly the one accepted for Qt 6.10 on, so only its being a folder can make the
// answer false.
TEST(WaylandPluginIn, AFolderOfThePluginsNameIsNoPlugin) {
    testing_support::ScratchDir plugins;
    std::filesystem::create_directories(plugins.path() + "/platforms/libqwayland.so");
    EXPECT_FALSE(WaylandPluginIn(plugins.path()));
}

// A path that does not exist has to give a plain false; an exception from the file system would
// fail the test.
TEST(WaylandPluginIn, NoPluginFolderAtAll) {
    testing_support::ScratchDir plugins;
    EXPECT_FALSE(WaylandPluginIn(plugins.path() + "/missing"));
}

}  // namespace
