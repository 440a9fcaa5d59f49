// What a user does to the window, for tests: both platform implementations offer it, so
// that one contract test drives either. The Qt one sends real input events.
#pragma once

#include "platform/controls.h"

namespace platform::user {

// Opens the menu that holds the item (running its open notification) and chooses it.
void Choose(Item item);
// Opens a top-level menu and closes it again.
void OpenMenu(Item menu);
// A mouse click in the control.
void Click(Control c);
// A key that produces this character, sent to the control that has the focus.
void TypeChar(char ch);
// Keys that produce no character.
enum class Key { Tab, Delete, ShiftDelete, ShiftInsert, CtrlV, CtrlX, CtrlZ, Left, Right, End, Home };
void Press(Key key);
// Closes the window from its frame.
void CloseWindow();

}  // namespace platform::user
