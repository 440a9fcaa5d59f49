// The collection that ships with the program (data/quirbl.dat), read through the program's
// own record reader and shown through its own keyword filter: its format, its character
// set, no repeats, and what the sixteen censorship categories leave visible.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "censor/censor.h"
#include "jokes/jokes.h"
#include "jokes/record_file.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/read_records.h"
#include "support/reset_program.h"

namespace {

using platform::Control;
using platform::Item;

// The shipped file is loaded once, as raw bytes and as the records the reader makes of it, and the
// tests then check those two without changing them. The first test splits the bytes by itself and
// compares the result with the reader's. The category table, with Hits and HitsAny, works out
// which jokes should be hidden, and the last test holds the real filter to that by setting menu
// checks and reading back the display's text.
constexpr size_t kAtLeast = 500;
constexpr size_t kScreenful = 600;  // bytes: the most a joke may hold, about a screenful

// The categories and their keywords, in capitals, as the censorship menu defines them.
struct Category {
    Item item;
    std::vector<std::string> keywords;
};
// Keywords match anywhere, even inside a longer word: "HER" hits "there" and "MEN" hits "women". A
// category without keywords hits nothing, but keeps its place so that the display test can check
// that turning it on hides no joke.
const std::vector<Category> kCategories = {
    {Item::CensorBlondes, {"BLONDE"}},
    {Item::CensorCriminal, {"CRIMINAL", "THIEF"}},
    {Item::CensorDoctor, {"DOCTOR", "PHYSICIAN"}},
    {Item::CensorEmotion, {}},
    {Item::CensorEngineer, {"ENGINEER"}},
    {Item::CensorEthnic, {}},
    {Item::CensorFarmer, {"FARMER"}},
    {Item::CensorFemale, {"SHE", "HER", "WOMAN", "WOMEN", "FEMALE", "WHORE", "PROSTITUT", "WIFE", "GIRL", "DAUGHTER"}},
    {Item::CensorHetero, {"SEX", "WHORE", "MAKE LOVE", "PROSTITUT", "SCREWING HER", "PREGNANT", "WIFE"}},
    {Item::CensorHomo, {"GAY", "FAIRY", "FRUIT"}},
    {Item::CensorLawyer, {"LAWYER", "ATTORNEY"}},
    {Item::CensorMale, {"MALE", "MAN", "MEN", "HIS", "SON", "BOY"}},
    {Item::CensorMental, {}},
    {Item::CensorPhysical, {}},
    {Item::CensorRace, {}},
    {Item::CensorReleigious, {"POPE", "PRIEST", "MINISTER", "SAINT", "ANGEL", "NUN", "RABI", "HEAVEN", "HELL"}},
};

// Only a to z change, whatever the locale. Accented Windows-1252 letters keep their case, which
// does no harm to matching because the keywords are plain ASCII.
std::string Capitals(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool Hits(const Category& category, const std::string& joke) {
    const std::string upper = Capitals(joke);
    return std::any_of(category.keywords.begin(), category.keywords.end(),
                       [&](const std::string& k) { return upper.find(k) != std::string::npos; });
}

bool HitsAny(const std::string& joke) {
    return std::any_of(kCategories.begin(), kCategories.end(), [&](const Category& c) { return Hits(c, joke); });
}

// The joke as the display shows it: stored quotes turned back into double quotes.
std::string Shown(std::string joke) {
    jokes::ReplaceChar(joke, jokes::kStoredQuote, '"');
    return joke;
}

// GoogleTest makes a new fixture object for each test, so the data is static and loaded once for
// the whole suite.
class ShippedCollection : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Binary mode keeps the CR LF pairs as they are in the file, which the first test depends
        // on.
        std::ifstream in(QUIRBEL_SHIPPED_COLLECTION, std::ios::binary);
        bytes_ = std::string(std::istreambuf_iterator<char>(in), {});
        jokes_ = testing_support::ReadRecords(QUIRBEL_SHIPPED_COLLECTION);
    }
    static std::string bytes_;
    static std::vector<std::string> jokes_;  // in their stored form
};
std::string ShippedCollection::bytes_;
std::vector<std::string> ShippedCollection::jokes_;

TEST_F(ShippedCollection, EveryLineIsOneQuotedJokeAndTheReaderTakesThemAll) {
    ASSERT_FALSE(bytes_.empty());
    // With this ending, the search for CR LF in the loop below finds one for every line, so end is
    // never npos.
    ASSERT_EQ(bytes_.substr(bytes_.size() - 2), "\r\n");
    std::vector<std::string> lines;
    for (size_t start = 0, end; start < bytes_.size(); start = end + 2) {
        end = bytes_.find("\r\n", start);
        const std::string line = bytes_.substr(start, end - start);
        // A line of one quote would pass both the front and the back check, and front() needs a
        // line that isn't empty.
        ASSERT_GE(line.size(), 2u) << "line " << lines.size() + 1;
        ASSERT_EQ(line.front(), '"') << line;
        ASSERT_EQ(line.back(), '"') << line;
        const std::string text = line.substr(1, line.size() - 2);
        ASSERT_EQ(text.find_first_of("\"\r\n"), std::string::npos) << line;
        lines.push_back(text);
    }
    // The reader must give the same jokes in the same order, without their outer quotes.
    EXPECT_EQ(jokes_, lines);
    EXPECT_GE(jokes_.size(), kAtLeast);
    EXPECT_LE(jokes_.size(), static_cast<size_t>(jokes::kMaxJokes));
}

TEST_F(ShippedCollection, EveryJokeIsAScreenfulAtMostOfWindows1252Text) {
    const std::string unassigned = "\x81\x8D\x8F\x90\x9D";
    for (const std::string& joke : jokes_) {
        EXPECT_FALSE(joke.empty());
        EXPECT_LE(joke.size(), kScreenful) << joke;
        const std::string shown = Shown(joke);
        // Unsigned matters: where char is signed, bytes from 0x80 up would be negative and be
        // taken for control characters.
        for (unsigned char c : shown) {
            EXPECT_FALSE(c < 0x20 || c == 0x7F) << "control character " << int(c) << " in: " << joke;
            EXPECT_EQ(unassigned.find(static_cast<char>(c)), std::string::npos)
                << "byte " << int(c) << ", which Windows-1252 leaves unassigned, in: " << joke;
        }
    }
}

TEST_F(ShippedCollection, NoTwoJokesAreAlikeAfterFoldingCaseAndSpaces) {
    std::map<std::string, std::string> seen;
    for (const std::string& joke : jokes_) {
        // Reading word by word drops outer blanks and makes each inner run one space, so "A  cat "
        // and "a cat" both become "A CAT".
        std::istringstream words(Capitals(joke));
        std::string folded, word;
        while (words >> word) folded += (folded.empty() ? "" : " ") + word;
        // emplace keeps the earlier entry when the key exists, so the message can show both jokes.
        auto [it, fresh] = seen.emplace(folded, joke);
        EXPECT_TRUE(fresh) << joke << "\nrepeats\n" << it->second;
    }
}

TEST_F(ShippedCollection, EveryCategoryWithKeywordsCensorsSomeAndHalfStayVisibleUnderAll) {
    for (const Category& category : kCategories) {
        // Nothing can hit an empty list, and the message below reads keywords[0].
        if (category.keywords.empty()) continue;
        EXPECT_TRUE(std::any_of(jokes_.begin(), jokes_.end(), [&](const std::string& j) { return Hits(category, j); }))
            << "no joke for " << category.keywords[0];
    }
    const size_t visible = std::count_if(jokes_.begin(), jokes_.end(), [](const std::string& j) { return !HitsAny(j); });
    // Doubling avoids a rounded half: of 501 jokes, 250 visible fail (500 < 501), though 501 / 2
    // would let them pass.
    EXPECT_GE(2 * visible, jokes_.size()) << visible << " of " << jokes_.size() << " visible";
}

// What the user meets: each joke put into the display under one checked category at a
// time, and under all sixteen, shows "CENSORED" exactly when the table says so.
TEST_F(ShippedCollection, TheDisplayCensorsTheJokesTheTableNames) {
    testing_support::ResetProgram();
    // The filter runs as the control's change handler, so it must be connected before any text is
    // set.
    platform::OnTextChange(Control::JokeText, censor::JokeText_Change);
    auto shows = [](const std::string& joke) {
        // Setting the text runs the handler, which may replace it, so the text is read back from
        // the control rather than assumed.
        platform::SetText(Control::JokeText, Shown(joke));
        return platform::Text(Control::JokeText);
    };
    for (const Category& category : kCategories) {
        // Goes through every item, so the category checked in the round before is unchecked again.
        for (const Category& other : kCategories) platform::SetChecked(other.item, other.item == category.item);
        for (const std::string& joke : jokes_)
            ASSERT_EQ(shows(joke), Hits(category, joke) ? "CENSORED" : Shown(joke)) << "category " << int(category.item);
    }
    // The loop above leaves only the last category checked, so all are turned on here before the
    // jokes are shown again.
    for (const Category& category : kCategories) platform::SetChecked(category.item, true);
    for (const std::string& joke : jokes_) ASSERT_EQ(shows(joke), HitsAny(joke) ? "CENSORED" : Shown(joke));
}

}  // namespace
