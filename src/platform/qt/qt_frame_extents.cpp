// The window manager's frame of a window that is not shown yet. X gives a window its frame
// only when it maps it, but the program sizes its window before that, by the outer
// rectangle; the freedesktop window manager protocol lets a client ask for the frame
// beforehand (_NET_REQUEST_FRAME_EXTENTS), and the manager answers by setting the
// window's _NET_FRAME_EXTENTS.
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/qt/qt_x11.h"

namespace platform::qt {
namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

Reply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                         xcb_atom_t type, uint32_t longs) {
    return {xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, longs), nullptr), &std::free};
}

// Whether the running window manager offers the request: it lists it in the root window's
// _NET_SUPPORTED. Without a window manager the list is missing.
bool Offered(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request) {
    auto reply = Property(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

// The frame as the window's _NET_FRAME_EXTENTS holds it: left, right, top, bottom.
std::optional<QMargins> Extents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents) {
    auto reply = Property(c, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

// Ends the wait when the window manager has set the window's frame extents.
class ExtentsSet : public QAbstractNativeEventFilter {
public:
    ExtentsSet(xcb_window_t window, xcb_atom_t extents, QEventLoop& loop)
        : window_(window), extents_(extents), loop_(loop) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (change->window == window_ && change->atom == extents_) loop_.quit();
        return false;  // Qt hears of the change too
    }

private:
    xcb_window_t window_;
    xcb_atom_t extents_;
    QEventLoop& loop_;
};

}  // namespace

std::optional<QMargins> AskFrameExtents(QWidget* window, int timeoutMs) {
    xcb_connection_t* c = X11Connection();
    if (!c) return std::nullopt;
    // The X window itself, created now rather than when first shown; it stays unmapped. Qt
    // listens to its property changes.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !Offered(c, root, request)) return std::nullopt;

    QEventLoop loop;
    ExtentsSet answer(id, extents, loop);
    QAbstractEventDispatcher::instance()->installNativeEventFilter(&answer);
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QAbstractEventDispatcher::instance()->removeNativeEventFilter(&answer);
    // Read whether or not the notification came in time: the manager may have answered
    // just as the wait ended.
    return Extents(c, id, extents);
}

}  // namespace platform::qt
