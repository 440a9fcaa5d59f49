// What the program relies on from its platform, run against both implementations alike:
// the headless one and the Qt one (under the offscreen platform), driven by the
// simulated user of either.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/simulate.h"
#include "test_window.h"

namespace {

using platform::Control;
using platform::Item;
namespace user = platform::user;
using platform_test::Design;
using platform_test::Menu;

// Each test starts with a newly made and shown window. The handlers a test registers hold
// references to its local variables, so they must not be called after the test body has returned.
class Contract : public ::testing::Test {
protected:
    void SetUp() override {
        platform::CreateMainWindow(Design(), Menu());
        platform::ShowMainWindow();
        // Runs what showing the window has queued, so that a test's handlers, registered after
        // this, don't count those events as their own.
        platform::DoEvents();
    }
};

// ---- Text ----

TEST_F(Contract, TextChangeIsNotifiedBeforeSetTextReturns) {
    for (Control c : {Control::JokeText, Control::DummyText}) {
        std::vector<std::string> seen;
        // Reading the text inside the handler shows that the new text is already in place when the
        // notification comes, not just that a notification came.
        platform::OnTextChange(c, [&] { seen.push_back(platform::Text(c)); });
        platform::SetText(c, "first");
        // There is no DoEvents between the call and this check: a notification left in the event
        // queue would leave the vector empty here.
        EXPECT_EQ(seen, std::vector<std::string>{"first"});
        platform::SetText(c, "first");  // the same text is a change too
        EXPECT_EQ(seen, (std::vector<std::string>{"first", "first"}));
    }
}

TEST_F(Contract, HandlerThatSetsTheTextAgainNestsOnce) {
    std::vector<std::string> seen;
    platform::OnTextChange(Control::JokeText, [&] {
        seen.push_back(platform::Text(Control::JokeText));
        // The condition ends the recursion. Setting the same text counts as a change, so without
        // it the handler would call itself without end. Here the outer call records the lawyer
        // line and sets CENSORED; the nested call records CENSORED and sets nothing, which gives
        // two entries in that order.
        if (platform::Text(Control::JokeText) != "CENSORED") platform::SetText(Control::JokeText, "CENSORED");
    });
    platform::SetText(Control::JokeText, "A lawyer walks into a bar");
    EXPECT_EQ(seen, (std::vector<std::string>{"A lawyer walks into a bar", "CENSORED"}));
    EXPECT_EQ(platform::Text(Control::JokeText), "CENSORED");
}

TEST_F(Contract, TextGivesBackTheAnsiBytesSet) {
    // One byte stands for one character on the way in and out. The empty text comes last, after a
    // longer one, so it also shows that setting it clears what was there.
    const std::vector<std::string> texts = {
        "caf\xe9",                   // a Latin-1 letter
        "\x93quoted\x94 \x80 \x85",  // the bytes where the set differs from Latin-1
        "\xff\xa0\x7f",              // the ends of the set
        "",
    };
    for (Control c : {Control::JokeText, Control::DummyText})
        for (const std::string& text : texts) {
            platform::SetText(c, text);
            EXPECT_EQ(platform::Text(c), text);
        }
}

TEST_F(Contract, SelectionReadsBackAsSetAndANewTextClearsIt) {
    platform::SetText(Control::JokeText, "Find the needle in here");
    // Positions count from 0: "needle" starts at 9, after the nine characters of "Find the ", and
    // is 6 long.
    platform::SetSelection(Control::JokeText, 9, 6);
    EXPECT_EQ(platform::SelectionStart(Control::JokeText), 9);
    EXPECT_EQ(platform::SelectionLength(Control::JokeText), 6);
    // The text has 23 characters, so 23 is the place after the last one, the furthest the caret
    // can go. A length of 0 makes it a bare caret.
    platform::SetSelection(Control::JokeText, 23, 0);
    EXPECT_EQ(platform::SelectionStart(Control::JokeText), 23);
    EXPECT_EQ(platform::SelectionLength(Control::JokeText), 0);
    // The four selected characters would fit in the new text too, so the length of 0 read below
    // means the selection was dropped, not cut down to the text's size.
    platform::SetSelection(Control::JokeText, 0, 4);
    platform::SetText(Control::JokeText, "Another one");
    EXPECT_EQ(platform::SelectionStart(Control::JokeText), 0);
    EXPECT_EQ(platform::SelectionLength(Control::JokeText), 0);
}

// ---- Focus, click and keys ----

TEST_F(Contract, FocusGainIsNotifiedAndGivingItToTheFocusedControlRaisesNothing) {
    int jokeGot = 0, dummyGot = 0;
    platform::OnGotFocus(Control::JokeText, [&] { ++jokeGot; });
    platform::OnGotFocus(Control::DummyText, [&] { ++dummyGot; });
    platform::SetFocus(Control::DummyText);  // it has the focus from the start
    EXPECT_EQ(dummyGot, 0);
    platform::SetFocus(Control::JokeText);
    EXPECT_EQ(jokeGot, 1);
    EXPECT_EQ(platform::Focused(), Control::JokeText);
    // A second call for the control that has the focus must leave the count at 1. A handler that
    // gives the focus to its own control would otherwise set itself off again.
    platform::SetFocus(Control::JokeText);
    EXPECT_EQ(jokeGot, 1);
    platform::SetFocus(Control::DummyText);
    EXPECT_EQ(dummyGot, 1);
    EXPECT_EQ(platform::Focused(), Control::DummyText);
}

TEST_F(Contract, TabFromDummyTextGivesJokeTextTheFocusAndItCanSendItBack) {
    std::vector<Control> focusInHandler;
    // The focus has already moved when the handler runs, so it reads JokeText. It then moves the
    // focus again from inside the notification, and the platform must not put its own choice back
    // once the handler returns.
    platform::OnGotFocus(Control::JokeText, [&] {
        focusInHandler.push_back(platform::Focused());
        platform::SetFocus(Control::DummyText);
    });
    // The key starts from DummyText, which has the focus when the window comes up. The single
    // entry checked below shows that sending the focus back did not bring it round again.
    user::Press(user::Key::Tab);
    EXPECT_EQ(focusInHandler, std::vector<Control>{Control::JokeText});
    EXPECT_EQ(platform::Focused(), Control::DummyText);
}

TEST_F(Contract, ClickOnJokeTextGivesItTheFocusThenRunsItsClickHandler) {
    std::vector<std::string> events;
    platform::OnGotFocus(Control::JokeText, [&] { events.push_back("focus"); });
    // The order matters to this handler: it gives the focus away, so if the click ran before the
    // focus gain, the focus would end on JokeText instead of DummyText.
    platform::OnClick(Control::JokeText, [&] {
        events.push_back("click");
        platform::SetFocus(Control::DummyText);
    });
    user::Click(Control::JokeText);
    EXPECT_EQ(events, (std::vector<std::string>{"focus", "click"}));
    EXPECT_EQ(platform::Focused(), Control::DummyText);
}

TEST_F(Contract, KeyPressHandlerSeesEachCharacterAndCanDiscardIt) {
    std::vector<int> keys;
    int changes = 0;
    // The key comes by reference, and the platform reads it back after the handler: 0 means that
    // the character is dropped.
    platform::OnKeyPress(Control::DummyText, [&](int& key) {
        keys.push_back(key);
        if (key == 'x') key = 0;
    });
    platform::OnTextChange(Control::DummyText, [&] { ++changes; });
    // A char may be signed, which makes \xe9 negative here. The handler must still be given 0xe9,
    // or 233, as the list below expects.
    for (char ch : std::string("axb\xe9")) user::TypeChar(ch);
    EXPECT_EQ(keys, (std::vector<int>{'a', 'x', 'b', 0xe9}));
    // The typed characters go in after the text the control starts with. The x is missing, and as
    // a dropped character changes nothing, four keys give three changes.
    EXPECT_EQ(platform::Text(Control::DummyText), "DummyTextab\xe9");
    EXPECT_EQ(changes, 3);
}

// The display is for reading: no key edits it, while the caret keys still move.
TEST_F(Contract, JokeTextCannotBeEditedButItsCaretMoves) {
    // Gives the paste keys below something to insert; with an empty clipboard they would leave the
    // text alone even in an editable control.
    platform::ClipboardSetText("pasted");
    platform::SetText(Control::JokeText, "Knock knock");
    int changes = 0, keys = 0;
    platform::OnTextChange(Control::JokeText, [&] { ++changes; });
    // Sees each character and discards it, as the program's handler does.
    platform::OnKeyPress(Control::JokeText, [&](int& key) {
        ++keys;
        key = 0;
    });
    platform::SetFocus(Control::JokeText);
    ASSERT_EQ(platform::Focused(), Control::JokeText);

    for (char ch : std::string("x \b\r")) {
        // Selects "Knock" again before each character, so that a key that did edit would have five
        // characters to replace or delete, and the change would show.
        platform::SetSelection(Control::JokeText, 0, 5);
        user::TypeChar(ch);
    }
    // Backspace and Enter reach the key handler as characters too, along with the x and the space.
    EXPECT_EQ(keys, 4);
    using K = user::Key;
    for (K key : {K::Delete, K::ShiftDelete, K::ShiftInsert, K::CtrlV, K::CtrlX, K::CtrlZ}) {
        // Delete and the cut keys need a selection to take away, and a paste would replace it, so
        // it is set afresh for each key.
        platform::SetSelection(Control::JokeText, 0, 5);
        user::Press(key);
    }
    EXPECT_EQ(platform::Text(Control::JokeText), "Knock knock");
    EXPECT_EQ(changes, 0);

    // With nothing selected, the selection's start is the caret's place. In the 11 characters of
    // "Knock knock" it goes from 0 to 1, to the end at 11, back to 10 and home to 0.
    platform::SetSelection(Control::JokeText, 0, 0);
    user::Press(K::Right);
    EXPECT_EQ(platform::SelectionStart(Control::JokeText), 1);
    user::Press(K::End);
    EXPECT_EQ(platform::SelectionStart(Control::JokeText), 11);
    user::Press(K::Left);
    EXPECT_EQ(platform::SelectionStart(Control::JokeText), 10);
    user::Press(K::Home);
    EXPECT_EQ(platform::SelectionStart(Control::JokeText), 0);
    EXPECT_EQ(platform::SelectionLength(Control::JokeText), 0);
    EXPECT_EQ(platform::Focused(), Control::JokeText);
}

// ---- Menus ----

TEST_F(Contract, CheckMarkChangesOnlyWhenAHandlerSetsIt) {
    // A category toggle: reads its own mark and reverses it.
    std::vector<bool> readInHandler;
    // A checkable action in Qt reverses its own mark before it reports the choice. The handler
    // would then read the new mark and turn it back, so the platform has to hide that: the handler
    // must read false at the first choice and true at the second.
    platform::OnChoose(Item::CensorLawyer, [&] {
        readInHandler.push_back(platform::Checked(Item::CensorLawyer));
        platform::SetChecked(Item::CensorLawyer, !platform::Checked(Item::CensorLawyer));
    });
    user::Choose(Item::CensorLawyer);
    EXPECT_TRUE(platform::Checked(Item::CensorLawyer));
    user::Choose(Item::CensorLawyer);
    EXPECT_FALSE(platform::Checked(Item::CensorLawyer));
    EXPECT_EQ(readInHandler, (std::vector<bool>{false, true}));

    // A handler that leaves the mark alone: it stays, checked or not.
    int chosen = 0;
    // This handler counts without touching the mark, so a mark that changed here would be the
    // platform's doing. Both states are tried, as a platform might keep one and lose the other.
    platform::OnChoose(Item::CensorMale, [&] { ++chosen; });
    platform::SetChecked(Item::CensorMale, true);
    user::Choose(Item::CensorMale);
    EXPECT_TRUE(platform::Checked(Item::CensorMale));
    platform::SetChecked(Item::CensorMale, false);
    user::Choose(Item::CensorMale);
    EXPECT_FALSE(platform::Checked(Item::CensorMale));
    EXPECT_EQ(chosen, 2);
}

TEST_F(Contract, DisabledItemDoesNotRunItsHandler) {
    int chosen = 0;
    platform::OnChoose(Item::FileNew, [&] { ++chosen; });
    EXPECT_TRUE(platform::Enabled(Item::FileNew));
    platform::SetEnabled(Item::FileNew, false);
    EXPECT_FALSE(platform::Enabled(Item::FileNew));
    // The simulated user still tries the item while it is disabled. Choosing it again after it is
    // enabled shows that the handler stayed registered in between.
    user::Choose(Item::FileNew);
    EXPECT_EQ(chosen, 0);
    platform::SetEnabled(Item::FileNew, true);
    user::Choose(Item::FileNew);
    EXPECT_EQ(chosen, 1);
}

TEST_F(Contract, MenuOpenNotificationRunsBeforeItsItemsShow) {
    int opened = 0, chosen = 0;
    bool enableNext = false;
    // The program can settle an item's state at the moment its menu opens, so the platform must
    // run this handler before it decides whether the item can be chosen.
    platform::OnMenuOpen(Item::MenuSearch, [&] {
        ++opened;
        platform::SetEnabled(Item::SearchNext, enableNext);
    });
    platform::OnChoose(Item::SearchNext, [&] { ++chosen; });
    // Choosing an item opens its menu first: opened goes to 1, and as the handler has just
    // disabled the item, chosen stays 0. With enableNext true, the same step gives 2 and 1.
    user::Choose(Item::SearchNext);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(chosen, 0);
    enableNext = true;
    user::Choose(Item::SearchNext);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(chosen, 1);
    // Opening the menu without choosing from it counts as well, while opening another menu does
    // not, so the count goes from 2 to 3.
    user::OpenMenu(Item::MenuSearch);
    user::OpenMenu(Item::MenuFile);
    EXPECT_EQ(opened, 3);
}

// A menu is no control: opening one, choosing from it or not, leaves the focus where it
// was and raises no focus event.
TEST_F(Contract, MenusLeaveTheFocusAlone) {
    int got = 0, chosen = 0;
    // The focus is moved before the handlers are registered, so this gain is not counted and got
    // starts from 0.
    platform::SetFocus(Control::JokeText);
    platform::OnGotFocus(Control::JokeText, [&] { ++got; });
    platform::OnGotFocus(Control::DummyText, [&] { ++got; });
    platform::OnChoose(Item::FileNew, [&] { ++chosen; });
    user::OpenMenu(Item::MenuFile);
    user::Choose(Item::FileNew);
    // No handler is registered for this item in this test; choosing it must leave the focus alone
    // just the same.
    user::Choose(Item::CensorLawyer);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(platform::Focused(), Control::JokeText);
}

// ---- The window ----

// Once at least; more when the window manager's frame changes the size on the way.
TEST_F(Contract, ShowingTheWindowNotifiesItsSize) {
    // The fixture's window is already on show, so a new one is made here. The resize handler has
    // to be registered between making and showing it, or the first notice of its size would be
    // missed.
    platform::CreateMainWindow(Design(), Menu());
    std::vector<int> seenWidths;
    platform::OnResize([&] { seenWidths.push_back(platform::ClientWidth()); });
    EXPECT_FALSE(platform::MainWindowVisible());
    platform::ShowMainWindow();
    EXPECT_TRUE(platform::MainWindowVisible());
    ASSERT_FALSE(seenWidths.empty());
    // Sizes reported on the way may differ from the final one, so the last report alone has to
    // match.
    EXPECT_EQ(seenWidths.back(), platform::ClientWidth());
}

TEST_F(Contract, ResizeHandlerRunsInsideSetWindowRectWhenTheSizeChanges) {
    std::vector<std::pair<int, int>> seen;  // the client size the handler read
    platform::OnResize([&] { seen.emplace_back(platform::ClientWidth(), platform::ClientHeight()); });
    platform::Rect r = platform::WindowRect();
    // Taken before the change, as the frame and menu bar differ between platforms: the checks
    // below compare growth, not fixed client sizes.
    int clientWidth = platform::ClientWidth(), clientHeight = platform::ClientHeight();
    EXPECT_LE(clientWidth, r.width);
    EXPECT_LT(clientHeight, r.height);  // the menu bar at least

    r.width += 1500;
    platform::SetWindowRect(r);
    // Checked straight after the call: one change of size gives one notification, and the handler
    // already reads the new client size. The frame keeps its size, so the client area grows by the
    // same 1500.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(clientWidth + 1500, clientHeight));
    r.height += 750;
    platform::SetWindowRect(r);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], std::make_pair(clientWidth + 1500, clientHeight + 750));
    EXPECT_EQ(platform::ClientWidth(), clientWidth + 1500);
    EXPECT_EQ(platform::ClientHeight(), clientHeight + 750);

    r.left += 300;  // a move alone is no size change
    r.top += 150;
    // The count stays at 2 although the position changed, and the rectangle read back must hold
    // the new position with the size left as it was.
    platform::SetWindowRect(r);
    EXPECT_EQ(seen.size(), 2u);
    platform::Rect now = platform::WindowRect();
    EXPECT_EQ(now.left, r.left);
    EXPECT_EQ(now.top, r.top);
    EXPECT_EQ(now.width, r.width);
    EXPECT_EQ(now.height, r.height);
}

TEST_F(Contract, ClosingTheWindowRunsTheUnloadHandler) {
    int unloaded = 0;
    platform::OnUnload([&] { ++unloaded; });
    // Closes the window as the user would, not through a call by the program, and the handler must
    // have run once by the time this returns.
    user::CloseWindow();
    EXPECT_EQ(unloaded, 1);
}

}  // namespace
