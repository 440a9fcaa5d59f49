// The clipboard on Qt: plain text, decoded from the display's ANSI set, and its hand-over to
// the clipboard manager when the program ends.
#include "platform/qt/qt_clipboard.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>

#include "platform/ansi.h"
#include "platform/utf8.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_x11.h"

namespace platform {
namespace {

// A Wayland compositor takes a client's offer of the clipboard only while the client holds the
// keyboard. A menu chosen from the keyboard holds it, and has just closed when its item's command
// runs: the compositor gives the keyboard back to the window at once (sway, GNOME), or only on the
// next key event (KWin 5, which drops an offer made while no one holds the keyboard; a menu opened
// by a key and closed by a click leaves it so until the user presses another key). So the copy
// waits a moment for the compositor's answer to the menu's closing: when the keyboard stays with
// the window, or comes back to it meanwhile, the text is offered at once; when it has gone to no
// one, the text is offered as soon as the window holds the keyboard again, however long that
// takes, and the program goes on meanwhile (that key is what brings it back).
constexpr int kMenuClosedMs = 250;

bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

// Whether the window holds the keyboard once the compositor has answered the menu's closing.
bool WindowHoldsKeyboard(QWindow* wanted) {
    QEventLoop loop;
    bool lost = QGuiApplication::focusWindow() == nullptr;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&loop, &lost, wanted](QWindow* now) {
        if (!now)
            lost = true;
        else if (now == wanted && lost)
            loop.quit();
    });
    QTimer::singleShot(kMenuClosedMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return QGuiApplication::focusWindow() == wanted;
}

void Offer(const QString& unicode) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) throw Failure(ErrorCode::ClipboardUnavailable);
    clipboard->setText(unicode, QClipboard::Clipboard);
    // Qt reports no failure of its own; when the system did not take the text, reading
    // it back gives something else (on X11, whatever the clipboard's owner holds).
    if (clipboard->text(QClipboard::Clipboard) != unicode) throw Failure(ErrorCode::ClipboardUnavailable);
}

// What the clipboard holds as the program sees it: its formats and its text.
QStringList ClipboardHolds() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!data) return {};
    QStringList holds = data->formats();
    holds.append(data->text());
    return holds;
}

// The copy held until the window holds the keyboard again; a later copy replaces it, and so does
// a later copy of another program's. A compositor tells a client of a new clipboard only while it
// holds the keyboard, and tells it what the clipboard holds as it gives the keyboard back (KWin
// 5.27 right after the keyboard's enter, in the same batch of events, which Qt reads before it
// hands the focus to the window): a clipboard that holds something else then has changed hands
// meanwhile, and that newer copy stays. (A copy of the very text and formats held before cannot
// be told from none.)
class HeldCopy : public QObject {
public:
    void Hold(QWindow* wanted, const QString& unicode) {
        Drop();
        text_ = unicode;
        before_ = ClipboardHolds();
        watch_ = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this, wanted](QWindow* now) {
            if (now != wanted) return;
            const QString text = text_;
            Drop();
            if (ClipboardHolds() != before_) return;
            try {
                Offer(text);
            } catch (const Failure& failure) {  // as the command's own failure ends the program
                MessageBox(failure.what());
                EndProgram(1);
            }
        });
    }
    void Drop() { disconnect(watch_); }

private:
    QString text_;
    QStringList before_;  // what the clipboard held when the copy was held back
    QMetaObject::Connection watch_;
};

HeldCopy& Held() {
    static HeldCopy* held = new HeldCopy;  // lives as long as the application
    return *held;
}

}  // namespace

void ClipboardSetText(const std::string& text) {
    const QString unicode = QString::fromStdString(JokeEncoding == TextEncoding::Utf8 ? text : Utf8FromAnsi(text));
    QWidget* window = qt::Window();
    QWindow* wanted = window ? window->windowHandle() : nullptr;
    if (OnWayland() && wanted) {
        Held().Drop();
        if (!WindowHoldsKeyboard(wanted)) {
            Held().Hold(wanted, unicode);
            return;
        }
    }
    Offer(unicode);
}

namespace qt {
namespace {

xcb_window_t SelectionOwner(xcb_connection_t* c, xcb_atom_t selection) {
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr), &std::free);
    return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
}

// Ends the wait when the manager's answer reaches the window that asked.
class ManagerAnswer : public QAbstractNativeEventFilter {
public:
    ManagerAnswer(xcb_window_t requestor, QEventLoop& loop) : requestor_(requestor), loop_(loop) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY) return false;
        if (reinterpret_cast<xcb_selection_notify_event_t*>(event)->requestor != requestor_) return false;
        loop_.quit();
        return true;
    }

private:
    xcb_window_t requestor_;
    QEventLoop& loop_;
};

}  // namespace

void HandClipboardToManager(int timeoutMs) {
    xcb_connection_t* c = X11Connection();
    QClipboard* clipboard = c ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard || !clipboard->ownsClipboard()) return;
    const xcb_atom_t manager = Atom(c, "CLIPBOARD_MANAGER");
    if (manager == XCB_ATOM_NONE || SelectionOwner(c, manager) == XCB_WINDOW_NONE) return;

    // A window of its own asks, with no property named for the targets, so that the manager
    // takes every target the clipboard offers.
    const xcb_window_t requestor = xcb_generate_id(c);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(c, requestor, manager, Atom(c, "SAVE_TARGETS"), Atom(c, "QUIRBEL_SAVED"),
                          XCB_CURRENT_TIME);
    xcb_flush(c);

    // The manager now asks the clipboard's owner, Qt, for the targets and their data; Qt
    // answers from the event loop.
    QEventLoop loop;
    ManagerAnswer answer(requestor, loop);
    QAbstractEventDispatcher::instance()->installNativeEventFilter(&answer);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QAbstractEventDispatcher::instance()->removeNativeEventFilter(&answer);
}

}  // namespace qt
}  // namespace platform
