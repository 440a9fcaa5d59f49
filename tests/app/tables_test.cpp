// The program's fixed tables and texts, written out here as the user must meet them and
// checked through the menus of the started program: the whole menu tree, the sixteen
// censorship categories, and the texts of its boxes.
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "support/app_fixture.h"
#include "platform/simulate.h"
#include "support/category_table.h"

namespace {

using platform::Control;
using platform::Icon;
using platform::Item;
using testing_support::CategoryTable;
using testing_support::Collection;
namespace headless = platform::headless;
namespace user = platform::user;

// One row of the menu tree laid out flat: a row belongs to the nearest row above it with a smaller
// level. Level 1 is the menu bar.
struct MenuRow {
    int level;
    Item item;
    std::string caption;  // "-": a separator line
};

// The rows stand in the order drawn and are compared by index, so a new item must go in at its
// exact place. Censorship, at level 2, owns the 19 rows of level 3 after it, and Sound, back at
// level 2, closes it. An ampersand marks the letter that picks the item from the keyboard.
const std::vector<MenuRow> kMenuTree = {
    {1, Item::MenuFile, "&File"},
    {2, Item::FileNew, "New Joke"},
    {2, Item::FilePrint, "Print Joke"},
    {2, Item::MenuHyphen1, "-"},
    {2, Item::FileExit, "E&xit"},
    {1, Item::MenuEdit, "&Edit"},
    {2, Item::EditCopy, "Copy Joke"},
    {1, Item::MenuSearch, "&Search"},
    {2, Item::SearchFind, "&Find..."},
    {2, Item::SearchNext, "Find &Next"},
    {1, Item::MenuOptions, "&Options"},
    {2, Item::OptionsCensorship, "&Censorship"},
    {3, Item::OpCensAll, "All"},
    {3, Item::OpCensNone, "None"},
    {3, Item::OpCensHyphen1, "-"},
    {3, Item::CensorBlondes, "&Blonde"},
    {3, Item::CensorCriminal, "&Criminal"},
    {3, Item::CensorDoctor, "&Doctor"},
    {3, Item::CensorEmotion, "Em&otionally Challenged"},
    {3, Item::CensorEngineer, "&Engineer"},
    {3, Item::CensorEthnic, "E&thnic"},
    {3, Item::CensorFarmer, "F&armer"},
    {3, Item::CensorFemale, "&Female"},
    {3, Item::CensorHetero, "&Heterosexual"},
    {3, Item::CensorHomo, "&Homosexual"},
    {3, Item::CensorLawyer, "&Lawyer"},
    {3, Item::CensorMale, "&Male"},
    {3, Item::CensorMental, "Men&tally Challenged"},
    {3, Item::CensorPhysical, "&Physically Challenged"},
    {3, Item::CensorRace, "&Race"},
    {3, Item::CensorReleigious, "Rel&igion"},
    {2, Item::OptionsSound, "&Sound"},
    {1, Item::MenuHelp, "&Help"},
    {2, Item::HelpAbout, "About..."},
    {2, Item::AboutCensorship, "Censorship..."},
};

// Compared whole, to the last character. The pieces are joined with nothing between them, so each
// one that breaks off inside a paragraph keeps its trailing space; \r\r parts the paragraphs.
const std::string kWarning =
    "WARNING\r\r"
    "Many of the jokes displayed by this program may be found to be offensive to some. However, this version of "
    "Quirbel has a censorship option, which by default has all of its correctness categories enabled (checked). In "
    "this default condition, very few jokes will be displayed without censorship. In order to see the jokes for a "
    "particular censorship category, the user must explicitly uncheck the category in the 'Options, Censorship' "
    "menu.\r\r"
    "We here at Tarnwick apologize for any inconvenience this may cause to you, but we believe now that there "
    "should no longer be any credible reason for complaint on correctness grounds.\r\r"
    "We thank you for trying this software and hope that you are able to enjoy it in the non-serious manner in "
    "which it is intended.";

const std::string kCensorshipHelp =
    "Quirbel now has a political correctness do-it-yourself censorship feature! From the 'Options' menu click "
    "'Censorship' and then click to enable the topics you wish to censor.\r\r"
    "The best censorship is self-imposed. When your undesired topics are checked, not only will it slow "
    "performance, but you will be unable to see the jokes containing those topics!";

// The cast to unsigned char matters: tolower is undefined for negative values, which a plain char
// above 0x7f can have.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Brings a joke to the case of the table's keywords, so that a plain find can look for them.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Every keyword of the table in lower case inside a longer word, one joke each.
std::vector<std::string> KeywordJokes() {
    // The ending and the beginning put around each keyword show that the filter looks inside words
    // and ignores case: a keyword ABC would give "Unabcly". The jokes keep the order of the table.
    std::vector<std::string> jokes;
    for (const auto& category : CategoryTable())
        for (const std::string& keyword : category.keywords) jokes.push_back("Un" + Lower(keyword) + "ly");
    return jokes;
}

class Tables : public ProgramTest {
protected:
    // Searches the drawn menu and gives the first match. An item that is absent gives a text that
    // equals no caption, so the comparison fails with a readable message.
    std::string CaptionShown(Item item) {
        for (const platform::MenuEntry& e : headless::MenuShown())
            if (e.item == item) return e.caption;
        return "(not in the menu)";
    }
};

TEST_F(Tables, TheMenuTreeIsWholeAndInOrder) {
    Write("quirbl.dat", Collection({"A joke."}));
    StartQuietly();
    const std::vector<platform::MenuEntry>& shown = headless::MenuShown();
    // Has to stop the test on a mismatch, because the loop below indexes the drawn rows by the
    // table's length.
    ASSERT_EQ(shown.size(), kMenuTree.size());
    for (size_t i = 0; i < kMenuTree.size(); ++i) {
        EXPECT_EQ(shown[i].level, kMenuTree[i].level) << "row " << i << ": " << kMenuTree[i].caption;
        EXPECT_TRUE(shown[i].item == kMenuTree[i].item) << "row " << i << ": " << kMenuTree[i].caption;
        EXPECT_EQ(shown[i].caption, kMenuTree[i].caption) << "row " << i;
    }
}

// Each category alone, chosen from the menu after None: its caption, its own check mark
// alone, its bit value stored, and of all 44 keywords exactly those of its own list (or
// holding one of them) censor a joke.
TEST_F(Tables, EachCategoryHasItsCaptionBitValueAndKeywords) {
    const std::vector<std::string> jokes = KeywordJokes();
    // Guards the table itself: a keyword lost from it would otherwise just go untested.
    ASSERT_EQ(jokes.size(), 44u);
    std::string collection;
    for (const std::string& joke : jokes) collection += "\"" + joke + "\"\r\n";
    Write("quirbl.dat", collection);
    StartQuietly();

    for (const auto& category : CategoryTable()) {
        SCOPED_TRACE(category.caption);
        EXPECT_EQ(CaptionShown(category.item), category.caption);
        // Clears the mark left by the round before; without this the categories would pile up, and
        // neither the stored value nor the censored jokes would belong to one category alone.
        user::Choose(Item::OpCensNone);
        user::Choose(category.item);
        for (const auto& other : CategoryTable())
            EXPECT_EQ(platform::Checked(other.item), other.item == category.item) << other.caption;
        // Choosing an item saves the marks at once, so the file can be read back while the program
        // runs. With one category checked, the stored number is just its bit.
        EXPECT_EQ(Read("censor.dat"), "\" " + std::to_string(category.bit) + "\"\r\n");

        for (const std::string& joke : jokes) {
            // The expected result looks for all keywords of the checked category, not only the one
            // the joke was built from, since one word can hold another: a joke made from "female"
            // also holds "male" and is censored under both.
            bool censored = false;
            for (const std::string& keyword : category.keywords)
                censored = censored || Upper(joke).find(keyword) != std::string::npos;
            // The whole joke is the search text, so Find brings up that very joke. The answer must
            // be queued before the command that asks for it. The search has to work on the
            // collection's own text, as the display may show only CENSORED.
            headless::QueueInput(joke);
            user::Choose(Item::SearchFind);
            EXPECT_EQ(platform::Text(Control::JokeText), censored ? "CENSORED" : joke);
        }
    }
    // A search that failed would have brought up a box, so this also proves that each joke was
    // found.
    EXPECT_TRUE(Boxes().empty());
}

// The way back from the test above: there a choice writes the number, here the number sets the
// marks.
TEST_F(Tables, EachStoredBitValueChecksItsCategoryAlone) {
    Write("quirbl.dat", Collection({"A joke."}));
    for (const auto& category : CategoryTable()) {
        SCOPED_TRACE(category.caption);
        // The marks are read at start-up, so each value needs a new program and must be in the
        // file before the start. The collection is written once, as it outlasts FreshProgram.
        FreshProgram();
        Write("censor.dat", "\" " + std::to_string(category.bit) + "\"\r\n");
        StartQuietly();
        for (const auto& other : CategoryTable())
            EXPECT_EQ(platform::Checked(other.item), other.item == category.item) << other.caption;
    }
}

// Each act starts the program itself, because some cases must change the files before start-up and
// others after it.
struct BoxCase {
    const char* name;
    std::function<void()> act;
    std::vector<headless::ShownBox> boxes;
};

// Every box a case brings up, in order, with its title, whole text, icon and whether the
// window was up.
TEST_F(Tables, EachBoxHasItsTitleTextAndIcon) {
    // The started program with one joke, then what the user does.
    const auto started = [this](std::function<void()> then) {
        // Captures the step by copy, since this inner function runs long after the call that made
        // it has returned.
        return [this, then] {
            Write("quirbl.dat", Collection({"The one joke."}));
            StartQuietly();
            then();
        };
    };
    const std::vector<BoxCase> cases = {
        {"FirstRunWarning",
         [this] {
             // Takes away the file that the loop below has just written, which makes this a first
             // run.
             std::filesystem::remove(programDir + "/censor.dat");
             Write("quirbl.dat", Collection({"A joke."}));
             Start();
         },
         {{"Quirbel", kWarning, Icon::Exclamation, false}}},
        {"CensorshipHelp", started([] { user::Choose(Item::AboutCensorship); }),
         {{"Quirbel", kCensorshipHelp, Icon::None, true}}},
        {"SearchTextNotFound",
         started([] {
             headless::QueueInput("no such text");
             user::Choose(Item::SearchFind);
         }),
         {{"Quirbel", "Search text not found.", Icon::None, true}}},
        {"ErrorInMain",
         [this] {
             Write("quirbl.dat", "");
             Start();
         },
         {{"Quirbel", "Error in Main: Input past end of file 62", Icon::None, false}}},
        {"CollectionMissing",
         [this] {
             // The cases share one folder, so the collection left by the case before has to go.
             std::filesystem::remove(programDir + "/quirbl.dat");
             Start();
         },
         {{"Quirbel", "Error: cannot find quirbl.dat file. " + programDir, Icon::None, false}}},
        {"ErrorInOptionsSound",
         started([this] {
             // A directory in the file's place makes it impossible to open. The file must be
             // removed first, as a directory cannot be created over it. One click then brings two
             // boxes, in this order.
             std::filesystem::remove(programDir + "/jokereg.dat");
             std::filesystem::create_directory(programDir + "/jokereg.dat");
             user::Choose(Item::OptionsSound);
         }),
         {{"Quirbel", "Error in OptionsSound: Path is a directory", Icon::None, true},
          {"Quirbel", "Error in OptionsSound: Bad file name or number", Icon::None, true}}},
        {"CommandFailure",
         started([this] {
             // The window is already up when the command fails, so this box appears over it,
             // unlike those of a failed start-up.
             std::filesystem::remove(programDir + "/quirbl.dat");
             user::Choose(Item::FileNew);
         }),
         {{"Quirbel", "File not found", Icon::None, true}}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProgram();
        // A stored 0 leaves every category unchecked and keeps the first-run warning from adding a
        // box to the other cases.
        Write("censor.dat", "\" 0\"\r\n");
        c.act();
        // Stops before the loop could index a box that never came. The message shows the first
        // box's text, if there is one.
        ASSERT_EQ(Boxes().size(), c.boxes.size()) << (Boxes().empty() ? "" : Boxes()[0].text);
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(Boxes()[i].title, c.boxes[i].title);
            EXPECT_EQ(Boxes()[i].text, c.boxes[i].text);
            EXPECT_EQ(Boxes()[i].icon, c.boxes[i].icon);
            EXPECT_EQ(Boxes()[i].windowVisible, c.boxes[i].windowVisible);
        }
    }
}

TEST_F(Tables, FindAsksWithItsPromptAndTitle) {
    Write("quirbl.dat", Collection({"A joke."}));
    StartQuietly();
    // The text occurs in the only joke, so the search succeeds and the one question is the only
    // one asked.
    headless::QueueInput("joke");
    user::Choose(Item::SearchFind);
    ASSERT_EQ(headless::InputsAsked().size(), 1u);
    EXPECT_EQ(headless::InputsAsked()[0].prompt,
              "Please enter the string you wish to search the joke database for:");
    EXPECT_EQ(headless::InputsAsked()[0].title, "Quirbel Search");
    EXPECT_EQ(headless::InputsAsked()[0].initial, "");
}

}  // namespace
