// Case-blind matching in the ANSI set and in UTF-8: where a text is found, and that the
// fast scan agrees with the plain one (capitalise both, then find).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/ansi.h"
#include "platform/utf8.h"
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

size_t FindUtf8(const std::string& text, const std::string& searched) {
    search::Utf8Pattern p;
    search::PrepareUtf8Pattern(p, platform::Utf8Upper(searched));
    return search::FindInUtf8(text, p);
}

class Utf8Match : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Utf8Match, GivesTheBytePositionOfTheFirstOccurrence) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(FindUtf8(c.text, c.searched), c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Match,
    ::testing::Values(
        MatchCase{"CyrillicCapitalsFindSmall", "Поп и попадья", "ПОПАДЬЯ", 11},
        MatchCase{"PolishSmallFindsCapitals", "Ten ŻÓŁW", "żółw", 5},
        MatchCase{"GreekSigmaFindsFinalSigma", "σοφός", "ΣΟΦΌΣ", 1},
        MatchCase{"SharpSIsNotSS", "Straße", "STRASSE", 0},
        MatchCase{"SharpSFindsItself", "Straße", "STRAßE", 1},
        // Forms of one capital in bytes of different lengths: ı (two bytes) and I (one).
        MatchCase{"DotlessIFindsI", "xıx", "XIX", 1},
        MatchCase{"LongSAmongS", "aſs", "SS", 2},
        MatchCase{"RareLetterBeforeTheStart", "ЖaЖb", "AЖB", 3},
        MatchCase{"ChineseMidText", "他说了一个笑话。", "笑话", 16},
        MatchCase{"EmojiAfterBrokenByte", "\xFF\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 2},
        MatchCase{"BrokenByteMatchesNothing", "a\xD0" "b", "A\xD0" "B", 0},
        MatchCase{"ContinuationBytesAreNoCharacter", "\xD0\x96", "\x96", 0},
        MatchCase{"CombiningAccentAsWritten", "cafe\xCC\x81", "E\xCC\x81", 4},
        MatchCase{"EmptyInEmpty", "", "", 0},
        MatchCase{"EmptyInText", "ж", "", 1},
        MatchCase{"LongerThanText", "жу", "ЖУК", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The plain way for UTF-8: both texts as code points through their capitals (a broken byte
// as one that equals nothing), then the first place where the one lies in the other.
size_t PlainFindUtf8(const std::string& text, const std::string& searched) {
    auto capitals = [](const std::string& s, std::vector<size_t>* starts) {
        std::vector<char32_t> out;
        for (size_t i = 0; i < s.size();) {
            const platform::CodePointAt c = platform::ReadCodePoint(s, i);
            out.push_back(c.valid ? platform::Capital(c.value) : 0xFFFFFFFF);
            if (starts) starts->push_back(i);
            i = c.next;
        }
        return out;
    };
    std::vector<size_t> starts;
    const std::vector<char32_t> t = capitals(text, &starts), p = capitals(searched, nullptr);
    if (p.empty()) return text.empty() ? 0 : 1;
    for (size_t i = 0; i + p.size() <= t.size(); ++i)
        if (std::equal(p.begin(), p.end(), t.begin() + static_cast<long>(i))) return starts[i] + 1;
    return 0;
}

// Random texts over letters whose forms differ in length (ı and I, ſ and s), Cyrillic in both
// cases, an emoji, a combining accent and a broken byte.
TEST(MatchAgreement, Utf8AgreesWithCapitalisingAndFinding) {
    const std::vector<std::string> alphabet = {"a", "A", "i", "I", "ı", "s", "S", "ſ", "ж", "Ж", " ",
                                               "\xF0\x9F\x98\x80", "\xCC\x81", "\xD0"};
    std::mt19937 random(20270104);
    auto text = [&](size_t length, size_t letters) {
        std::string s;
        for (size_t i = 0; i < length; ++i) s += alphabet[random() % letters];
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string haystack = text(random() % 30, alphabet.size());
        const std::string searched = text(random() % 4, alphabet.size() - 1);  // no broken byte
        ASSERT_EQ(FindUtf8(haystack, searched), PlainFindUtf8(haystack, searched))
            << "text '" << haystack << "', searched '" << searched << "'";
    }
}

}  // namespace
