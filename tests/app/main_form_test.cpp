// The window's layout, the focus and keyboard rules of the display, and the About box
// (the menu tree is in tables_test.cpp).
#include "app/main_form.h"

#include "support/app_fixture.h"
#include "platform/simulate.h"
#include "support/reset_program.h"

namespace {

using platform::Control;
using platform::Item;
using testing_support::Collection;

class MainForm : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Write("quirbl.dat", Collection({"A joke to look at."}));
    }
};

TEST_F(MainForm, IsHalfTheScreenWideCentredAndCoveredByTheDisplay) {
    for (auto [w, h] : {std::pair{15360, 11520}, std::pair{28800, 16200}}) {
        FreshProgram();
        platform::headless::SetScreen(w, h);
        StartQuietly();
        EXPECT_EQ(jokes::JokeCount, 1);  // counted afresh: the collection holds one joke
        platform::Rect r = platform::WindowRect();
        EXPECT_EQ(r.width, w / 2);
        EXPECT_EQ(r.left, (w - r.width) / 2);
        EXPECT_EQ(r.top, (h - r.height) / 2);
        // The outer height is the client height the window had at its design height.
        EXPECT_EQ(r.height, 4056 - platform::headless::kFrameHeight);
        platform::Rect joke = platform::ControlRect(Control::JokeText);
        EXPECT_EQ(joke.width, platform::ClientWidth());
        EXPECT_EQ(joke.height, platform::ClientHeight());
    }
}

TEST_F(MainForm, TheDisplayFollowsEveryResize) {
    Start();
    platform::SetWindowRect({0, 0, 9000, 6000});
    EXPECT_EQ(platform::ControlRect(Control::JokeText).width, 9000 - platform::headless::kFrameWidth);
    EXPECT_EQ(platform::ControlRect(Control::JokeText).height, 6000 - platform::headless::kFrameHeight);
    platform::SetWindowRect({0, 0, 0, 0});  // minimised
    EXPECT_EQ(platform::ControlRect(Control::JokeText).width, 0);
    EXPECT_EQ(platform::ControlRect(Control::DummyText).width, 1092);
}

TEST_F(MainForm, TheFocusAlwaysGoesBackToTheHiddenControl) {
    Start();
    platform::user::Click(Control::JokeText);
    EXPECT_EQ(platform::Focused(), Control::DummyText);
    platform::user::Press(platform::user::Key::Tab);
    EXPECT_EQ(platform::Focused(), Control::DummyText);
    platform::user::TypeChar('q');  // lands in the hidden control, with no effect
    EXPECT_EQ(platform::Text(Control::JokeText), "A joke to look at.");
}

// Each typed character goes to the display's key handler, and only what it leaves reaches
// the display: letters, digits, punctuation, space, Backspace, Enter and Ctrl characters.
TEST_F(MainForm, AfterAHitTheDisplayKeepsTheFocusOnceAndTakesNoKeys) {
    Start();
    platform::headless::QueueInput("LOOK");
    platform::user::Choose(Item::SearchFind);
    ASSERT_EQ(platform::Focused(), Control::JokeText);
    EXPECT_FALSE(search::AllowJokeFocus);
    ASSERT_EQ(platform::SelectionStart(Control::JokeText), 10);
    ASSERT_EQ(platform::SelectionLength(Control::JokeText), 4);
    for (char c : std::string("x7!? \b\r\x01\x16\x18\x1a\xe9")) {
        platform::user::TypeChar(c);
        EXPECT_EQ(platform::Text(Control::JokeText), "A joke to look at.") << static_cast<int>(c);
    }
    platform::SetSelection(Control::JokeText, 0, 0);
    platform::user::TypeChar('\b');
    platform::user::TypeChar('Q');
    EXPECT_EQ(platform::Text(Control::JokeText), "A joke to look at.");
    EXPECT_TRUE(platform::headless::Boxes().empty());
    platform::user::Click(Control::JokeText);
    EXPECT_EQ(platform::Focused(), Control::DummyText);
}

// What the program tells the desktop and screen readers of itself, set up by start-up.
TEST_F(MainForm, TellsTheDesktopAndScreenReadersWhatItIs) {
    Start();
    EXPECT_EQ(platform::ApplicationName(), "Quirbel");
    EXPECT_EQ(platform::headless::ApplicationVersion(), "1.13");
    EXPECT_EQ(platform::headless::AccessibleName(Control::JokeText), "Joke");
    EXPECT_EQ(platform::headless::AccessibleName(Control::DummyText), "Keyboard focus");
    for (Control c : {Control::JokeText, Control::DummyText})
        EXPECT_FALSE(platform::headless::AccessibleDescription(c).empty()) << static_cast<int>(c);
    // Every menu that opens says what it holds.
    for (Item menu : {Item::MenuFile, Item::MenuEdit, Item::MenuSearch, Item::MenuOptions, Item::OptionsCensorship,
                      Item::MenuHelp})
        EXPECT_FALSE(platform::headless::MenuDescription(menu).empty()) << static_cast<int>(menu);
}

// The fixed lines of the About box; the rest of its paragraphs are the program's own.
TEST_F(MainForm, AboutShowsTheVersionFirst) {
    Start();
    platform::user::Choose(Item::HelpAbout);
    ASSERT_EQ(platform::headless::Boxes().size(), 1u);
    const auto& box = platform::headless::Boxes()[0];
    EXPECT_EQ(box.title, "Quirbel");
    EXPECT_EQ(box.icon, platform::Icon::None);
    std::vector<std::string> paragraphs;
    for (size_t from = 0, to;; from = to + 2) {
        to = box.text.find("\r\r", from);
        paragraphs.push_back(box.text.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) break;
    }
    ASSERT_GE(paragraphs.size(), 4u) << box.text;
    EXPECT_EQ(paragraphs[0], "Quirbel version 1.13");
    const std::string drag =
        "Drag this program's icon into your startup group to see a new joke every time you start Windows.";
    ASSERT_GT(paragraphs[2].size(), drag.size());
    EXPECT_EQ(paragraphs[2].substr(paragraphs[2].size() - drag.size()), drag);
    EXPECT_EQ(paragraphs[2][paragraphs[2].size() - drag.size() - 1], ' ');  // after the credit's last sentence
    for (const std::string& p : paragraphs) {
        EXPECT_FALSE(p.empty());
        EXPECT_EQ(p.find_first_of("\r\n"), std::string::npos) << p;
    }
}

}  // namespace
