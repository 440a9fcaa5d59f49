// The main window: its design, its menu tree, its own handlers (load, resize, the focus
// and keyboard rules of the display) and the About box.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace app {

// Creates the window hidden, connects every handler and runs Form_Load.
void CreateMainForm();

// The window as designed: caption, rectangle, the controls' sizes, texts and font, the icon.
platform::WindowDesign MainWindowDesign();
// The menu tree, in order.
std::vector<platform::MenuEntry> MenuTree();
// The names and descriptions that screen readers give of the controls and the menus.
void DescribeForScreenReaders();

void Form_Load();
void Form_Resize();
void JokeText_GotFocus();
void JokeText_Click();
void JokeText_KeyPress(int& keyAscii);
void DummyText_Change();
void HelpAbout_Click();

}  // namespace app
