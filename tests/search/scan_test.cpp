// Find over collections of every shape the reader accepts: the search passes over the
// jokes that cannot hold the text without looking at them, and must still show the same
// joke, at the same place, as taking each joke in turn, capitalising it and looking.
#include <gtest/gtest.h>

#include <random>

#include "support/app_fixture.h"
#include "platform/ansi.h"
#include "platform/simulate.h"
#include "support/read_records.h"

namespace {

using platform::Control;

// A collection with lines of every kind: plain jokes, long ones across the reader's buffer,
// blank lines, blanks before the field, unquoted fields, text after the closing quote, CRs
// inside a field, stored quotes, accented letters in both cases.
std::string MixedCollection(std::mt19937& random) {
    const std::vector<std::string> words = {"quiz", "QUIZ", "jazz", "Zed", "fizz", "caf\xe9", "CAF\xc9", "\xff",
                                            "\x9f", "\x9a\x8a", "say \x7fhi\x7f", "a,b", "hay", "needle", "NeeDle",
                                            "x", " ", "%", "Z"};
    std::string bytes;
    for (int n = 0; n < 3000; ++n) {
        std::string joke;
        const int count = static_cast<int>(random() % 12);
        for (int k = 0; k < count; ++k) joke += words[random() % words.size()] + " ";
        switch (random() % 23) {
        case 0: joke += std::string(70000 + random() % 3000, 'y'); break;  // longer than the buffer
        case 1: bytes += "\r\n   \r\n\t\r\n"; break;                       // blank lines, no records
        case 2: bytes += "  \t"; break;                                    // blanks before the field
        case 3: bytes += joke + ", after the comma quiz\r\n"; continue;    // an unquoted field
        case 4: bytes += "\"" + joke + "\" after the quote QUIZ fizz\r\n"; continue;
        case 5: joke.insert(joke.size() / 2, "\r"); break;                 // a CR dropped from the field
        case 6: bytes += "\"" + joke + "\n"; continue;                     // no closing quote, LF alone
        default: break;
        }
        bytes += "\"" + joke + "\"\r\n";
    }
    return bytes + "\"the last one, jazz quiz, no line end\"";
}

class FindOverMixedCollection : public ProgramTest {};

TEST_F(FindOverMixedCollection, EveryHitIsTheJokeAndPlaceThatCapitalisingAndLookingGives) {
    std::mt19937 random(20261225);
    const std::string bytes = MixedCollection(random);
    Write("quirbl.dat", bytes);
    StartQuietly();
    const std::vector<std::string> records = testing_support::ReadRecords(programDir + "/quirbl.dat");
    ASSERT_EQ(static_cast<int>(records.size()), jokes::JokeCount);
    std::vector<std::string> capitals;
    for (const std::string& r : records) capitals.push_back(platform::AnsiUpper(r));

    const std::vector<std::string> texts = {"QUIZ", "JAZZ QUIZ", "Z", "zed f", "CAF\xc9", "\xff", "\x9f",
                                            "\x9a\x8a", "\x7fHI", "A,B", "AFTER THE", "Y", "YYYYYYYY", "NEEDLE H",
                                            "  ", "%", "", "NOWHERE AT ALL"};
    for (const std::string& text : texts) {
        // Find, then Find Next until nothing more is found: the first hits in order, then,
        // for a text found nearly everywhere, from places further and further apart.
        search::SearchText = platform::AnsiUpper(text);
        int from = 1;
        for (int hits = 0;; ++hits) {
            const size_t boxes = Boxes().size();
            search::FindJoke(from);
            size_t expected = 0;
            int n = from;
            for (; n <= static_cast<int>(records.size()); ++n) {
                const std::string& r = capitals[n - 1];
                const size_t at = r.find(search::SearchText);
                if (!r.empty() && at != std::string::npos) {
                    expected = at + 1;
                    break;
                }
            }
            if (expected == 0) {
                ASSERT_FALSE(search::LastSearchFound) << "text '" << text << "' from " << from;
                ASSERT_EQ(Boxes().size(), boxes + 1);
                break;
            }
            ASSERT_TRUE(search::LastSearchFound) << "text '" << text << "' from " << from << ": joke " << n;
            ASSERT_EQ(search::LastFoundJoke, n) << "text '" << text << "' from " << from;
            std::string shown = records[n - 1];
            jokes::ReplaceChar(shown, jokes::kStoredQuote, '"');
            ASSERT_EQ(platform::Text(Control::JokeText), shown);
            ASSERT_EQ(platform::SelectionStart(Control::JokeText), static_cast<int>(expected - 1));
            from = n + 1 + (hits < 40 ? 0 : static_cast<int>(random() % 150));
        }
    }
}

}  // namespace
