// UTF-8 texts: reading code points, Unicode's simple capitals, and the characters a reader
// sees. The expected values are Unicode's (its character database and its own test file of
// grapheme clusters), written here.
#include "platform/utf8.h"
#include "platform/unicode_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::TextEncoding;

TEST(Utf8Capitals, EachLetterHasUnicodesSimpleCapital) {
    const struct {
        char32_t letter, capital;
        const char* why;
    } cases[] = {
        {U'a', U'A', "ASCII"},
        {U'é', U'É', "Latin-1"},
        {U'ÿ', U'Ÿ', "its capital lies outside Latin-1"},
        {U'ż', U'Ż', "Polish"},
        {U'ł', U'Ł', "Polish"},
        {U'ř', U'Ř', "Czech"},
        {U'ж', U'Ж', "Cyrillic"},
        {U'ё', U'Ё', "Cyrillic outside the basic alphabet"},
        {U'ς', U'Σ', "Greek final sigma"},
        {U'σ', U'Σ', "Greek sigma"},
        {U'ά', U'Ά', "Greek with tonos"},
        {U'ǆ', U'Ǆ', "a digraph"},
        {U'ǅ', U'Ǆ', "a digraph's title case"},
        {U'ı', U'I', "dotless i, two bytes to one"},
        {U'ſ', U'S', "long s"},
        {U'ß', U'ß', "no single capital"},
        {U'Ж', U'Ж', "a capital stays"},
        {U'中', U'中', "no case"},
        {U'😀', U'😀', "no case"},
        {U'𐐨', U'𐐀', "Deseret, four bytes"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::Capital(c.letter), c.capital) << c.why;
}

TEST(Utf8Capitals, TextsInCapitals) {
    const struct {
        std::string text, upper;
    } cases[] = {
        {"попадья", "ПОПАДЬЯ"},
        {"żółw", "ŻÓŁW"},
        {"Straße", "STRAßE"},
        {"σοφός", "ΣΟΦΌΣ"},
        {"Příliš žluťoučký kůň", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ"},
        {"笑话 ok", "笑话 OK"},
        {"ılık", "ILIK"},
        {"e\xCC\x81", "E\xCC\x81"},            // a combining accent stays on its letter
        {"a\xFF" "b\xC3", "A\xFF" "B\xC3"},    // bytes that are no UTF-8 stay
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::Utf8Upper(c.text), c.upper) << c.text;
}

TEST(Utf8Reading, BrokenSequencesAreOneByteEach) {
    const struct {
        std::string text;
        size_t codePoints;
        const char* why;
    } cases[] = {
        {"Ж中😀", 3, "two, three and four bytes"},
        {"\xC0\x80", 2, "overlong NUL"},
        {"\xE0\x80\xAF", 3, "overlong slash"},
        {"\xED\xA0\x80", 3, "a surrogate"},
        {"\xF4\x90\x80\x80", 4, "past U+10FFFF"},
        {"\xD0", 1, "cut off at the end"},
        {"\xD0" "a", 2, "cut off by ASCII"},
        {"\x80", 1, "a continuation alone"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::CodePointCount(c.text), c.codePoints) << c.why;
    const platform::CodePointAt broken = platform::ReadCodePoint("\xED\xA0\x80", 0);
    EXPECT_FALSE(broken.valid);
    EXPECT_EQ(broken.next, 1u);
    const platform::CodePointAt fine = platform::ReadCodePoint("x😀", 1);
    EXPECT_TRUE(fine.valid);
    EXPECT_EQ(fine.value, U'😀');
    EXPECT_EQ(fine.next, 5u);
}

TEST(Utf8Characters, WhatAReaderSeesAsOneCharacter) {
    const struct {
        std::string text;
        std::vector<size_t> starts;
        const char* why;
    } cases[] = {
        {"abc", {0, 1, 2}, "ASCII"},
        {"e\xCC\x81x", {0, 3}, "e and a combining acute accent"},
        {"o\xCC\x88\xCC\x81", {0}, "two combining accents"},
        {"Жж", {0, 2}, "Cyrillic"},
        {"中文", {0, 3}, "Chinese"},
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD!", {0, 8}, "a thumb with a skin tone"},
        {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", {0}, "two emoji joined by ZWJ"},
        {"\xF0\x9F\x87\xB5\xF0\x9F\x87\xB1\xF0\x9F\x87\xA8", {0, 8}, "a flag, then a lone regional letter"},
        {"\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", {0}, "Hangul jamo L V T"},
        {"\xCC\x81" "a", {0, 2}, "an accent with nothing before it"},
        {"\x01\xCC\x81", {0, 1}, "an accent after a control"},
        {"a\xFF\xCC\x81", {0, 1, 2}, "an accent after a broken byte"},
        {"", {}, "empty"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::CharacterStarts(c.text, TextEncoding::Utf8), c.starts) << c.why;
    // An ANSI text is one character a byte, whatever the bytes.
    EXPECT_EQ(platform::CharacterStarts("e\xCC\x81", TextEncoding::Ansi), (std::vector<size_t>{0, 1, 2}));
}

// Unicode's own test file of grapheme clusters, of the version the tables were made from, kept
// beside this test (every release's unicode-data has its own version): each line is code points
// with "÷" where a cluster begins and "×" where it goes on.
TEST(Utf8Characters, UnicodesGraphemeBreakTest) {
    const std::string version = platform::unicode::kVersion;
    const std::string name = std::string(QUIRBEL_TEST_SOURCE_DIR) + "/GraphemeBreakTest-" + version + ".txt";
    std::ifstream in(name);
    ASSERT_TRUE(in) << name << ": Unicode's test file of the tables' version is missing";
    std::string line;
    std::getline(in, line);
    ASSERT_EQ(line, "# GraphemeBreakTest-" + version + ".txt");
    int lines = 0;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string word, text;
        std::vector<size_t> starts;
        bool breakBefore = false, surrogate = false;
        while (words >> word) {
            if (word == "\xC3\xB7") {
                breakBefore = true;
            } else if (word == "\xC3\x97") {
                breakBefore = false;
            } else {
                if (breakBefore && !text.empty()) starts.push_back(text.size());
                if (text.empty()) starts.push_back(0);
                const auto cp = static_cast<char32_t>(std::stoul(word, nullptr, 16));
                surrogate = surrogate || (cp >= 0xD800 && cp <= 0xDFFF);
                platform::AppendUtf8(text, cp);
            }
        }
        // Surrogates cannot be written in UTF-8: those lines are not for a UTF-8 text.
        if (surrogate) continue;
        ++lines;
        EXPECT_EQ(platform::CharacterStarts(text, TextEncoding::Utf8), starts) << line;
    }
    EXPECT_GT(lines, 500);  // Unicode 15.0's file has 602: it was read
}

}  // namespace
