// A simulated user for tests of the Qt platform: real input events where Qt has them.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "platform/qt/qt_window.h"
#include "platform/simulate.h"

namespace platform::user {

using namespace platform::qt;

namespace {

QWidget* FocusWidget() {
    QWidget* focus = Window()->focusWidget();
    return focus ? focus : Window();
}

}  // namespace

void Choose(Item item) {
    QMenu* menu = Popup(TopMenuOf(item));
    menu->popup(Window()->mapToGlobal(QPoint(0, 0)));
    QAction* action = Action(item);
    if (action->isEnabled()) action->trigger();
    menu->hide();
    QApplication::processEvents();
}

void OpenMenu(Item item) {
    QMenu* menu = Popup(item);
    menu->popup(Window()->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    menu->hide();
}

void Click(Control c) {
    QWidget* target = c == Control::JokeText ? JokeWidget()->viewport() : static_cast<QWidget*>(DummyWidget());
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QApplication::processEvents();
}

void TypeChar(char ch) {
    QTest::keyClick(FocusWidget(), ch);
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
