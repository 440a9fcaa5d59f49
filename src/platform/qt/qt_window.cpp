// The main window on Qt: a QMainWindow with a menu bar (qt_menus.cpp), a QPlainTextEdit
// for the display and a QLineEdit beneath it that keeps the keyboard focus.
//
// The program expects notifications the way its platform gave them, so this layer
// delivers them itself rather than trusting Qt's signals: a text change runs its
// handler inside SetText; a size change runs the resize handler inside SetWindowRect;
// a menu handing the focus back raises no focus event.
//
// The outer rectangle counts the window manager's frame, which X adds only once the window
// is shown. Before that the window manager is asked what frame it will draw, so that the
// load handling already reads the window's real client size, and the window is placed by
// its client's corner (the outer corner plus that frame): the window manager maps it where
// it belongs at once. Without an answer the frame counts as none until it is there; then
// the window is fitted again, unless someone has moved or resized the window since: when Qt
// counts the frame, or when the window manager sets it on the mapped window (KWin answers no
// question about it beforehand).
//
// The screen is the primary monitor, and positions count from its top left corner, which
// need not be the X screen's.
#include "platform/qt/qt_window.h"

#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cmath>
#include <optional>

#include "platform/ansi.h"
#include "platform/safe_open.h"
#include "platform/utf8.h"
#include "platform/handlers.h"
#include "platform/qt/qt_x11.h"

namespace platform::qt {
namespace {

struct ControlState {
    std::string text;  // the control's text as the program set it (ANSI for the display)
};

struct State {
    MainWindow* window = nullptr;
    QPlainTextEdit* joke = nullptr;
    QLineEdit* dummy = nullptr;
    std::array<ControlState, 2> controls;
    QSize lastClientSize;
    // The frame the window manager said it would draw, until Qt counts the one it drew.
    QMargins announcedFrame;
    // What the program set last while the window had no frame yet (the window manager adds
    // it only once the window is shown): the outer rectangle, the client rectangle that
    // gave, and the frame counted for it.
    struct Placement {
        Rect outer;
        QRect client;
        QMargins frame;
    };
    std::optional<Placement> beforeFrame;
    // The frame the window manager has set on the window, in the window's own pixels: what it
    // draws, also before Qt counts it (KWin sets it only on the mapped window, and Qt's own count
    // of a frame still being built can be anything).
    std::optional<QMargins> frameSet;
    FrameExtentsWatched frameWatch;
    // The size the window was made with, Qt's own, before the program sized it: mutter 48 through
    // XWayland now and then frames a window at that size rather than at the one set before it showed.
    QSize createdSize;
};

State& WindowState() {
    static State state;
    return state;
}

ControlState& StateOf(Control c) { return WindowState().controls[static_cast<int>(c)]; }

int ToPixelsX(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int ToPixelsY(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
int ToTwipsX(int pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixelX())); }
int ToTwipsY(int pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixelY())); }

QScreen* Screen() { return QGuiApplication::primaryScreen(); }

// Where the program's positions start, in Qt's coordinates of the whole X screen.
QPoint Origin() { return Screen()->geometry().topLeft(); }

QString FromAnsi(const std::string& ansi) { return QString::fromStdString(Utf8FromAnsi(ansi)); }

bool JokesInUtf8() { return JokeEncoding == TextEncoding::Utf8; }

// A joke text in the collection's encoding, for the display.
QString FromJoke(const std::string& text) { return JokesInUtf8() ? QString::fromStdString(text) : FromAnsi(text); }

// What the user typed, in the ANSI set; a character the set lacks becomes "?".
std::string AnsiFromQString(const QString& text) {
    if (auto ansi = AnsiFromUtf8(text.toStdString())) return *ansi;
    std::string out;
    for (char32_t cp : text.toUcs4()) {
        auto one = AnsiFromUtf8(QString::fromUcs4(&cp, 1).toStdString());
        out += one && one->size() == 1 ? *one : std::string("?");
    }
    return out;
}

int MenuBarHeight() {
    QMenuBar* bar = WindowState().window->menuBar();
    return bar->isVisible() ? bar->height() : bar->sizeHint().height();
}

QSize ClientSizePixels() {
    QRect g = WindowState().window->geometry();
    return {g.width(), std::max(0, g.height() - MenuBarHeight())};
}

// Runs the resize handler when the client area has a new size, once per size.
void NotifyResize() {
    QSize now = ClientSizePixels();
    if (now == WindowState().lastClientSize) return;
    WindowState().lastClientSize = now;
    handlers::Resize();
}

// A window manager that answers does so within a few milliseconds; one that does not
// must not hold up the start for long.
constexpr int kFrameAnswerMs = 250;

// The frame Qt counts around the window: the widget's, or, while that has none, its native
// window's. A Wayland client's frame is the decoration Qt draws itself (under GNOME), and from
// Qt 6.11 on the widget counts it only after a move, which a Wayland window never gets.
QMargins QtFrame() {
    QRect frame = WindowState().window->frameGeometry();
    QRect inner = WindowState().window->geometry();
    QMargins widget{inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom()};
    const QWindow* native = WindowState().window->windowHandle();
    return widget.isNull() && native ? native->frameMargins() : widget;
}

// Qt counts the frame only in a visible window, and only once the window manager has drawn it.
bool FrameKnown() {
    if (WindowState().frameSet) return true;
    return !QtFrame().isNull();
}

// The frame around the window: the one Qt counts once it is there, else the announced one.
QMargins Frame() {
    if (WindowState().frameSet) return *WindowState().frameSet;
    if (!FrameKnown()) return WindowState().announcedFrame;
    return QtFrame();
}

// The window manager's frame in the window's own pixels, as Qt converts it once shown.
QMargins FromDevicePixels(const QMargins& m, double ratio) {
    auto one = [ratio](int device) { return static_cast<int>(std::lround(device / ratio)); };
    return {one(m.left()), one(m.top()), one(m.right()), one(m.bottom())};
}

// Once the frame is there, checks the window against it: a window placed and sized for
// another frame than the one drawn (none was announced, or another one) is fitted again to the
// outer rectangle the program would have set for that frame, so the client area shrinks by the
// frame and the resize handler runs. A window that is no longer where the program left it, moved or resized by
// the user or the window manager meanwhile, keeps what they gave it.
void FitFrame() {
    if (!WindowState().window->isVisible() || !FrameKnown()) return;
    const QMargins counted = Frame();
    if (counted.left() < 0 || counted.top() < 0 || counted.right() < 0 || counted.bottom() < 0)
        return;  // Qt's count while the window manager is still framing the window
    WindowState().announcedFrame = QMargins();  // Qt counts the frame from now on, also when it goes (full screen)
    if (!WindowState().beforeFrame) return;
    State::Placement placed = *WindowState().beforeFrame;
    // The frame placed for: the window stays ready for another one, as a window manager may set
    // the extents more than once while it frames the window (mutter 48 sets none first, then
    // its frame once its frames client has drawn it).
    if (Frame() == placed.frame) return;
    WindowState().beforeFrame.reset();
    // Back at the size it was made with, where the program left it, it is the window manager's
    // framing that undid the program's size: nobody chose that one.
    // A Wayland client never learns where its window is (Qt says 0, 0): there only the size tells.
    const QRect shown = WindowState().window->geometry();
    const bool placeUnknown = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const bool samePlace = placeUnknown || shown.topLeft() == placed.client.topLeft();
    const bool createdSizeBack = samePlace && shown.size() == WindowState().createdSize;
    if (!(samePlace && shown.size() == placed.client.size()) && !createdSizeBack) return;
    // The program's outer height is the client height its window had at the design height, which
    // the frame counted then took from: a taller frame takes as much again from the outer height.
    // The window keeps its width and its centre.
    const QMargins now = Frame();
    const int taller = ToTwipsY(now.top() + now.bottom() - placed.frame.top() - placed.frame.bottom());
    Rect outer = placed.outer;
    outer.height = std::max(0, outer.height - taller);
    outer.top += (placed.outer.height - outer.height) / 2;
    SetWindowRect(outer);
}


// Watches both controls for the notifications the program wants: focus gained, a
// click, and each key that produces a character (which the handler may discard).
class ControlEvents : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        bool isDummy = watched == WindowState().dummy;
        bool isControl = isDummy || watched == WindowState().joke;
        Control c = isDummy ? Control::DummyText : Control::JokeText;
        switch (event->type()) {
            case QEvent::FocusIn:
                // Qt hands the focus back when a menu closes; the control never lost it.
                if (isControl && !FromMenu(static_cast<QFocusEvent*>(event)->reason())) {
                    // The control takes its focus first, so that a handler that moves the focus on
                    // leaves it knowing it has lost it again.
                    watched->event(event);
                    handlers::GotFocus(c);
                    return true;
                }
                break;
            case QEvent::MouseButtonRelease:
                // The display's mouse events arrive at its viewport.
                if ((isDummy || watched == WindowState().joke->viewport()) &&
                    static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                    handlers::Click(c);
                break;
            case QEvent::KeyPress:
                if (isControl) return KeyPress(c, static_cast<QKeyEvent*>(event));
                break;
            default:
                break;
        }
        return false;
    }

private:
    static bool FromMenu(Qt::FocusReason reason) {
        return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    }

    static bool KeyPress(Control c, QKeyEvent* event) {
        // Tab moves the focus, as in any dialog; it is no character for the control.
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
        if (event->text().isEmpty() || !handlers::HasKeyPress(c)) return false;
        std::string ansi = AnsiFromQString(event->text());
        int key = static_cast<unsigned char>(ansi[0]);
        handlers::KeyPress(c, key);
        return key == 0;  // a discarded key never reaches the control
    }
};

}  // namespace

// ---- The window's own events ----

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    NotifyResize();
    FitFrame();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitFrame();  // the window manager's frame comes with a move
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    handlers::Unload();
}

// ---- Shared with the rest of the Qt platform ----

MainWindow* Window() { return WindowState().window; }
QPlainTextEdit* JokeWidget() { return WindowState().joke; }
QLineEdit* DummyWidget() { return WindowState().dummy; }

QWidget* Widget(Control c) {
    State& state = WindowState();
    return c == Control::JokeText ? static_cast<QWidget*>(state.joke) : static_cast<QWidget*>(state.dummy);
}

double TwipsPerPixelX() { return 1440.0 / Screen()->logicalDotsPerInchX(); }
double TwipsPerPixelY() { return 1440.0 / Screen()->logicalDotsPerInchY(); }

namespace {

// The window's icon, read as the format its name ends with. QIcon(file) would first ask every
// image plugin installed whether it reads the file, loading each of them: about a
// millisecond of start-up, for a picture of 32 by 32 pixels.
// Only a regular file is read: a FIFO put in its place would hold up the start for good.
QIcon IconFromFile(const QString& file) {
    const OpenedFile opened =
        OpenRegularFile(AT_FDCWD, QFile::encodeName(file).toStdString(), O_RDONLY, LinkRule::FollowUnlessPlanted);
    QFile picture;
    if (!opened.ok() || !picture.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (opened.ok()) ::close(opened.fd);
        return QIcon();
    }
    QImageReader reader(&picture, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}  // namespace

QWidget* BoxParent() {
    QMainWindow* window = WindowState().window;
    return window && window->isVisible() ? window : nullptr;
}

}  // namespace platform::qt

namespace platform {

using namespace platform::qt;

void CreateMainWindow(const WindowDesign& design, const std::vector<MenuEntry>& menu) {
    // A new window forgets the one before it, with its handlers.
    delete WindowState().window;
    WindowState() = State{};
    handlers::Clear();
    auto* window = new MainWindow;
    WindowState().window = window;
    window->setWindowTitle(QString::fromStdString(design.caption));
    const QIcon icon = IconFromFile(QString::fromStdString(design.iconFile));
    window->setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
    // The window manager works out its frame while the window is built.
    FrameExtentsAsked frameAsked = AskFrameExtents(window);
    WindowState().createdSize = window->size();
    WindowState().frameWatch = WatchFrameExtents(window, [](const QMargins& frame) {
        State& state = WindowState();
        if (!state.window) return;
        state.frameSet = FromDevicePixels(frame, state.window->devicePixelRatioF());
        FitFrame();
    });

    auto* client = new QWidget(window);
    window->setCentralWidget(client);
    BuildMenus(window, menu);

    // The display first in the tab order and on top; the focus keeper beneath it.
    auto* joke = new QPlainTextEdit(client);
    auto* dummy = new QLineEdit(client);
    WindowState().joke = joke;
    WindowState().dummy = dummy;
    joke->raise();
    QWidget::setTabOrder(joke, dummy);

    QFont font(QString::fromStdString(design.jokeFont));
    font.setPointSizeF(design.jokeFontPoints);
    joke->setFont(font);
    joke->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    joke->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The vertical scroll bar is always there, usable only while the text overflows; long
    // lines wrap, so there is never a horizontal one.
    joke->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    joke->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* bar = joke->verticalScrollBar();
    bar->setEnabled(false);
    QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar](int min, int max) { bar->setEnabled(max > min); });
    // The display is never edited by the user: no typing, pasting, cutting, deleting,
    // undoing, dropping or context menu. The caret keys keep their meaning.
    joke->setReadOnly(true);
    joke->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    joke->setContextMenuPolicy(Qt::NoContextMenu);
    joke->setAcceptDrops(false);
    joke->setUndoRedoEnabled(false);
    joke->setTabChangesFocus(true);
    joke->viewport()->setCursor(Qt::ArrowCursor);
    // A selection shows only while the display has the focus.
    QPalette palette = joke->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    joke->setPalette(palette);
    auto* events = new ControlEvents(window);
    joke->installEventFilter(events);
    joke->viewport()->installEventFilter(events);
    dummy->installEventFilter(events);
    // Changes that come from the user rather than from SetText (which blocks these
    // signals). The display cannot be edited, but should it ever change, the program
    // hears of it like of any other change.
    QObject::connect(dummy, &QLineEdit::textChanged, dummy, [](const QString& text) {
        StateOf(Control::DummyText).text = AnsiFromQString(text);
        handlers::TextChange(Control::DummyText);
    });
    QObject::connect(joke, &QPlainTextEdit::textChanged, joke, [] {
        const QString text = WindowState().joke->toPlainText();
        StateOf(Control::JokeText).text = JokesInUtf8() ? text.toStdString() : AnsiFromQString(text);
        handlers::TextChange(Control::JokeText);
    });

    StateOf(Control::JokeText).text = design.jokeText;
    StateOf(Control::DummyText).text = design.dummyText;
    {
        QSignalBlocker blockJoke(joke), blockDummy(dummy);
        joke->setPlainText(FromAnsi(design.jokeText));
        dummy->setText(FromAnsi(design.dummyText));
    }
    joke->setGeometry(0, 0, ToPixelsX(design.jokeWidth), ToPixelsY(design.jokeHeight));
    dummy->setGeometry(0, 0, ToPixelsX(design.dummyWidth), ToPixelsY(design.dummyHeight));

    // The design rectangle is the outer one: once the window manager has told its frame,
    // the window is sized within it.
    const QPoint origin = Origin();
    window->setGeometry(ToPixelsX(design.left) + origin.x(), ToPixelsY(design.top) + origin.y(),
                        ToPixelsX(design.width), ToPixelsY(design.height));
    if (std::optional<QMargins> frame = FrameExtentsAnswer(std::move(frameAsked), kFrameAnswerMs)) {
        WindowState().announcedFrame = FromDevicePixels(*frame, window->devicePixelRatioF());
        SetWindowRect({design.left, design.top, design.width, design.height});
    }
    WindowState().lastClientSize = ClientSizePixels();
    dummy->setFocus(Qt::OtherFocusReason);
}

void ShowMainWindow() {
    MainWindow* window = WindowState().window;
    // The first showing notifies the size, changed or not.
    WindowState().lastClientSize = QSize();
    window->show();
    window->raise();
    window->activateWindow();
    NotifyResize();
    FitFrame();
}

bool MainWindowVisible() { return WindowState().window && WindowState().window->isVisible(); }

void SetAccessibleText(Control c, const std::string& name, const std::string& description) {
    Widget(c)->setAccessibleName(QString::fromStdString(name));
    Widget(c)->setAccessibleDescription(QString::fromStdString(description));
}

int ScreenWidth() { return ToTwipsX(Screen()->geometry().width()); }
int ScreenHeight() { return ToTwipsY(Screen()->geometry().height()); }

// The outer rectangle: the client's grown by the frame (the announced one until Qt counts
// the real one).
Rect WindowRect() {
    QRect g = WindowState().window->geometry().marginsAdded(Frame());
    g.translate(-Origin());
    return {ToTwipsX(g.x()), ToTwipsY(g.y()), ToTwipsX(g.width()), ToTwipsY(g.height())};
}

// Places the window by its client's corner: Qt moves a window by its frame's corner only
// once it has seen the frame, which comes after the window manager has mapped the window,
// so a window moved that way before is mapped a frame's width and a title bar off.
void SetWindowRect(const Rect& r) {
    MainWindow* window = WindowState().window;
    const QMargins frame = Frame();
    const QPoint origin = Origin();
    window->setGeometry(ToPixelsX(r.left) + origin.x() + frame.left(), ToPixelsY(r.top) + origin.y() + frame.top(),
                        std::max(1, ToPixelsX(r.width) - frame.left() - frame.right()),
                        std::max(1, ToPixelsY(r.height) - frame.top() - frame.bottom()));
    if (FrameKnown())
        WindowState().beforeFrame.reset();
    else
        WindowState().beforeFrame = State::Placement{r, window->geometry(), frame};
    NotifyResize();
}

int ClientWidth() { return ToTwipsX(ClientSizePixels().width()); }
int ClientHeight() { return ToTwipsY(ClientSizePixels().height()); }

Rect ControlRect(Control c) {
    QRect g = Widget(c)->geometry();
    return {ToTwipsX(g.x()), ToTwipsY(g.y()), ToTwipsX(g.width()), ToTwipsY(g.height())};
}

void SetControlSize(Control c, int width, int height) { Widget(c)->resize(ToPixelsX(width), ToPixelsY(height)); }

void SetText(Control c, const std::string& text) {
    ControlState& ctl = StateOf(c);
    ctl.text = text;
    {
        // Qt's own signal would arrive for some changes only; the handler runs below.
        QSignalBlocker block(Widget(c));
        if (c == Control::JokeText)
            WindowState().joke->setPlainText(FromJoke(text));
        else
            WindowState().dummy->setText(FromAnsi(text));
    }
    handlers::TextChange(c);
}

const std::string& Text(Control c) { return StateOf(c).text; }

namespace {

// The display's positions count UTF-16 units; the program's count its characters, which
// for a UTF-8 joke are code points, two units each past U+FFFF.
int UnitsFor(int codePoints) {
    const QString text = WindowState().joke->toPlainText();
    int units = 0, k = 0;
    for (; k < codePoints && units < text.size(); ++k)
        units += text[units].isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units + (codePoints - k);
}

int CodePointsFor(int units) {
    if (!JokesInUtf8()) return units;
    const QString text = WindowState().joke->toPlainText();
    return static_cast<int>(text.left(units).toUcs4().size());
}

}  // namespace

void SetSelection(Control c, int start, int length) {
    if (c == Control::JokeText) {
        QTextCursor cursor = WindowState().joke->textCursor();
        const int from = JokesInUtf8() ? UnitsFor(start) : start;
        const int to = JokesInUtf8() ? UnitsFor(start + length) : start + length;
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        WindowState().joke->setTextCursor(cursor);
    } else {
        WindowState().dummy->setSelection(start, length);
    }
}

int SelectionStart(Control c) {
    if (c == Control::JokeText) return CodePointsFor(WindowState().joke->textCursor().selectionStart());
    const QLineEdit* dummy = WindowState().dummy;
    return dummy->hasSelectedText() ? dummy->selectionStart() : dummy->cursorPosition();
}

int SelectionLength(Control c) {
    if (c == Control::JokeText) {
        QTextCursor cursor = WindowState().joke->textCursor();
        return CodePointsFor(cursor.selectionEnd()) - CodePointsFor(cursor.selectionStart());
    }
    return static_cast<int>(WindowState().dummy->selectedText().size());
}

void SetFocus(Control c) {
    if (Focused() == c) return;
    Widget(c)->setFocus(Qt::OtherFocusReason);
}

Control Focused() {
    QWidget* focus = WindowState().window->focusWidget();
    return focus == WindowState().joke ? Control::JokeText : Control::DummyText;
}

}  // namespace platform
