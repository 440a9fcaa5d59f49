// The clipboard on Qt: plain text, decoded from the display's ANSI set, offered while the window
// holds the keyboard. (Qt itself hands it to the clipboard manager when the program ends.)
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/ansi.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/qt/qt_window.h"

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

// The copy held until the window holds the keyboard again; a later copy replaces it.
class HeldCopy : public QObject {
public:
    HeldCopy() : QObject(qApp) {}
    void Hold(QWindow* wanted, const QString& unicode) {
        Drop();
        text_ = unicode;
        watch_ = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this, wanted](QWindow* now) {
            if (now != wanted) return;
            const QString text = text_;
            Drop();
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
    QMetaObject::Connection watch_;
};

HeldCopy& Held() {
    static HeldCopy* held = new HeldCopy;  // the application's own: it lives as long as the application
    return *held;
}

}  // namespace

void ClipboardSetText(const std::string& text) {
    const QString unicode = QString::fromStdString(Utf8FromAnsi(text));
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

}  // namespace platform
