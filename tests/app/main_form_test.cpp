// The window's layout, its menu tree and the focus and keyboard rules of the display.
#include "app/main_form.h"

#include "app_fixture.h"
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
        testing_support::ResetProgram();
        platform::headless::SetExecutableDir(programDir);
        platform::headless::SetScreen(w, h);
        Start();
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

TEST_F(MainForm, TheMenuTreeHasItsCaptionsAndNoShortcuts) {
    auto tree = app::MenuTree();
    ASSERT_EQ(tree.size(), static_cast<size_t>(platform::ItemCount));
    auto caption = [&](Item i) {
        for (auto& e : tree)
            if (e.item == i) return e.caption;
        return std::string("?");
    };
    EXPECT_EQ(caption(Item::MenuFile), "&File");
    EXPECT_EQ(caption(Item::FileExit), "E&xit");
    EXPECT_EQ(caption(Item::SearchNext), "Find &Next");
    EXPECT_EQ(caption(Item::CensorReleigious), "Rel&igion");
    EXPECT_EQ(caption(Item::OptionsSound), "&Sound");
    EXPECT_EQ(caption(Item::AboutCensorship), "Censorship...");
    for (size_t i = 0; i < tree.size(); ++i) EXPECT_EQ(static_cast<int>(tree[i].item), static_cast<int>(i));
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

TEST_F(MainForm, AfterAHitTheDisplayKeepsTheFocusOnceAndTakesNoKeys) {
    Start();
    search::AllowJokeFocus = true;
    platform::SetFocus(Control::JokeText);
    EXPECT_EQ(platform::Focused(), Control::JokeText);
    EXPECT_FALSE(search::AllowJokeFocus);
    for (char c : std::string("x\b\r "))
        platform::user::TypeChar(c);
    EXPECT_EQ(platform::Text(Control::JokeText), "A joke to look at.");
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

TEST_F(MainForm, AboutShowsTheVersionFirst) {
    Start();
    platform::user::Choose(Item::HelpAbout);
    ASSERT_EQ(platform::headless::Boxes().size(), 1u);
    const auto& box = platform::headless::Boxes()[0];
    EXPECT_EQ(box.title, "Quirbel");
    EXPECT_EQ(box.icon, platform::Icon::None);
    EXPECT_EQ(box.text.rfind("Quirbel version 1.13\r\r", 0), 0u);
    EXPECT_NE(box.text.find("Drag this program's icon into your startup group to see a new joke every time you "
                            "start Windows.\r\r"),
              std::string::npos);
    EXPECT_NE(box.text.back(), '\r');
}

}  // namespace
