// The clipboard's part in the end of the program on Qt.
#pragma once

namespace platform::qt {

// When the program owns the clipboard and the desktop runs a clipboard manager, asks the
// manager to take the clipboard's contents (the CLIPBOARD_MANAGER selection's SAVE_TARGETS,
// as Qt's own shutdown does) and serves its requests until it answers, for at most
// timeoutMs. Without a manager, or off X11, returns at once. Only the window system's
// events are handled meanwhile: no input, and no notification of the program's.
void HandClipboardToManager(int timeoutMs);

}  // namespace platform::qt
