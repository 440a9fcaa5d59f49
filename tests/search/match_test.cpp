// Case-blind matching in the ANSI set: where a text is found, and that the fast scan
// agrees with the plain one (capitalise both, then find).
#include <gtest/gtest.h>

#include <random>

#include "platform/ansi.h"
#include "search/match.h"

namespace {

size_t Find(const std::string& text, const std::string& searched) {
    search::Pattern p;
    search::PreparePattern(p, platform::AnsiUpper(searched));
    return search::FindInCapitals(text, p);
}

struct MatchCase {
    const char* name;
    std::string text, searched;
    size_t position;
};

class Match : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Match, GivesThePositionOfTheFirstOccurrence) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(Find(c.text, c.searched), c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Match,
    ::testing::Values(
        MatchCase{"LeftmostOfTwo", "a Needle and a NEEDLE", "needle", 3},
        MatchCase{"InsideAWord", "haystacks", "STACK", 4},
        MatchCase{"AtTheEnd", "abc xyz", "xYz", 5},
        MatchCase{"WholeText", "Said", "SAID", 1},
        MatchCase{"LongerThanText", "abc", "abcd", 0},
        MatchCase{"NearMiss", "needl needle", "NEEDLE", 7},
        MatchCase{"EmptyInEmpty", "", "", 0},
        MatchCase{"EmptyInText", "x", "", 1},
        MatchCase{"NothingInEmpty", "", "x", 0},
        // The scan looks for the rarest letter first (here Z): its places too near
        // either end of the text can open no occurrence.
        MatchCase{"RareLetterTooEarly", "Zaz", "AZ", 2},
        MatchCase{"RareLetterTooLate", "aaZ", "ZA", 0},
        MatchCase{"BothFormsOfTheRareLetter", "q Qx qx", "QX", 3},
        MatchCase{"AccentedSmallFindsCapital", "UN CAF\xC9 NOIR", "caf\xe9", 4},
        MatchCase{"LigatureAndCaron", "chef-d'\x9cuvre \x8a", "\x8cUVRE \x9a", 8},
        MatchCase{"YWithDiaeresis", "\x9f", "\xff", 1},
        MatchCase{"SharpSHasNoCapital", "Stra\xdf" "e", "STRASSE", 0},
        MatchCase{"SharpSFindsItself", "Stra\xdf" "e", "stra\xdf" "e", 1},
        MatchCase{"StoredQuoteIsNoQuote", "He said \x7fhi\x7f", "\"hi\"", 0},
        MatchCase{"StoredQuoteFindsItself", "He said \x7fhi\x7f", "\x7fHI", 9},
        MatchCase{"PunctuationOnly", "Well... well, well", ", W", 13}),
    [](const auto& info) { return std::string(info.param.name); });

// Random texts over a few letters in both cases (accented ones too) and the quote byte,
// where occurrences overlap and the candidate places crowd: the scan must agree with
// capitalising both and finding.
TEST(MatchAgreement, AgreesWithCapitalisingAndFinding) {
    const std::string alphabet = "aAbBzZ \xe9\xc9\x7f\"";
    std::mt19937 random(20240613);
    auto text = [&](size_t length) {
        std::string s;
        for (size_t i = 0; i < length; ++i) s += alphabet[random() % alphabet.size()];
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string haystack = text(random() % 40);
        const std::string searched = text(random() % 5);
        const std::string upper = platform::AnsiUpper(haystack);
        const size_t at = upper.find(platform::AnsiUpper(searched));
        size_t expected = at == std::string::npos ? 0 : at + 1;
        if (haystack.empty()) expected = 0;
        ASSERT_EQ(Find(haystack, searched), expected) << "text '" << haystack << "', searched '" << searched << "'";
    }
}

}  // namespace
