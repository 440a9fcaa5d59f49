// The Qt message and input boxes as a user meets them: the box is opened for real and
// read and answered with keys while it is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/platform.h"
#include "platform/qt/qt_window.h"
#include "qt_print.h"
#include "test_window.h"

namespace {

// Runs an action on the next modal box once it is open; a box the action leaves open
// is closed after it, so that a failing test cannot hang.
void WhileNextBoxOpen(std::function<void(QWidget* box)> action, bool& ran) {
    // Call this before the call that opens the box, since that one blocks until the box is closed.
    // The flag is held by reference and must outlive the box; the action is copied, because this
    // function has returned by the time it runs.
    ran = false;
    // A timer of 0 ms waits for the event loop, which here is the one the open box runs.
    QTimer::singleShot(0, [action, &ran] {
        QWidget* box = nullptr;
        bool open = QTest::qWaitFor([&box] { return (box = QApplication::activeModalWidget()) != nullptr; }, 2000);
        // The box must be active as well as visible, or no widget in it has the focus for the keys
        // to go to. Returning early leaves ran false, which the caller checks.
        if (!open || !QTest::qWaitForWindowActive(box, 2000)) {
            ADD_FAILURE() << "no box came up, or it never became active";
            if (box) box->close();
            return;
        }
        action(box);
        // A failed ASSERT in the action returns from the action alone, so ran means that the box
        // came up and the action was called, not that its checks passed.
        ran = true;
        if (QTest::qWaitFor([box] { return !box->isVisible(); }, 1000)) return;
        ADD_FAILURE() << "the box stayed open";
        box->close();
    });
}

// The key goes where the user's would: to the widget with the focus in the box.
QWidget* FocusIn(QWidget* box) {
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && box->isAncestorOf(focus));
    // EXPECT records a failure without stopping, so with no focus widget the key goes to the box
    // itself and the test can go on to its end.
    return focus ? focus : box;
}

class QtBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        platform::CreateMainWindow(platform_test::Design(), platform_test::Menu());
        platform::ShowMainWindow();
    }
};

TEST_F(QtBoxes, MessageBoxShowsParagraphsAndCopiesTitleAndTextOnCtrlC) {
    const QString rule = "---------------------------\n";
    struct Case {
        std::string text, title;
        platform::Icon icon;
        QString shown, copied;
    };
    // A carriage return in the text shows as a line break, so two in a row leave a blank line
    // between paragraphs. The copy holds the title, the text and the button's name, with a rule
    // before and after each.
    const std::vector<Case> cases = {
        {"Quirbel version 1.13\r\rMade by us.\rSecond line.", "Quirbel", platform::Icon::None,
         "Quirbel version 1.13\n\nMade by us.\nSecond line.",
         rule + "Quirbel\n" + rule + "Quirbel version 1.13\n\nMade by us.\nSecond line.\n" + rule + "OK\n" + rule},
        {"Error in Main: File not found 53", "Warning", platform::Icon::Exclamation,
         "Error in Main: File not found 53",
         rule + "Warning\n" + rule + "Error in Main: File not found 53\n" + rule + "OK\n" + rule},
    };
    for (const Case& c : cases) {
        // Without this, the copy left by an earlier case could stand in for one that was not made.
        QGuiApplication::clipboard()->clear();
        bool ran = false;
        WhileNextBoxOpen(
            [&c](QWidget* widget) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->windowTitle(), QString::fromStdString(c.title));
                EXPECT_EQ(box->text(), c.shown);
                // The two icons used in the cases map to Qt's NoIcon and Warning.
                EXPECT_EQ(box->icon(), c.icon == platform::Icon::None ? QMessageBox::NoIcon : QMessageBox::Warning);
                QTest::keyClick(FocusIn(box), Qt::Key_C, Qt::ControlModifier);
                EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);
                EXPECT_TRUE(box->isVisible());  // copying leaves it open
                // Return presses OK, which closes the box and lets the blocked MessageBox call
                // below return.
                QTest::keyClick(FocusIn(box), Qt::Key_Return);
            },
            ran);
        platform::MessageBox(c.text, c.title, c.icon);
        // If no box had opened, the checks in the action would not have run; this keeps that from
        // passing unnoticed.
        EXPECT_TRUE(ran) << c.text;
    }
}

TEST_F(QtBoxes, InputBoxGivesTheEntryOnOkAndNothingOnCancel) {
    struct Case {
        const char* name;
        std::string initial;
        QString typed;
        Qt::Key finish;
        std::string expected;
    };
    // Cancel gives an empty string even where the box started with "haystack" or "needle" was
    // typed over it.
    const std::vector<Case> cases = {
        {"typed, OK", "", "needle", Qt::Key_Return, "needle"},
        {"the initial text, OK", "haystack", "", Qt::Key_Return, "haystack"},
        {"typed, Cancel", "haystack", "needle", Qt::Key_Escape, ""},
        {"Cancel at once", "haystack", "", Qt::Key_Escape, ""},
    };
    for (const Case& c : cases) {
        bool ran = false;
        WhileNextBoxOpen(
            [&c](QWidget* widget) {
                auto* box = qobject_cast<QInputDialog*>(widget);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->windowTitle(), "Find");
                EXPECT_EQ(box->labelText(), "Find what?\nA word.");
                // An empty typed text means that the entry is left as the box offers it, which
                // tests that the initial text comes back on OK.
                if (!c.typed.isEmpty()) {
                    // Selects the whole entry first, so that typing replaces "haystack" with
                    // "needle" instead of adding to it.
                    QTest::keyClick(FocusIn(box), Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(FocusIn(box), c.typed);
                }
                QTest::keyClick(FocusIn(box), c.finish);
            },
            ran);
        // The call returns after the action's last key has closed the box. The \r in the prompt is
        // the line break that the action finds in the label.
        EXPECT_EQ(platform::InputBox("Find what?\rA word.", "Find", c.initial), c.expected) << c.name;
        EXPECT_TRUE(ran) << c.name;
    }
}

}  // namespace
