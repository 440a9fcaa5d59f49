// A simulated user for tests of the Qt platform: real mouse and key events, sent through
// Qt's own delivery, so that menus open from the menu bar and keys meet the event filters.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <vector>

#include "platform/ansi.h"
#include "platform/qt/qt_window.h"
#include "platform/simulate.h"

namespace platform::user {

using namespace platform::qt;

namespace {

constexpr int kWaitMs = 1000;

QWidget* FocusWidget() {
    QWidget* focus = Window()->focusWidget();
    return focus ? focus : Window();
}

// Opens a top-level menu by a click on its title in the menu bar.
QMenu* OpenTopMenu(Item menu) {
    QMenuBar* bar = Window()->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(Action(menu)).center());
    QMenu* popup = Popup(menu);
    if (!QTest::qWaitFor([popup] { return popup->isVisible(); }, kWaitMs)) qWarning("The menu did not open");
    return popup;
}

// Moves the mouse along an item's row to its middle, as a hand does.
QPoint PointAt(QMenu* menu, QAction* action) {
    QRect row = menu->actionGeometry(action);
    QPoint target = row.center();
    for (int x = row.left() + 2; x < target.x(); x += std::max(1, (target.x() - row.left()) / 8))
        QTest::mouseMove(menu, QPoint(x, target.y()));
    QTest::mouseMove(menu, target);
    return target;
}

void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QApplication::processEvents();
}

}  // namespace

void Choose(Item item) {
    Item top = TopMenuOf(item);
    QMenu* menu = OpenTopMenu(top);
    // The submenus on the way down, outermost first.
    std::vector<Item> path;
    for (Item p = ParentOf(item); p != top; p = ParentOf(p)) path.insert(path.begin(), p);
    for (Item sub : path) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, PointAt(menu, Action(sub)));
        menu = Popup(sub);
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, kWaitMs)) qWarning("The submenu did not open");
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, PointAt(menu, Action(item)));
    // A disabled item leaves its menu open, as it does for a user; close it.
    CloseMenus();
}

void OpenMenu(Item menu) {
    OpenTopMenu(menu);
    CloseMenus();
}

void Click(Control c) {
    QWidget* target = c == Control::JokeText ? JokeWidget()->viewport() : static_cast<QWidget*>(DummyWidget());
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QApplication::processEvents();
}

void TypeChar(char ch) {
    auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
        QTest::keyClick(FocusWidget(), ch);
    } else {
        // QTest reads a char as Latin-1; the program's characters are ANSI.
        QString text = QString::fromStdString(Utf8FromAnsi(std::string(1, ch)));
        QTest::sendKeyEvent(QTest::Click, FocusWidget(), static_cast<Qt::Key>(text.toUpper()[0].unicode()), text,
                            Qt::NoModifier);
    }
    QApplication::processEvents();
}

void Press(Key key) {
    QWidget* target = FocusWidget();
    switch (key) {
        case Key::Tab: QTest::keyClick(target, Qt::Key_Tab); break;
        case Key::Delete: QTest::keyClick(target, Qt::Key_Delete); break;
        case Key::ShiftDelete: QTest::keyClick(target, Qt::Key_Delete, Qt::ShiftModifier); break;
        case Key::ShiftInsert: QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier); break;
        case Key::CtrlV: QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); break;
        case Key::CtrlX: QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier); break;
        case Key::CtrlZ: QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier); break;
        case Key::Left: QTest::keyClick(target, Qt::Key_Left); break;
        case Key::Right: QTest::keyClick(target, Qt::Key_Right); break;
        case Key::End: QTest::keyClick(target, Qt::Key_End); break;
        case Key::Home: QTest::keyClick(target, Qt::Key_Home); break;
    }
    QApplication::processEvents();
}

void CloseWindow() {
    Window()->close();
    QApplication::processEvents();
}

}  // namespace platform::user
