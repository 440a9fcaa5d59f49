// The platform plugin chosen before Qt starts, for each way a session can be set up.
#include <gtest/gtest.h>

#include "platform/qt/qt_display_choice.h"

namespace {

using platform::ChooseDisplay;
using platform::DisplaySession;

// Runs ChooseDisplay over a table of sessions and compares the platform string and the error text
// of each answer with the row's. A row expects a platform, an error or neither: both stay empty
// when the user has already chosen, so that choice is left alone.
struct Case {
    const char* what;
    DisplaySession session;
    const char* platform;
    const char* error;
};

const char* const kNoDisplay = "cannot open a display: set DISPLAY or WAYLAND_DISPLAY";
const char* const kNoWaylandPlugin =
    "cannot open a display: Qt's Wayland platform plugin (package qt6-wayland) is not installed and DISPLAY is not set";

// The session's values are the user's own choice, the Wayland display, the X11 display and whether
// the Wayland plugin is installed. With "wayland-1", ":0" and true the answer is "wayland;xcb",
// Wayland first; with false it falls to "xcb".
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

}  // namespace
