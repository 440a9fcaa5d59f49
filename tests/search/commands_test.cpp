// Find and Find Next as a user meets them: the program started on the headless platform,
// the commands chosen from the Search menu (which runs its open handler first).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "support/app_fixture.h"
#include "platform/simulate.h"

namespace {

using platform::Control;
using platform::Item;
using testing_support::Collection;

class Search : public ProgramTest {
protected:
    // Search > Find..., answering the input box with the entry, or Cancel for nothing.
    void Find(std::optional<std::string> entry) {
        platform::headless::QueueInput(std::move(entry));
        platform::user::Choose(Item::SearchFind);
    }
    void FindNext() { platform::user::Choose(Item::SearchNext); }
    // Whether the Search menu offers Find Next when it opens.
    bool NextOffered() {
        platform::user::OpenMenu(Item::MenuSearch);
        return platform::Enabled(Item::SearchNext);
    }
    std::string Shown() { return platform::Text(Control::JokeText); }
    std::pair<int, int> Selection() {
        return {platform::SelectionStart(Control::JokeText), platform::SelectionLength(Control::JokeText)};
    }
    void Append(const std::string& bytes) {
        std::ofstream(programDir + "/quirbl.dat", std::ios::binary | std::ios::app) << bytes;
    }
    // The last box shown says the text is not found, as the program's own message.
    void ExpectNotFound() {
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes().back().text, "Search text not found.");
        EXPECT_EQ(Boxes().back().title, "Quirbel");
        EXPECT_EQ(Boxes().back().icon, platform::Icon::None);
        EXPECT_EQ(platform::Focused(), Control::DummyText);
        EXPECT_EQ(search::LastFoundJoke, 1);
        EXPECT_FALSE(platform::headless::Ended());
    }

    const std::pair<int, int> kCaretAtStart{0, 0};
};

// Ten jokes; the text is whole in jokes 5 and 9 only, in other cases; near misses elsewhere.
std::string FiveAndNine() {
    return Collection({"One.", "Two needl.", "Three eedle.", "Four nee dle.", "Five: a NeeDLE here.", "Six.",
                       "Seven.", "Eight.", "needle nine", "Ten."});
}

TEST_F(Search, FindAndFindNextStepThroughTheJokesThatHoldTheText) {
    Write("quirbl.dat", FiveAndNine());
    Start();
    const int16_t drawn = jokes::CurrentJoke;
    const std::string before = Shown();

    // Before any search the menu offers no Find Next, so choosing it does nothing.
    EXPECT_FALSE(NextOffered());
    FindNext();
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(Boxes().empty());

    Find("Needle");
    ASSERT_EQ(platform::headless::InputsAsked().size(), 1u);
    const auto& asked = platform::headless::InputsAsked()[0];
    EXPECT_EQ(asked.prompt, "Please enter the string you wish to search the joke database for:");
    EXPECT_EQ(asked.title, "Quirbel Search");
    EXPECT_EQ(asked.initial, "");
    EXPECT_EQ(Shown(), "Five: a NeeDLE here.");
    EXPECT_EQ(Selection(), std::make_pair(8, 6));
    EXPECT_EQ(platform::Focused(), Control::JokeText);
    EXPECT_FALSE(search::AllowJokeFocus);  // the display took the focus and used the flag
    EXPECT_EQ(search::SearchText, "NEEDLE");
    EXPECT_EQ(search::LastFoundJoke, 5);
    EXPECT_TRUE(NextOffered());

    FindNext();
    EXPECT_EQ(Shown(), "needle nine");
    EXPECT_EQ(Selection(), std::make_pair(0, 6));
    EXPECT_EQ(search::LastFoundJoke, 9);
    EXPECT_TRUE(NextOffered());
    EXPECT_TRUE(Boxes().empty());

    // The message comes while the found joke still has the focus; the focus goes after it.
    std::optional<Control> focusWhileOpen;
    platform::headless::WhileBoxOpen([&](const auto&) { focusWhileOpen = platform::Focused(); });
    FindNext();
    ASSERT_EQ(Boxes().size(), 1u);
    ExpectNotFound();
    EXPECT_EQ(focusWhileOpen, Control::JokeText);
    EXPECT_EQ(Shown(), "needle nine");
    EXPECT_FALSE(NextOffered());

    // A new Find starts again from joke 1; no search draws a joke.
    Find("NEEDLE");
    EXPECT_EQ(Shown(), "Five: a NeeDLE here.");
    EXPECT_EQ(jokes::CurrentJoke, drawn);
}

TEST_F(Search, AJokeIsFoundOnceAtItsFirstOccurrence) {
    Write("quirbl.dat", Collection({"a", "b", "c", "d", "Hay needle, hay NEEDLE.", "f"}));
    Start();
    Find("needle");
    EXPECT_EQ(Shown(), "Hay needle, hay NEEDLE.");
    EXPECT_EQ(Selection(), std::make_pair(4, 6));
    FindNext();
    ExpectNotFound();
    EXPECT_EQ(Shown(), "Hay needle, hay NEEDLE.");
}

TEST_F(Search, AHitOnJokeOneStillOffersFindNext) {
    Write("quirbl.dat", Collection({"Said one.", "Two.", "SAID three."}));
    Start();
    Find("said");
    EXPECT_EQ(Shown(), "Said one.");
    EXPECT_EQ(search::LastFoundJoke, 1);
    EXPECT_TRUE(NextOffered());
    FindNext();
    EXPECT_EQ(Shown(), "SAID three.");
    EXPECT_EQ(Selection(), std::make_pair(0, 4));
    EXPECT_EQ(search::LastFoundJoke, 3);
}

TEST_F(Search, JokesAddedAfterStartUpAreCountedAgainAndFound) {
    Write("quirbl.dat", Collection({"One.", "Two.", "Three: a key."}));
    Start();
    // The file grew: it is counted again before the search reads it.
    Append(Collection({"Four: a key.", "Five: a lock."}));
    Find("key");
    EXPECT_EQ(Shown(), "Three: a key.");
    FindNext();
    EXPECT_EQ(Shown(), "Four: a key.");
    FindNext();
    ExpectNotFound();
    Find("lock");
    EXPECT_EQ(Shown(), "Five: a lock.");
    EXPECT_EQ(search::LastFoundJoke, 5);
}

TEST_F(Search, FindNextAfterAHitOnJoke32767FindsNothing) {
    std::string bytes;
    for (int n = 1; n < jokes::kMaxJokes; ++n) bytes += "\"x\"\r\n";
    bytes += "\"the last one\"\r\n";
    Write("quirbl.dat", bytes);
    Start();
    ASSERT_EQ(jokes::JokeCount, 32767);
    Find("LAST");
    EXPECT_EQ(Shown(), "the last one");
    EXPECT_EQ(search::LastFoundJoke, 32767);
    EXPECT_TRUE(NextOffered());
    FindNext();
    ExpectNotFound();
    EXPECT_EQ(Shown(), "the last one");
    EXPECT_FALSE(NextOffered());
}

TEST_F(Search, AnEmptyCollectionHoldsNothingToFind) {
    Write("quirbl.dat", "");
    Start();  // tells that it could load no joke, and shows the window
    const size_t startBoxes = Boxes().size();
    for (std::optional<std::string> entry : {std::optional<std::string>("x"), std::optional<std::string>()}) {
        Find(entry);
        ExpectNotFound();
        EXPECT_EQ(Shown(), "JokeText");
        EXPECT_FALSE(NextOffered());
    }
    EXPECT_EQ(Boxes().size(), startBoxes + 2);
}

TEST_F(Search, ADoubleQuoteFindsNoQuoteOfAJoke) {
    Write("quirbl.dat", Collection({"Start.", "He said \x7fhi\x7f to me."}));
    Start();
    Find("\"hi\"");
    ExpectNotFound();
    // The joke is matched in its stored form and shown with its quotes.
    Find("hi");
    EXPECT_EQ(Shown(), "He said \"hi\" to me.");
    EXPECT_EQ(Selection(), std::make_pair(9, 2));
}

TEST_F(Search, CancelAndAnEmptyEntryShowTheFirstJokeThatIsNotEmpty) {
    Write("quirbl.dat", Collection({"", "", "Third.", "Fourth."}));
    Start();
    for (std::optional<std::string> entry : {std::optional<std::string>(), std::optional<std::string>("")}) {
        search::SearchText = "OLD";
        Find(entry);
        EXPECT_EQ(search::SearchText, "");
        EXPECT_EQ(Shown(), "Third.");
        EXPECT_EQ(Selection(), kCaretAtStart);
        EXPECT_EQ(platform::Focused(), Control::JokeText);
        EXPECT_EQ(search::LastFoundJoke, 3);
        FindNext();
        EXPECT_EQ(Shown(), "Fourth.");
    }
    EXPECT_TRUE(Boxes().empty());
}

struct CharacterCase {
    const char* name;
    std::string typed;  // UTF-8, as the input box gives it
    std::string joke;   // ANSI, as stored
    std::optional<std::pair<int, int>> selection;
};
void PrintTo(const CharacterCase& c, std::ostream* out) { *out << c.name; }

class SearchCharacters : public Search, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(SearchCharacters, TheTypedTextIsSearchedInTheCollectionsSet) {
    const CharacterCase& c = GetParam();
    Write("quirbl.dat", Collection({"Nothing here.", c.joke}));
    Start();
    Find(c.typed);
    if (c.selection) {
        EXPECT_EQ(Shown(), c.joke);
        EXPECT_EQ(Selection(), *c.selection);
    } else {
        ExpectNotFound();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SearchCharacters,
    ::testing::Values(
        // Selections count characters of the set, not bytes of UTF-8.
        CharacterCase{"SmallAccentFindsCapital", "café", "UN CAF\xC9 NOIR", std::make_pair(3, 4)},
        CharacterCase{"LigatureFindsCapital", "œuvre", "CHEF-D'\x8CUVRE", std::make_pair(7, 5)},
        CharacterCase{"EuroSign", "5 €", "It costs 5 \x80.", std::make_pair(9, 3)},
        CharacterCase{"SharpSIsNoDoubleS", "strasse", "Stra\xDF" "e", std::nullopt},
        // A character the set lacks matches nothing, not even a stand-in.
        CharacterCase{"CharacterOutsideTheSet", "What→", "What?", std::nullopt},
        CharacterCase{"OnlyOutsideTheSet", "→", "What?", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Search, ACensoredHitSelectsWithinWhatIsShown) {
    Write("quirbl.dat", Collection({"A lawyer's tale.", "At the court today the lawyer won."}));
    Start();
    platform::SetChecked(Item::CensorLawyer, true);
    Find("LAWYER'S T");  // ten characters at position 3
    EXPECT_EQ(Shown(), "CENSORED");
    EXPECT_EQ(Selection(), std::make_pair(2, 6));
    EXPECT_EQ(platform::Focused(), Control::JokeText);
    Find("the lawyer");  // at position 20
    EXPECT_EQ(Shown(), "CENSORED");
    EXPECT_EQ(Selection(), std::make_pair(8, 0));
    EXPECT_EQ(search::LastFoundJoke, 2);
}

TEST_F(Search, TheFoundTextKeepsTheFocusUntilAClickOrTab) {
    Write("quirbl.dat", Collection({"One key.", "Two keys."}));
    Start();
    Find("key");
    platform::user::Click(Control::JokeText);
    EXPECT_EQ(platform::Focused(), Control::DummyText);

    // The flag is used up by the hit: Tab away and back, and the focus does not stay.
    Find("key");
    platform::user::Press(platform::user::Key::Tab);
    EXPECT_EQ(platform::Focused(), Control::DummyText);
    platform::user::Press(platform::user::Key::Tab);
    EXPECT_EQ(platform::Focused(), Control::DummyText);

    // A hit while the display has the focus gains it nothing, so the flag waits for the
    // next time the display gains the focus, and lets it stay that once.
    Find("key");
    FindNext();
    EXPECT_EQ(Shown(), "Two keys.");
    EXPECT_TRUE(search::AllowJokeFocus);
    platform::user::Press(platform::user::Key::Tab);
    platform::user::Press(platform::user::Key::Tab);
    EXPECT_EQ(platform::Focused(), Control::JokeText);
    EXPECT_FALSE(search::AllowJokeFocus);
}

struct FailureCase {
    const char* name;
    std::function<void(const std::string& file)> spoil;
    std::string message;
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class SearchFailure : public Search, public ::testing::WithParamInterface<FailureCase> {};

// Whether fstat gives a file's time to the nanosecond, as Linux does (qemu-user's s390x
// emulation gives whole seconds), so that a file rewritten with its time kept looks the same
// from the open file as from its path.
bool FstatGivesNanoseconds(const std::string& folder) {
    const std::string file = folder + "/time-probe";
    std::ofstream(file) << "x";
    const struct timespec times[2] = {{1, 123456789}, {1, 123456789}};
    struct stat st {};
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const bool nanoseconds = ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0 && ::fstat(fd, &st) == 0 &&
                             st.st_mtim.tv_nsec == 123456789;
    ::close(fd);
    std::filesystem::remove(file);
    return nanoseconds;
}

TEST_P(SearchFailure, ACollectionThatCannotBeReadEndsTheProgram) {
    if (std::string(GetParam().name) == "FewerRecordsThanCounted" && !FstatGivesNanoseconds(scratch.path()))
        GTEST_SKIP() << "this system's fstat gives whole seconds (qemu-user's s390x emulation): the rewritten "
                        "collection, its time kept to the nanosecond, cannot pass for the one counted";
    Write("quirbl.dat", Collection({"One.", "Two.", "Three."}));
    Start();
    const std::string before = Shown();
    GetParam().spoil(programDir + "/quirbl.dat");
    Find("nowhere");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, GetParam().message);
    EXPECT_TRUE(platform::headless::Ended());
    EXPECT_EQ(platform::headless::ExitCode(), 1);
    EXPECT_EQ(Shown(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SearchFailure,
    ::testing::Values(FailureCase{"Gone", [](const std::string& f) { std::filesystem::remove(f); }, "File not found"},
                      // Rewritten with its size and modification time kept, so that the
                      // program cannot tell it from the file it counted.
                      FailureCase{"FewerRecordsThanCounted",
                                  [](const std::string& f) {
                                      const auto size = std::filesystem::file_size(f);
                                      const auto time = std::filesystem::last_write_time(f);
                                      std::string bytes = "\"One.\"\r\n";
                                      bytes += std::string(size - bytes.size() - 2, ' ') + "\r\n";
                                      std::ofstream(f, std::ios::binary) << bytes;
                                      std::filesystem::last_write_time(f, time);
                                  },
                                  "Input past end of file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
