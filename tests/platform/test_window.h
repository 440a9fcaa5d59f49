// A window for the platform's tests: the program's own design and menu tree (separators,
// a submenu, a menu with an open notification, checkable items).
#pragma once

#include <vector>

#include "app/main_form.h"
#include "platform/platform.h"

namespace platform_test {

inline platform::WindowDesign Design() { return app::MainWindowDesign(); }
inline std::vector<platform::MenuEntry> Menu() { return app::MenuTree(); }

}  // namespace platform_test
