// The keyword filter, through the display: what it hides under which checked category.
#include <gtest/gtest.h>

#include "censor/categories.h"
#include "censor/censor.h"
#include "platform/headless/headless.h"
#include "support/reset_program.h"
#include "support/scratch_dir.h"

namespace {

using platform::Control;
using platform::Item;

// One text under a set of checked categories. The name becomes part of the test's name, so it must
// be unique and made of letters and digits only.
struct FilterCase {
    const char* name;
    std::vector<Item> checked;
    std::string text;
    bool censored;
};

class Filter : public ::testing::TestWithParam<FilterCase> {
protected:
    // The check marks belong to the whole program and would carry over from case to case without
    // the reset. Only the filter is hooked to the display; no window is started.
    void SetUp() override {
        testing_support::ResetProgram();
        platform::OnTextChange(Control::JokeText, censor::JokeText_Change);
    }
};

TEST_P(Filter, HidesTextsWithAKeywordOfACheckedCategory) {
    const FilterCase& c = GetParam();
    // The marks come before the text, because the filter runs when the text changes and a mark set
    // later would not touch what is shown. SetChecked sets the mark without running the menu
    // command, so nothing is saved.
    for (Item item : c.checked) platform::SetChecked(item, true);
    platform::SetText(Control::JokeText, c.text);
    EXPECT_EQ(platform::Text(Control::JokeText), c.censored ? "CENSORED" : c.text);
}

// Checking these, even all at once, hides nothing.
const std::vector<Item> kNoKeywords = {Item::CensorEmotion, Item::CensorEthnic, Item::CensorMental,
                                       Item::CensorPhysical, Item::CensorRace};

// Keywords match anywhere in a text, letter for letter: "This" holds "his", "another" holds "her"
// and "Arabia" holds "rabi", while the double b keeps "rabbi" clear of it. A second space is
// enough to break "make love".
INSTANTIATE_TEST_SUITE_P(
    Table, Filter,
    ::testing::Values(
        FilterCase{"NothingChecked", {}, "A blonde lawyer and a priest walk into a bar.", false},
        FilterCase{"ThisUnderMale", {Item::CensorMale}, "This is fine.", true},
        FilterCase{"AnotherUnderFemale", {Item::CensorFemale}, "One more, and another.", true},
        FilterCase{"FemaleUnderMale", {Item::CensorMale}, "a female cat", true},
        FilterCase{"RabbiIsNoRabi", {Item::CensorReleigious}, "The rabbi smiled.", false},
        FilterCase{"ArabiaHoldsRabi", {Item::CensorReleigious}, "Sand in Arabia.", true},
        FilterCase{"MakeLove", {Item::CensorHetero}, "Make love, not war.", true},
        FilterCase{"MakeLoveTwoSpaces", {Item::CensorHetero}, "make  love", false},
        FilterCase{"WordsApart", {Item::CensorHetero}, "love to make", false},
        FilterCase{"AnyCase", {Item::CensorLawyer}, "aTtOrNeY", true},
        FilterCase{"KeywordAtTheEnd", {Item::CensorDoctor}, "Call the physician", true},
        FilterCase{"UncheckedCategoryIgnored", {Item::CensorLawyer}, "The doctor is in.", false},
        FilterCase{"NoKeywordCategories", kNoKeywords, "A blonde doctor, his wife, a nun.", false},
        FilterCase{"CensoredStays", {Item::CensorBlondes, Item::CensorMale, Item::CensorReleigious}, "CENSORED",
                   false},
        FilterCase{"EmptyStaysEmpty", {Item::CensorFemale}, "", false},
        FilterCase{"ShorterThanKeyword", {Item::CensorLawyer}, "LAW", false},
        FilterCase{"AccentedLettersAreNoKeywords", {Item::CensorFemale}, "caf\xe9 h\xc9r", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilterReentry, RunsOnceNestedAndLeavesCensored) {
    testing_support::ResetProgram();
    // Static, so the handler can use it without a capture. The assignment below resets it when the
    // test is repeated in one process, where the initialiser runs only once.
    static int runs = 0;
    runs = 0;
    platform::OnTextChange(Control::JokeText, [] {
        ++runs;
        censor::JokeText_Change();
    });
    platform::SetChecked(Item::CensorBlondes, true);
    // The first run finds the keyword and writes CENSORED, which is itself a change and starts the
    // second run inside the first. That one finds no keyword and writes nothing, so the count
    // stops at 2.
    platform::SetText(Control::JokeText, "blonde");
    EXPECT_EQ(platform::Text(Control::JokeText), "CENSORED");
    EXPECT_EQ(runs, 2);
}

TEST(FilterReentry, AChangeOfTheMarksDoesNotFilterWhatIsShown) {
    testing_support::ScratchDir dir;  // the commands save the marks
    testing_support::ResetProgram();
    platform::OnTextChange(Control::JokeText, censor::JokeText_Change);
    platform::SetText(Control::JokeText, "The farmer's dog.");
    // Checks the category while a text with its keyword is in the display; the text stays until
    // the next change.
    censor::CensorCategory_Click(Item::CensorFarmer);
    EXPECT_EQ(platform::Text(Control::JokeText), "The farmer's dog.");
    platform::SetText(Control::JokeText, "CENSORED");
    // The second click takes the mark away again, and that does not bring a hidden joke back
    // either.
    censor::CensorCategory_Click(Item::CensorFarmer);
    EXPECT_EQ(platform::Text(Control::JokeText), "CENSORED");
}

}  // namespace
