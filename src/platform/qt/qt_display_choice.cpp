// The choice of Qt's platform plugin from the session's variables, made before Qt starts.
#include "platform/qt/qt_display_choice.h"

#include <sys/stat.h>

namespace platform {

DisplayChoice ChooseDisplay(const DisplaySession& session) {
    if (!session.userPlatform.empty()) return {};
    bool wayland = !session.waylandDisplay.empty();
    bool x11 = !session.x11Display.empty();
    if (wayland && session.waylandPluginInstalled) {
        // Native first; X11 through XWayland when the compositor turns Qt away.
        return {x11 ? "wayland;xcb" : "wayland", ""};
    }
    if (x11) return {"xcb", ""};
    if (wayland) {
        return {"", "cannot open a display: Qt's Wayland platform plugin (package qt6-wayland) is not installed "
                    "and DISPLAY is not set"};
    }
    return {"", "cannot open a display: set DISPLAY or WAYLAND_DISPLAY"};
}

bool WaylandPluginIn(const std::string& pluginsFolder) {
    for (const char* name : {"libqwayland.so", "libqwayland-generic.so", "libqwayland-egl.so"}) {
        std::string file = pluginsFolder + "/platforms/" + name;
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return true;
    }
    return false;
}

}  // namespace platform
