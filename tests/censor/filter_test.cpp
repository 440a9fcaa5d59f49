// The keyword filter, through the display: what it hides under which checked category.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "censor/categories.h"
#include "censor/censor.h"
#include "platform/headless/headless.h"
#include "platform/utf8.h"
#include "support/reset_program.h"
#include "support/scratch_dir.h"

namespace {

using platform::Control;
using platform::Item;

// One row of the table: the categories to check, the text to show, and whether the filter hides
// it.
struct FilterCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<Item> checked;
    std::string text;
    // False means that the text must stay exactly as it was set.
    bool censored;
};

class Filter : public ::testing::TestWithParam<FilterCase> {
protected:
    // The marks and texts are the program's globals, not the fixture's, so each test starts by
    // resetting them; the handler is then connected anew.
    void SetUp() override {
        testing_support::ResetProgram();
        platform::OnTextChange(Control::JokeText, censor::JokeText_Change);
    }
};

TEST_P(Filter, HidesTextsWithAKeywordOfACheckedCategory) {
    const FilterCase& c = GetParam();
    // The marks come first, because the filter runs when the text changes and looks at the marks
    // of that moment.
    for (Item item : c.checked) platform::SetChecked(item, true);
    // Setting the text runs the change handler, which may replace it before the next line reads it
    // back.
    platform::SetText(Control::JokeText, c.text);
    EXPECT_EQ(platform::Text(Control::JokeText), c.censored ? "CENSORED" : c.text);
}

// Categories that hide nothing by keyword: with all five checked, a text full of other categories'
// words stays.
const std::vector<Item> kNoKeywords = {Item::CensorEmotion, Item::CensorEthnic, Item::CensorMental,
                                       Item::CensorPhysical, Item::CensorRace};

// Keywords match anywhere in the text, inside longer words too: "female" is hidden under Male
// because it holds "male", and "Arabia" holds "rabi" while "rabbi" does not. Spaces count exactly,
// so "make  love" with two spaces is not "make love". "CENSORED" has to pass untouched, as the
// filter meets its own replacement again.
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

// The words of the user's language, beside the English ones. The texts are as the display
// holds them, in Windows-1252 ("\xe4" is "ä").
struct LanguageCase {
    const char* name;
    // The variables that tell the user's language, set on the headless platform, so that the
    // result does not depend on the machine the tests run on.
    std::map<std::string, std::string> environment;
    Item checked;
    std::string text;
    bool censored;
};

// A fixture of its own, though its SetUp does the same as Filter's, because a parameterized
// fixture is bound to one parameter type.
class FilterLanguage : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        testing_support::ResetProgram();
        platform::OnTextChange(Control::JokeText, censor::JokeText_Change);
    }
};

TEST_P(FilterLanguage, HidesTheWordsOfTheUsersLanguage) {
    const LanguageCase& c = GetParam();
    // The language has to be in place before the text is set, since that is when the filter picks
    // its words.
    platform::headless::SetEnvironment(c.environment);
    platform::SetChecked(c.checked, true);
    platform::SetText(Control::JokeText, c.text);
    EXPECT_EQ(platform::Text(Control::JokeText), c.censored ? "CENSORED" : c.text);
}

const std::map<std::string, std::string> kGerman = {{"LANG", "de_DE.UTF-8"}};
const std::map<std::string, std::string> kSpanish = {{"LANG", "es_ES.UTF-8"}};
// "C" names no language, so only the English words are left.
const std::map<std::string, std::string> kC = {{"LANG", "C"}};

// The pairs of cases show which variable wins. With LANGUAGE "fr:es" and a German LANG, "abogado"
// is hidden and "Anwalt" is not: the whole list counts, and LANG does not add to it. LC_ALL
// likewise replaces LANG. Literals such as "m\xe9" "dico" are split because the d would otherwise
// be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Table, FilterLanguage,
    ::testing::Values(
        LanguageCase{"GermanLawyers", kGerman, Item::CensorLawyer, "Zwei Anw\xe4lte streiten.", true},
        LanguageCase{"GermanLawyersUnderC", kC, Item::CensorLawyer, "Zwei Anw\xe4lte streiten.", false},
        LanguageCase{"GermanDoctorsInSmallLetters", kGerman, Item::CensorDoctor, "die \xe4rzte", true},
        LanguageCase{"GermanFarmer", kGerman, Item::CensorFarmer, "Ein Bauer", true},
        LanguageCase{"GermanThief", kGerman, Item::CensorCriminal, "Der Dieb", true},
        LanguageCase{"GermanEngineer", kGerman, Item::CensorEngineer, "Die Ingenieurin", true},
        LanguageCase{"GermanUnderEnglish", {{"LANG", "en_GB.UTF-8"}}, Item::CensorFarmer, "Ein Bauer", false},
        LanguageCase{"GermanUnderCUtf8", {{"LANG", "C.UTF-8"}}, Item::CensorFarmer, "Ein Bauer", false},
        LanguageCase{"GermanUncheckedCategory", kGerman, Item::CensorDoctor, "Der Anwalt", false},
        LanguageCase{"EnglishStillUnderGerman", kGerman, Item::CensorLawyer, "The lawyer", true},
        LanguageCase{"SpanishDoctor", kSpanish, Item::CensorDoctor, "El m\xe9" "dico", true},
        LanguageCase{"SpanishDoctorUnderC", kC, Item::CensorDoctor, "El m\xe9" "dico", false},
        LanguageCase{"SpanishThief", kSpanish, Item::CensorCriminal, "un LADR\xd3N", true},
        LanguageCase{"SpanishLawyer", kSpanish, Item::CensorLawyer, "la abogada", true},
        LanguageCase{"SpanishWordUnderGerman", kGerman, Item::CensorLawyer, "el abogado", false},
        LanguageCase{"LanguageListOverLang", {{"LANGUAGE", "fr:es"}, {"LANG", "de_DE.UTF-8"}}, Item::CensorLawyer,
                     "el abogado", true},
        LanguageCase{"LanguageListLeavesLang", {{"LANGUAGE", "fr:es"}, {"LANG", "de_DE.UTF-8"}},
                     Item::CensorLawyer, "der Anwalt", false},
        LanguageCase{"LcAllOverLang", {{"LC_ALL", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, Item::CensorLawyer,
                     "der Anwalt", false},
        LanguageCase{"BrazilianEngineer", {{"LANG", "pt_BR.UTF-8"}}, Item::CensorEngineer, "o engenheiro", true},
        LanguageCase{"FrenchSisterWithOe", {{"LANG", "fr_FR.UTF-8"}}, Item::CensorFemale, "ma s\x9cur", true},
        LanguageCase{"ItalianLawyer", {{"LANG", "it_IT.UTF-8"}}, Item::CensorLawyer, "l'avvocato", true},
        LanguageCase{"PolishWordInWindows1252", {{"LANG", "pl_PL.UTF-8"}}, Item::CensorDoctor, "lekarz", true},
        // "ANGE" alone would hide every text that eats ("MANGER"); the words keep to the angel.
        LanguageCase{"FrenchEatingIsNoAngel", {{"LANG", "fr_FR.UTF-8"}}, Item::CensorReleigious,
                     "Il faut manger.", false},
        // A space marks a word's start: " HIMMEL" is heaven, and the mould of "Schimmel" is not.
        LanguageCase{"GermanHeaven", kGerman, Item::CensorReleigious, "Er kam in den Himmel.", true},
        LanguageCase{"GermanHeavenFirst", kGerman, Item::CensorReleigious, "Himmelblau war der Tag.", true},
        LanguageCase{"GermanMouldIsNoHeaven", kGerman, Item::CensorReleigious, "Ein Schimmel im Keller.", false},
        LanguageCase{"FrenchAngel", {{"LANG", "fr_FR.UTF-8"}}, Item::CensorReleigious, "C'est un ange.", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A UTF-8 joke: the words of any language as they stand, matched by Unicode's capitals.
TEST_F(FilterLanguage, AUtf8JokeMeetsTheWordsOfEveryScript) {
    // A table inside the test, with no names: a failure prints the case's text instead.
    struct Utf8Case {
        std::map<std::string, std::string> environment;
        Item checked;
        std::string text;
        bool censored;
    };
    // The Russian words apply only under a Russian environment: the same sentence about a doctor
    // is hidden with this one and shown under kC.
    const std::map<std::string, std::string> russian = {{"LANG", "ru_RU.UTF-8"}};
    const Utf8Case cases[] = {
        {russian, Item::CensorDoctor, "Пришёл к врачу больной.", true},
        {russian, Item::CensorLawyer, "Юрист сказал: подпишите.", true},  // a word's start, at the text's start
        {russian, Item::CensorLawyer, "Адвокат", true},
        {kC, Item::CensorDoctor, "Пришёл к врачу больной.", false},
        {russian, Item::CensorDoctor, "Пришёл к соседу.", false},
        {{{"LANG", "pl_PL.UTF-8"}}, Item::CensorDoctor, "Łysy LEKARZ śpi.", true},
        {{{"LANG", "de_DE.UTF-8"}}, Item::CensorLawyer, "Zwei Anwälte.", true},
        {russian, Item::CensorLawyer, "Где LAWYER?", true},  // the English words hold for everyone
    };
    for (const Utf8Case& c : cases) {
        // SetUp runs once for the whole test, so the loop repeats its reset and its handler for
        // each case; otherwise the marks of one case would stay checked in the next.
        testing_support::ResetProgram();
        platform::OnTextChange(Control::JokeText, censor::JokeText_Change);
        // Set before the text, because the filter must already know how to read the bytes when the
        // change handler runs.
        platform::JokeEncoding = platform::TextEncoding::Utf8;
        platform::headless::SetEnvironment(c.environment);
        platform::SetChecked(c.checked, true);
        platform::SetText(Control::JokeText, c.text);
        // An EXPECT, so that a failing case still lets the loop finish and the encoding below be
        // put back.
        EXPECT_EQ(platform::Text(Control::JokeText), c.censored ? "CENSORED" : c.text) << c.text;
    }
    // The encoding is a global, and the other tests here set Windows-1252 texts, so it goes back
    // to Ansi.
    platform::JokeEncoding = platform::TextEncoding::Ansi;
}

// The filter replaces the text from inside the text's own change handler, which calls the handler
// again. This test pins down that the nesting stops after one step.
TEST(FilterReentry, RunsOnceNestedAndLeavesCensored) {
    testing_support::ResetProgram();
    // Static, so that the lambda can count without capturing anything. A static is initialized
    // only once, hence the assignment below for a test that is run repeatedly.
    static int runs = 0;
    runs = 0;
    platform::OnTextChange(Control::JokeText, [] {
        ++runs;
        censor::JokeText_Change();
    });
    platform::SetChecked(Item::CensorBlondes, true);
    platform::SetText(Control::JokeText, "blonde");
    EXPECT_EQ(platform::Text(Control::JokeText), "CENSORED");
    // The first run sees "blonde" and sets "CENSORED"; that change starts the second, nested run,
    // which finds no keyword and changes nothing. A third would mean that the filter set the text
    // again.
    EXPECT_EQ(runs, 2);
}

// Only a change of the text runs the filter; a click on a category does not look at the joke on
// display.
TEST(FilterReentry, AChangeOfTheMarksDoesNotFilterWhatIsShown) {
    testing_support::ScratchDir dir;  // the commands save the marks
    testing_support::ResetProgram();
    platform::OnTextChange(Control::JokeText, censor::JokeText_Change);
    platform::SetText(Control::JokeText, "The farmer's dog.");
    // The first click checks Farmer. The text holds "farmer" and would be hidden if it were set
    // now, but it is already shown and stays.
    censor::CensorCategory_Click(Item::CensorFarmer);
    EXPECT_EQ(platform::Text(Control::JokeText), "The farmer's dog.");
    platform::SetText(Control::JokeText, "CENSORED");
    // The second click unchecks Farmer again, and a hidden joke does not come back by that either.
    censor::CensorCategory_Click(Item::CensorFarmer);
    EXPECT_EQ(platform::Text(Control::JokeText), "CENSORED");
}

}  // namespace
