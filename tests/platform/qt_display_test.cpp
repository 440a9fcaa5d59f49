// The Qt window as a user meets it: its geometry after the load handling's steps, a
// display that no input of the user can edit, and the collection's characters on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/qt_window.h"
#include "qt_print.h"
#include "test_window.h"

namespace {

using platform::Control;
using platform::qt::JokeWidget;
using platform::qt::Window;

class QtWindow : public ::testing::Test {
protected:
    void SetUp() override { platform::CreateMainWindow(platform_test::Design(), platform_test::Menu()); }

    static void Show() {
        platform::ShowMainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        QApplication::processEvents();
    }

    // The display fills the window's client area, below the menu bar, to the pixel.
    static void ExpectDisplayCoversClientArea() {
        QApplication::processEvents();  // the window's layout places the client area
        const QWidget* client = Window()->centralWidget();
        int barHeight = Window()->menuBar()->height();
        EXPECT_EQ(client->geometry(), QRect(0, barHeight, Window()->width(), Window()->height() - barHeight));
        EXPECT_EQ(JokeWidget()->geometry(), client->rect());
    }
};

// The display's scroll bars, whatever its text: a vertical one always, usable only while the
// text overflows, and never a horizontal one, even for a word wider than the display.
TEST_F(QtWindow, TheVerticalScrollBarIsAlwaysThereAndUsableOnlyWhileTheTextOverflows) {
    Show();
    std::string lines;
    for (int i = 0; i < 200; ++i) lines += "A line of the joke, and another. ";
    struct Case {
        const char* name;
        std::string text;
        bool overflows;
    };
    const Case cases[] = {
        {"as created", platform::Text(Control::JokeText), false},
        {"a short joke", "Knock knock.", false},
        {"many lines", lines, true},
        {"empty", "", false},
        {"a word wider than the display", std::string(60, 'W'), false},
    };
    QPlainTextEdit* display = JokeWidget();
    for (const Case& c : cases) {
        if (std::string(c.name) != "as created") platform::SetText(Control::JokeText, c.text);
        QApplication::processEvents();
        const QScrollBar* vertical = display->verticalScrollBar();
        EXPECT_TRUE(vertical->isVisible()) << c.name;
        EXPECT_EQ(vertical->isEnabled(), c.overflows) << c.name;
        EXPECT_FALSE(display->horizontalScrollBar()->isVisible()) << c.name;
        // The bar takes its room beside the text, inside the display.
        EXPECT_LE(display->viewport()->width() + vertical->width(), display->width()) << c.name;
        EXPECT_GT(vertical->width(), 0) << c.name;
    }
}

TEST_F(QtWindow, LoadStepsGiveAHalfScreenWideCentredWindowThatTheDisplayCovers) {
    using platform::ControlRect;
    platform::OnResize([] {
        platform::SetControlSize(Control::JokeText, platform::ClientWidth(), platform::ClientHeight());
    });
    // The steps of the window's load handling, each size change running the handler above.
    platform::SetControlSize(Control::JokeText, platform::ScreenWidth() / 2, ControlRect(Control::JokeText).height);
    platform::Rect r = platform::WindowRect();
    r.width = ControlRect(Control::JokeText).width;
    platform::SetWindowRect(r);
    r.height = ControlRect(Control::JokeText).height;
    platform::SetWindowRect(r);
    r.left = (platform::ScreenWidth() - r.width) / 2;
    r.top = (platform::ScreenHeight() - r.height) / 2;
    platform::SetWindowRect(r);
    Show();

    QRect screen = Window()->screen()->geometry();
    QRect outer = Window()->frameGeometry();
    EXPECT_EQ(outer.width(), screen.width() / 2);
    EXPECT_NEAR(outer.left(), (screen.width() - outer.width()) / 2, 1);
    EXPECT_NEAR(outer.top(), (screen.height() - outer.height()) / 2, 1);
    ExpectDisplayCoversClientArea();

    // A user's resize.
    Window()->resize(Window()->width() + 37, Window()->height() - 23);
    ExpectDisplayCoversClientArea();
}

TEST_F(QtWindow, DisplayShowsTheCollectionsCharacters) {
    platform::SetText(Control::JokeText, "caf\xe9 \x93quoted\x94 \x80" "5");
    EXPECT_EQ(JokeWidget()->toPlainText(), QString::fromUtf8("café “quoted” €5"));
}

// Every way a user edits text, tried on the display while it has the focus and part of
// its text selected: none changes it. Without a key handler, so the control itself refuses.
// (Undo has nothing to undo: every change of the program replaces the whole text.)
TEST_F(QtWindow, NoInputOfTheUserEditsTheDisplay) {
    Show();
    const QString joke = "Knock knock. Who's there? Lettuce. Lettuce who? Lettuce in, it's cold out here.";
    platform::SetText(Control::JokeText, joke.toStdString());
    platform::SetFocus(Control::JokeText);
    ASSERT_EQ(QApplication::focusWidget(), JokeWidget());

    QPlainTextEdit* display = JokeWidget();
    QWidget* viewport = display->viewport();
    auto key = [display](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [display, k, m] { QTest::keyClick(display, k, m); };
    };
    auto drop = [viewport] {
        QMimeData mime;
        mime.setText("dropped");
        QPoint at(10, 10);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &dropped);
    };
    auto inputMethod = [display] {
        QInputMethodEvent commit;
        commit.setCommitString("composed");
        QApplication::sendEvent(display, &commit);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> attempts = {
        {"letters", [display] { QTest::keyClicks(display, "xy z"); }},
        {"Enter", key(Qt::Key_Return)},
        {"Backspace", key(Qt::Key_Backspace)},
        {"Delete", key(Qt::Key_Delete)},
        {"Shift+Delete", key(Qt::Key_Delete, Qt::ShiftModifier)},
        {"Shift+Insert", key(Qt::Key_Insert, Qt::ShiftModifier)},
        {"Ctrl+V", key(Qt::Key_V, Qt::ControlModifier)},
        {"Ctrl+X", key(Qt::Key_X, Qt::ControlModifier)},
        {"drop", drop},
        {"input method", inputMethod},
    };
    for (const auto& [name, attempt] : attempts) {
        platform::SetText(Control::JokeText, joke.toStdString());
        platform::SetSelection(Control::JokeText, 0, 5);
        QGuiApplication::clipboard()->setText("pasted");  // a cut would have put the selection there
        attempt();
        QApplication::processEvents();
        EXPECT_EQ(display->toPlainText(), joke) << name;
        EXPECT_EQ(platform::Text(Control::JokeText), joke.toStdString()) << name;
    }

    // The right button opens no context menu.
    QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, {20, 8}, viewport->mapToGlobal(QPoint(20, 8)));
    QApplication::sendEvent(viewport, &menuAsked);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), display);
}

TEST_F(QtWindow, CaretKeysKeepTheirMeaningOnTheDisplay) {
    Show();
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "Line " + std::to_string(i) + " of a joke long enough to scroll. ";
    platform::SetText(Control::JokeText, text);
    platform::SetFocus(Control::JokeText);
    QPlainTextEdit* display = JokeWidget();
    auto caret = [display] { return display->textCursor().position(); };

    QTest::keyClick(display, Qt::Key_Right);
    EXPECT_EQ(caret(), 1);
    QTest::keyClick(display, Qt::Key_Left);
    EXPECT_EQ(caret(), 0);
    QTest::keyClick(display, Qt::Key_Down);
    int secondLine = caret();
    EXPECT_GT(secondLine, 0);
    QTest::keyClick(display, Qt::Key_PageDown);
    EXPECT_GT(caret(), secondLine);
    EXPECT_GT(display->verticalScrollBar()->value(), 0);
    QTest::keyClick(display, Qt::Key_PageUp);
    EXPECT_LT(caret(), secondLine + 1);
    QTest::keyClick(display, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(caret(), static_cast<int>(text.size()));
    QTest::keyClick(display, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(caret(), 0);
    QTest::keyClick(display, Qt::Key_End);
    EXPECT_GT(caret(), 0);  // the end of the first wrapped line
    EXPECT_LT(caret(), static_cast<int>(text.size()));
    EXPECT_EQ(platform::Text(Control::JokeText), text);
}

// What the program says of itself reaches Qt, where the desktop and screen readers look.
TEST_F(QtWindow, TheProgramsNamesReachTheApplicationTheWidgetsAndTheMenus) {
    platform::SetApplication("Quirbel", "1.13");
    EXPECT_EQ(QApplication::applicationName(), "Quirbel");
    EXPECT_EQ(QApplication::applicationVersion(), "1.13");
    EXPECT_EQ(platform::ApplicationName(), "Quirbel");

    platform::SetAccessibleText(Control::JokeText, "Joke", "The joke shown");
    platform::SetAccessibleText(Control::DummyText, "Keyboard focus", "Holds the focus");
    EXPECT_EQ(JokeWidget()->accessibleName(), "Joke");
    EXPECT_EQ(JokeWidget()->accessibleDescription(), "The joke shown");
    EXPECT_EQ(platform::qt::DummyWidget()->accessibleName(), "Keyboard focus");
    EXPECT_EQ(platform::qt::DummyWidget()->accessibleDescription(), "Holds the focus");

    platform::SetMenuDescription(platform::Item::OptionsCensorship, "The censored topics");
    QMenu* censorship = platform::qt::Popup(platform::Item::OptionsCensorship);
    ASSERT_NE(censorship, nullptr);
    EXPECT_EQ(censorship->accessibleName(), "Censorship");  // its caption, without the access key's marker
    EXPECT_EQ(censorship->accessibleDescription(), "The censored topics");
}


// A click on an item chooses it in a menu opened from the keyboard, where the pointer has never
// been over the window and has not moved in the menu (Qt 6.8 took such a click for none: the menu
// closed and nothing ran); through a submenu too. A click on a disabled item chooses nothing and
// leaves the menu open.
TEST_F(QtWindow, AClickOnAnItemChoosesItInAMenuOpenedFromTheKeyboard) {
    using platform::Item;
    using platform::qt::Action;
    using platform::qt::Popup;
    Show();
    platform::SetEnabled(Item::SearchNext, false);
    std::vector<Item> chosen;
    for (Item item : {Item::EditCopy, Item::CensorLawyer, Item::SearchNext})
        platform::OnChoose(item, [&chosen, item] { chosen.push_back(item); });
    auto visible = [](QMenu* menu) { return QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000); };
    auto hidden = [](QMenu* menu) { return QTest::qWaitFor([menu] { return !menu->isVisible(); }, 1000); };
    auto click = [](QMenu* menu, Item item) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(Action(item)).center());
    };
    struct Case {
        const char* name;
        Item top, submenu, item;  // submenu: the top one when there is none on the way
        bool runs;
    };
    const Case cases[] = {
        {"Edit > Copy Joke", Item::MenuEdit, Item::MenuEdit, Item::EditCopy, true},
        {"Options > Censorship > Lawyer", Item::MenuOptions, Item::OptionsCensorship, Item::CensorLawyer, true},
        {"Search > Find Next, disabled", Item::MenuSearch, Item::MenuSearch, Item::SearchNext, false},
    };
    for (const Case& c : cases) {
        chosen.clear();
        QMenu* top = Popup(c.top);
        Window()->menuBar()->setActiveAction(top->menuAction());  // as its access key opens it
        ASSERT_TRUE(visible(top)) << c.name;
        QMenu* menu = top;
        if (c.submenu != c.top) {
            click(top, c.submenu);
            menu = Popup(c.submenu);
            ASSERT_TRUE(visible(menu)) << c.name;
        }
        click(menu, c.item);
        QApplication::processEvents();
        EXPECT_EQ(chosen, c.runs ? std::vector<Item>{c.item} : std::vector<Item>{}) << c.name;
        if (c.runs) {
            EXPECT_TRUE(hidden(top)) << c.name;
        } else {
            EXPECT_TRUE(menu->isVisible()) << c.name;
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        }
    }
}

}  // namespace
