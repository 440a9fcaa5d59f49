// The main window on Qt: a QMainWindow with a menu bar, a QPlainTextEdit for the
// display and a QLineEdit beneath it that keeps the keyboard focus.
//
// The program expects notifications the way its platform gave them, so this layer
// delivers them itself rather than trusting Qt's signals: a text change runs its
// handler inside SetText; a size change runs the resize handler inside SetWindowRect;
// a checkable action's own toggle is undone before the handler reads the mark.
#include "platform/qt/qt_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <array>
#include <cmath>

#include "platform/ansi.h"

namespace platform::qt {
namespace {

struct ControlState {
    std::string text;  // the control's text as the program set it (ANSI for the display)
    Handler onChange, onGotFocus, onClick;
    KeyHandler onKeyPress;
};

struct ItemState {
    QAction* action = nullptr;
    QMenu* popup = nullptr;
    Item top = Item::MenuFile;
    Handler onChoose, onOpen;
};

struct State {
    MainWindow* window = nullptr;
    QPlainTextEdit* joke = nullptr;
    QLineEdit* dummy = nullptr;
    std::array<ControlState, 2> controls;
    std::array<ItemState, ItemCount> items;
    Handler onResize, onUnload;
    QSize lastClientSize;
};

State& S() {
    static State state;
    return state;
}

ControlState& Ctl(Control c) { return S().controls[static_cast<int>(c)]; }
ItemState& It(Item i) { return S().items[static_cast<int>(i)]; }

void Call(const Handler& h) {
    if (h) h();
}

int ToPixelsX(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int ToPixelsY(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
int ToTwipsX(int pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixelX())); }
int ToTwipsY(int pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixelY())); }

QScreen* Screen() {
    if (S().window && S().window->screen()) return S().window->screen();
    return QGuiApplication::primaryScreen();
}

QString FromAnsi(const std::string& ansi) { return QString::fromStdString(Utf8FromAnsi(ansi)); }

int MenuBarHeight() {
    QMenuBar* bar = S().window->menuBar();
    return bar->isVisible() ? bar->height() : bar->sizeHint().height();
}

QSize ClientSizePixels() {
    QRect g = S().window->geometry();
    return {g.width(), std::max(0, g.height() - MenuBarHeight())};
}

// Runs the resize handler when the client area has a new size, once per size.
void NotifyResize() {
    QSize now = ClientSizePixels();
    if (now == S().lastClientSize) return;
    S().lastClientSize = now;
    Call(S().onResize);
}

// Watches the display for the notifications the program wants: focus gained, a click,
// and each key that produces a character (which the handler may discard).
class JokeEvents : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn:
                if (watched == S().joke) Call(Ctl(Control::JokeText).onGotFocus);
                break;
            case QEvent::MouseButtonRelease:
                if (watched == S().joke->viewport()) Call(Ctl(Control::JokeText).onClick);
                break;
            case QEvent::KeyPress:
                if (watched == S().joke) return KeyPress(static_cast<QKeyEvent*>(event));
                break;
            default:
                break;
        }
        return false;
    }

private:
    static bool KeyPress(QKeyEvent* event) {
        // Tab moves the focus, as in any dialog; it is no character for the display.
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
        if (event->text().isEmpty()) return false;
        auto ansi = AnsiFromUtf8(event->text().toStdString());
        int key = ansi && !ansi->empty() ? static_cast<unsigned char>((*ansi)[0]) : '?';
        if (Ctl(Control::JokeText).onKeyPress) Ctl(Control::JokeText).onKeyPress(key);
        return key == 0;  // a discarded key never reaches the control
    }
};

QAction* MakeAction(QWidget* parent, const MenuEntry& e) {
    auto* action = new QAction(QString::fromStdString(e.caption), parent);
    Item item = e.item;
    QObject::connect(action, &QAction::triggered, action, [action, item] {
        // Qt has already flipped a checkable action's mark: put it back, so that the
        // handler reads the mark as it was and sets it itself.
        if (action->isCheckable()) {
            QSignalBlocker block(action);
            action->setChecked(!action->isChecked());
        }
        Call(It(item).onChoose);
    });
    return action;
}

// Builds the menu bar from the tree: an entry followed by deeper entries opens a menu.
void BuildMenus(const std::vector<MenuEntry>& tree) {
    QMenuBar* bar = S().window->menuBar();
    std::array<QMenu*, 4> open{};  // the menu being filled at each level
    Item top = Item::MenuFile;
    for (size_t i = 0; i < tree.size(); ++i) {
        const MenuEntry& e = tree[i];
        bool hasChildren = i + 1 < tree.size() && tree[i + 1].level > e.level;
        if (e.level == 1) top = e.item;
        It(e.item).top = top;
        QString caption = QString::fromStdString(e.caption);
        if (e.level == 1) {
            QMenu* menu = bar->addMenu(caption);
            It(e.item).popup = menu;
            It(e.item).action = menu->menuAction();
            Item item = e.item;
            QObject::connect(menu, &QMenu::aboutToShow, menu, [item] { Call(It(item).onOpen); });
            open[1] = menu;
        } else if (e.caption == "-") {
            It(e.item).action = open[e.level - 1]->addSeparator();
        } else if (hasChildren) {
            QMenu* menu = open[e.level - 1]->addMenu(caption);
            It(e.item).popup = menu;
            It(e.item).action = menu->menuAction();
            open[e.level] = menu;
        } else {
            QAction* action = MakeAction(S().window, e);
            open[e.level - 1]->addAction(action);
            It(e.item).action = action;
        }
    }
}

}  // namespace

// ---- The window's own events ----

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    NotifyResize();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    Call(S().onUnload);
}

// ---- Shared with the rest of the Qt platform ----

MainWindow* Window() { return S().window; }
QPlainTextEdit* JokeWidget() { return S().joke; }
QLineEdit* DummyWidget() { return S().dummy; }

QWidget* Widget(Control c) {
    return c == Control::JokeText ? static_cast<QWidget*>(S().joke) : static_cast<QWidget*>(S().dummy);
}

QAction* Action(Item item) { return It(item).action; }
QMenu* Popup(Item item) { return It(item).popup; }
Item TopMenuOf(Item item) { return It(item).top; }

double TwipsPerPixelX() { return 1440.0 / Screen()->logicalDotsPerInchX(); }
double TwipsPerPixelY() { return 1440.0 / Screen()->logicalDotsPerInchY(); }

QWidget* BoxParent() { return S().window && S().window->isVisible() ? S().window : nullptr; }

}  // namespace platform::qt

namespace platform {

using namespace platform::qt;

void CreateMainWindow(const WindowDesign& design, const std::vector<MenuEntry>& menu) {
    auto* window = new MainWindow;
    S().window = window;
    window->setWindowTitle(QString::fromStdString(design.caption));
    QIcon icon(QString::fromStdString(design.iconFile));
    window->setWindowIcon(icon);
    QApplication::setWindowIcon(icon);

    auto* client = new QWidget(window);
    window->setCentralWidget(client);
    BuildMenus(menu);

    // The display first in the tab order and on top; the focus keeper beneath it.
    auto* joke = new QPlainTextEdit(client);
    auto* dummy = new QLineEdit(client);
    S().joke = joke;
    S().dummy = dummy;
    joke->raise();
    QWidget::setTabOrder(joke, dummy);

    QFont font(QString::fromStdString(design.jokeFont));
    font.setPointSizeF(design.jokeFontPoints);
    joke->setFont(font);
    joke->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    joke->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    joke->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    joke->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

    auto* events = new JokeEvents(joke);
    joke->installEventFilter(events);
    joke->viewport()->installEventFilter(events);
    QObject::connect(dummy, &QLineEdit::textEdited, dummy, [](const QString& text) {
        Ctl(Control::DummyText).text = text.toStdString();
        Call(Ctl(Control::DummyText).onChange);
    });

    Ctl(Control::JokeText).text = design.jokeText;
    joke->setPlainText(FromAnsi(design.jokeText));
    Ctl(Control::DummyText).text = design.dummyText;
    dummy->setText(QString::fromStdString(design.dummyText));
    joke->setGeometry(0, 0, ToPixelsX(design.jokeWidth), ToPixelsY(design.jokeHeight));
    dummy->setGeometry(0, 0, ToPixelsX(design.dummyWidth), ToPixelsY(design.dummyHeight));

    window->setGeometry(ToPixelsX(design.left), ToPixelsY(design.top), ToPixelsX(design.width),
                        ToPixelsY(design.height));
    S().lastClientSize = ClientSizePixels();
    dummy->setFocus(Qt::OtherFocusReason);
}

void ShowMainWindow() {
    MainWindow* window = S().window;
    window->show();
    window->raise();
    window->activateWindow();
    // The size notification that comes with the first showing.
    S().lastClientSize = QSize();
    NotifyResize();
}

bool MainWindowVisible() { return S().window && S().window->isVisible(); }

int ScreenWidth() { return ToTwipsX(Screen()->geometry().width()); }
int ScreenHeight() { return ToTwipsY(Screen()->geometry().height()); }

Rect WindowRect() {
    QRect f = S().window->frameGeometry();
    return {ToTwipsX(f.x()), ToTwipsY(f.y()), ToTwipsX(f.width()), ToTwipsY(f.height())};
}

void SetWindowRect(const Rect& r) {
    MainWindow* window = S().window;
    // The frame the window manager draws around the window, when it is known.
    QRect frame = window->frameGeometry();
    QRect inner = window->geometry();
    int extraWidth = frame.width() - inner.width();
    int extraHeight = frame.height() - inner.height();
    window->move(ToPixelsX(r.left), ToPixelsY(r.top));
    window->resize(std::max(1, ToPixelsX(r.width) - extraWidth), std::max(1, ToPixelsY(r.height) - extraHeight));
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
    ControlState& ctl = Ctl(c);
    ctl.text = text;
    {
        // Qt's own signal would arrive for some changes only; the handler runs below.
        QSignalBlocker block(Widget(c));
        if (c == Control::JokeText)
            S().joke->setPlainText(FromAnsi(text));
        else
            S().dummy->setText(QString::fromStdString(text));
    }
    Call(ctl.onChange);
}

const std::string& Text(Control c) { return Ctl(c).text; }

void SetSelection(Control c, int start, int length) {
    if (c == Control::JokeText) {
        QTextCursor cursor = S().joke->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        S().joke->setTextCursor(cursor);
    } else {
        S().dummy->setSelection(start, length);
    }
}

int SelectionStart(Control c) {
    if (c == Control::JokeText) return S().joke->textCursor().selectionStart();
    return S().dummy->hasSelectedText() ? S().dummy->selectionStart() : S().dummy->cursorPosition();
}

int SelectionLength(Control c) {
    if (c == Control::JokeText) {
        QTextCursor cursor = S().joke->textCursor();
        return cursor.selectionEnd() - cursor.selectionStart();
    }
    return static_cast<int>(S().dummy->selectedText().size());
}

void SetFocus(Control c) {
    if (Focused() == c) return;
    Widget(c)->setFocus(Qt::OtherFocusReason);
}

Control Focused() {
    QWidget* focus = S().window->focusWidget();
    return focus == S().joke ? Control::JokeText : Control::DummyText;
}

void SetChecked(Item item, bool checked) {
    QAction* action = It(item).action;
    QSignalBlocker block(action);
    action->setCheckable(true);
    action->setChecked(checked);
}

bool Checked(Item item) { return It(item).action->isChecked(); }
void SetEnabled(Item item, bool enabled) { It(item).action->setEnabled(enabled); }
bool Enabled(Item item) { return It(item).action->isEnabled(); }

void OnChoose(Item item, Handler h) { It(item).onChoose = std::move(h); }
void OnMenuOpen(Item menu, Handler h) { It(menu).onOpen = std::move(h); }
void OnTextChange(Control c, Handler h) { Ctl(c).onChange = std::move(h); }
void OnGotFocus(Control c, Handler h) { Ctl(c).onGotFocus = std::move(h); }
void OnClick(Control c, Handler h) { Ctl(c).onClick = std::move(h); }
void OnKeyPress(Control c, KeyHandler h) { Ctl(c).onKeyPress = std::move(h); }
void OnResize(Handler h) { S().onResize = std::move(h); }
void OnUnload(Handler h) { S().onUnload = std::move(h); }

}  // namespace platform
