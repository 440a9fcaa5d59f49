// The program's own talk with the X server under Qt's xcb platform, for the few protocols
// of the desktop that Qt does not speak for it: the clipboard manager's hand-over at the
// end (qt_clipboard.cpp) and the window manager's frame before the window is shown.
#pragma once

#include <xcb/xcb.h>

#include <QMargins>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace platform::qt {

// Qt's own connection to the X server; null on any other platform (offscreen, Wayland).
xcb_connection_t* X11Connection();
xcb_atom_t Atom(xcb_connection_t* c, const char* name);

// The frame the window manager will draw around the top-level window once it is shown,
// title bar included, in the X server's pixels: asked with the freedesktop window
// manager request for it while the window is not yet mapped. The question goes out as
// soon as the window exists (AskFrameExtents creates its X window), so that the window
// manager answers while the rest of the window is built; FrameExtentsAnswer then waits
// for the answer, at most timeoutMs, handling only the window system's events meanwhile.
// None off X11, without a window manager that offers the request, or without an answer
// in time.
struct FrameExtentsQuestion;
struct FrameExtentsQuestionEnd {
    void operator()(FrameExtentsQuestion* question) const;
};
using FrameExtentsAsked = std::unique_ptr<FrameExtentsQuestion, FrameExtentsQuestionEnd>;
FrameExtentsAsked AskFrameExtents(QWidget* window);
std::optional<QMargins> FrameExtentsAnswer(FrameExtentsAsked asked, int timeoutMs);

// Calls changed with the frame, in the X server's pixels, from the event loop after each change
// of the window's frame extents, for as long as the watch lives: a window manager that does not
// answer the question above (KWin) sets them only once it has mapped the window. Null off X11.
struct FrameExtentsWatch;
struct FrameExtentsWatchEnd {
    void operator()(FrameExtentsWatch* watch) const;
};
using FrameExtentsWatched = std::unique_ptr<FrameExtentsWatch, FrameExtentsWatchEnd>;
FrameExtentsWatched WatchFrameExtents(QWidget* window, std::function<void(const QMargins&)> changed);

}  // namespace platform::qt
