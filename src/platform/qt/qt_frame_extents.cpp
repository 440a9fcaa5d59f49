// The window manager's frame of a window that is not shown yet. X gives a window its frame
// only when it maps it, but the program sizes its window before that, by the outer
// rectangle; the freedesktop window manager protocol lets a client ask for the frame
// beforehand (_NET_REQUEST_FRAME_EXTENTS), and the manager answers by setting the
// window's _NET_FRAME_EXTENTS.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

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
bool Offered(xcb_connection_t* c, xcb_window_t root, xcb_atom_t supported, xcb_atom_t request) {
    auto reply = Property(c, root, supported, XCB_ATOM_ATOM, 4096);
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

// Notes the window manager's answer: the change of the window's frame extents. It may
// come in before the wait for it begins; it ends the wait when it comes during it.
class ExtentsSet : public QAbstractNativeEventFilter {
public:
    ExtentsSet(xcb_window_t window, xcb_atom_t extents) : window_(window), extents_(extents) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (change->window == window_ && change->atom == extents_) {
            answered = true;
            if (wait) wait->quit();
        }
        return false;  // Qt hears of the change too
    }

    bool answered = false;
    QEventLoop* wait = nullptr;

private:
    xcb_window_t window_;
    xcb_atom_t extents_;
};

// The three atoms of the exchange, asked for together: one round trip to the X server.
std::array<xcb_atom_t, 3> Atoms(xcb_connection_t* c, const std::array<const char*, 3>& names) {
    std::array<xcb_intern_atom_cookie_t, 3> cookies{};
    for (size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, 3> atoms{};
    for (size_t i = 0; i < names.size(); ++i) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

}  // namespace

struct FrameExtentsQuestion {
    xcb_connection_t* c;
    xcb_window_t window;
    xcb_atom_t extents;
    ExtentsSet answer;
};

void FrameExtentsQuestionEnd::operator()(FrameExtentsQuestion* question) const {
    QAbstractEventDispatcher::instance()->removeNativeEventFilter(&question->answer);
    delete question;
}

FrameExtentsAsked AskFrameExtents(QWidget* window) {
    xcb_connection_t* c = X11Connection();
    if (!c) return nullptr;
    // The X window itself, created now rather than when first shown; it stays unmapped. Qt
    // listens to its property changes.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto [supported, request, extents] =
        Atoms(c, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    if (supported == XCB_ATOM_NONE || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE ||
        !Offered(c, root, supported, request))
        return nullptr;

    FrameExtentsAsked asked(new FrameExtentsQuestion{c, id, extents, ExtentsSet(id, extents)});
    QAbstractEventDispatcher::instance()->installNativeEventFilter(&asked->answer);
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id;
    ask.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
    return asked;
}

std::optional<QMargins> FrameExtentsAnswer(FrameExtentsAsked asked, int timeoutMs) {
    if (!asked) return std::nullopt;
    // The events that came in since the question: the answer is often among them.
    QEventLoop loop;
    asked->answer.wait = &loop;
    QCoreApplication::sendPostedEvents();
    QAbstractEventDispatcher::instance()->processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!asked->answer.answered) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    asked->answer.wait = nullptr;
    // Read whether or not the notification came in time: the manager may have answered
    // just as the wait ended.
    return Extents(asked->c, asked->window, asked->extents);
}

namespace {

// Hears every later change of the window's frame extents (the window manager sets them when it
// frames the window, and again when the frame changes) and reads them.
class ExtentsChanged : public QAbstractNativeEventFilter {
public:
    ExtentsChanged(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents,
                   std::function<void(const QMargins&)> changed)
        : c_(c), window_(window), extents_(extents), changed_(std::move(changed)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (change->window != window_ || change->atom != extents_) return false;
        if (std::optional<QMargins> frame = Extents(c_, window_, extents_)) {
            // From the event loop, once Qt has heard of the change too.
            QTimer::singleShot(0, QCoreApplication::instance(), [changed = changed_, frame = *frame] { changed(frame); });
        }
        return false;
    }

private:
    xcb_connection_t* c_;
    xcb_window_t window_;
    xcb_atom_t extents_;
    std::function<void(const QMargins&)> changed_;
};

}  // namespace

struct FrameExtentsWatch {
    ExtentsChanged filter;
};

void FrameExtentsWatchEnd::operator()(FrameExtentsWatch* watch) const {
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->removeNativeEventFilter(&watch->filter);
    delete watch;
}

FrameExtentsWatched WatchFrameExtents(QWidget* window, std::function<void(const QMargins&)> changed) {
    xcb_connection_t* c = X11Connection();
    if (!c) return nullptr;
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE) return nullptr;
    FrameExtentsWatched watch(new FrameExtentsWatch{
        ExtentsChanged(c, static_cast<xcb_window_t>(window->winId()), extents, std::move(changed))});
    QAbstractEventDispatcher::instance()->installNativeEventFilter(&watch->filter);
    return watch;
}

}  // namespace platform::qt
