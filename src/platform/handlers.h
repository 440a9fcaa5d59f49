// The handlers the program sets through platform.h's On... calls, kept once for both
// implementations: each platform runs them from here when its event comes.
#pragma once

#include "platform/platform.h"

namespace platform::handlers {

// A new window forgets the handlers of the one before it.
void Clear();

// Each runs its handler, when one is set.
void Choose(Item item);
void MenuOpen(Item menu);
void TextChange(Control c);
void GotFocus(Control c);
void Click(Control c);
void Resize();
void Unload();

// Whether the control has a key handler, and runs it on the key's character.
bool HasKeyPress(Control c);
void KeyPress(Control c, int& keyAscii);

}  // namespace platform::handlers
