// The program's own talk with the X server under Qt's xcb platform, for the few protocols
// of the desktop that Qt does not speak for it: the clipboard manager's hand-over at the
// end (qt_clipboard.cpp) and the window manager's frame before the window is shown.
#pragma once

#include <xcb/xcb.h>

#include <QMargins>
#include <optional>

class QWidget;

namespace platform::qt {

// Qt's own connection to the X server; null on any other platform (offscreen, Wayland).
xcb_connection_t* X11Connection();
xcb_atom_t Atom(xcb_connection_t* c, const char* name);

// The frame the window manager will draw around the top-level window once it is shown,
// title bar included, in the X server's pixels: asked with the freedesktop window
// manager request for it while the window is not yet mapped. None off X11, without a
// window manager that offers the request, or when its answer does not come within
// timeoutMs. Only the window system's events are handled meanwhile.
std::optional<QMargins> AskFrameExtents(QWidget* window, int timeoutMs);

}  // namespace platform::qt
