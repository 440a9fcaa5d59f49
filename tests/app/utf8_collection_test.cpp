// A UTF-8 collection (one that starts with the byte-order mark) through the started program
// on the headless platform: which files are UTF-8 and what their records are, Find in several
// scripts and cases, the keyword filter, Copy Joke and Print Joke's wrap. The expected texts
// are written here, as a reader sees them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/app_fixture.h"
#include "platform/simulate.h"
#include "platform/utf8.h"

namespace {

using platform::Control;
using platform::Item;
using platform::TextEncoding;

// The UTF-8 form of U+FEFF, kept as a std::string so that `+` joins it to literals and to itself
// in the cases below.
const std::string kMark = "\xEF\xBB\xBF";

// A UTF-8 collection's bytes: the mark, then each joke quoted, with CR LF after it.
std::string Utf8Collection(std::initializer_list<std::string> jokes) {
    // The mark goes in once, before the first record; a second one would count as part of that
    // record's text.
    return kMark + testing_support::Collection(jokes);
}

// The trailing underscore keeps the fixture's name apart from the function Utf8Collection above.
class Utf8Collection_ : public ProgramTest {
protected:
    std::string Shown() { return platform::Text(Control::JokeText); }
    // Shows joke n by setting the program's own variable and loading, with no command in between.
    // Jokes count from 1, and the cast means n must fit in 16 bits.
    void Show(int n) {
        jokes::CurrentJoke = static_cast<int16_t>(n);
        jokes::LoadJoke();
    }
    // The entry is queued before the command is chosen, so that it is waiting when Find asks for
    // its text. Callers read the outcome as soon as this returns.
    void Find(const std::string& entry) {
        platform::headless::QueueInput(entry);
        platform::user::Choose(Item::SearchFind);
    }
    // Start and length as one pair, so that a single comparison covers both and a failure prints
    // both.
    std::pair<int, int> Selection() {
        return {platform::SelectionStart(Control::JokeText), platform::SelectionLength(Control::JokeText)};
    }
};

// Only a mark at the very first byte counts, and only one is taken off. With the mark twice, the
// second opens an unquoted field, so the record keeps both that mark and the quotes around a.
TEST_F(Utf8Collection_, OnlyAFileThatStartsWithTheMarkIsUtf8) {
    const struct {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
        // The text of each record in order; the size of this list is also the joke count expected.
        // An unquoted field ends at its comma: "中文,rest" is one record, "中文", and "rest" makes
        // none.
        std::vector<std::string> records;
    } cases[] = {
        {"the mark, then records", kMark + "\"Жук\"\r\n\"żółw\"\r\n", TextEncoding::Utf8, {"Жук", "żółw"}},
        {"the mark, then a field without quotes", kMark + "中文,rest\n", TextEncoding::Utf8, {"中文"}},
        {"the mark, blank lines, blanks before the field", kMark + "\r\n \t\r\n  \"a\"\n", TextEncoding::Utf8, {"a"}},
        {"the mark before an empty quoted record", kMark + "\"\"\r\n", TextEncoding::Utf8, {""}},
        {"two bytes of the mark", "\xEF\xBB\"x\"\r\n", TextEncoding::Ansi, {"\xEF\xBB\"x\""}},
        {"the mark inside quotes", "\"\xEF\xBB\xBF" "a\"\r\n", TextEncoding::Ansi, {"\xEF\xBB\xBF" "a"}},
        {"the mark on the second line", "\"a\"\r\n\xEF\xBB\xBF\"b\"\r\n", TextEncoding::Ansi, {"a", "\xEF\xBB\xBF\"b\""}},
        {"the mark twice", kMark + kMark + "\"a\"\r\n", TextEncoding::Utf8, {kMark + "\"a\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new program, and the file is written before the start that reads it.
        FreshProgram();
        Write("quirbl.dat", c.bytes);
        StartQuietly();
        // An ASSERT, because the loop below asks for jokes by number and a wrong count would ask
        // for one that is not there.
        ASSERT_EQ(jokes::JokeCount, static_cast<int>(c.records.size()));
        // Jokes count from 1 and the vector from 0, hence n - 1 below.
        for (size_t n = 1; n <= c.records.size(); ++n) {
            Show(static_cast<int>(n));
            EXPECT_EQ(Shown(), c.records[n - 1]);
            // The encoding belongs to the whole collection, so it is the same whichever joke is
            // shown.
            EXPECT_EQ(platform::JokeEncoding, c.encoding);
        }
    }
}

TEST_F(Utf8Collection_, TheMarkAloneIsACollectionWithoutJokesLikeAnEmptyFile) {
    for (const std::string& bytes : {std::string(), kMark}) {
        // The size names the failing case: 0 for the empty file, 3 for the mark alone.
        SCOPED_TRACE(bytes.size());
        FreshProgram();
        Write("quirbl.dat", bytes);
        Start();
        EXPECT_EQ(jokes::JokeCount, 0);
        // An ASSERT, since the next line reads the first box.
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, "Error in Main: Input past end of file 62");
    }
}

// All the cases run in one started program, so each search follows the state the last one left.
// Find still begins at the first joke: the empty entry finds joke 1 right after a search that
// ended at 8.
TEST_F(Utf8Collection_, FindIgnoresCaseByUnicodesCapitalsInEveryScript) {
    Write("quirbl.dat", Utf8Collection({
                            "Поп и попадья пошли на базар.",           // 1
                            "ŻÓŁW idzie powoli.",                       // 2
                            "Ο σοφός γέρος γελά.",                      // 3
                            "Die Straße ist lang.",                     // 4
                            "Kůň skáče přes plot.",                     // 5
                            "他说了一个笑话。",                          // 6
                            "Café with e\xCC\x81 written twice: cafe\xCC\x81.",  // 7
                            "A smile \xF0\x9F\x98\x80 at the end",          // 8
                            "ПОПАДЬЯ again",                            // 9
                        }));
    StartQuietly();
    // Selections in characters (code points) from 0, as the display counts them.
    const struct {
        std::string entry;
        int joke;  // 0: "Search text not found."
        // Start and length. In joke 1 "попадья" follows "Поп и ", six characters, so {6, 7};
        // counted in bytes it would be {10, 14}. The emoji of joke 8 is one character, so with "
        // at" it makes 4, where UTF-16 units would make 5.
        std::pair<int, int> selection;
        const char* why;
    } cases[] = {
        {"ПОПАДЬЯ", 1, {6, 7}, "Cyrillic capitals find small letters"},
        {"żółw", 2, {0, 4}, "Polish small letters find capitals"},
        {"ΣΟΦΌΣ", 3, {2, 5}, "Greek, the capital sigma finds the final sigma"},
        {"STRAßE", 4, {4, 6}, "ß is its own capital"},
        {"STRASSE", 0, {}, "simple capitals map one character to one: ß is not SS"},
        {"KŮŇ", 5, {0, 3}, "Czech"},
        {"笑话", 6, {5, 2}, "Chinese has no case"},
        {"CAFE\xCC\x81", 7, {28, 5}, "a combining accent is found as written"},
        {"CAFÉ", 7, {0, 4}, "a precomposed é finds only a precomposed É or é"},
        {"\xF0\x9F\x98\x80 AT", 8, {8, 4}, "an emoji, two UTF-16 units but one character"},
        {"Ж", 0, {}, "no joke holds it"},
        {"", 1, {0, 0}, "the empty text, in the first joke that is not empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Boxes pile up over the loop, so each search is judged by how many it adds.
        const size_t boxes = Boxes().size();
        Find(c.entry);
        if (c.joke == 0) {
            ASSERT_EQ(Boxes().size(), boxes + 1);
            EXPECT_EQ(Boxes().back().text, "Search text not found.");
            EXPECT_FALSE(search::LastSearchFound);
            // A failed search has no selection to expect, so the checks below are for found jokes
            // only.
            continue;
        }
        EXPECT_EQ(Boxes().size(), boxes);
        EXPECT_EQ(search::LastFoundJoke, c.joke);
        EXPECT_EQ(Selection(), c.selection);
    }
    // Find Next goes on to the next joke that holds the text in any case.
    Find("попадья");
    // Joke 9 holds the word too, in capitals; the first in order wins.
    EXPECT_EQ(search::LastFoundJoke, 1);
    platform::user::Choose(Item::SearchNext);
    // Jokes 2 to 8 do not hold the word, so the next one is 9, where it stands at the very start:
    // {0, 7}.
    EXPECT_EQ(search::LastFoundJoke, 9);
    EXPECT_EQ(Shown(), "ПОПАДЬЯ again");
    EXPECT_EQ(Selection(), std::make_pair(0, 7));
}

// The entry is typed in UTF-8 and the jokes are single bytes: ß, two bytes as typed, has to meet
// the byte DF, and É has to meet é's byte E9. An entry that Windows-1252 cannot hold is simply not
// found.
TEST_F(Utf8Collection_, TheSameTextsInAWindows1252CollectionAreFoundOnlyWhereTheSetHoldsThem) {
    // "Straße" and "café" in Windows-1252; Cyrillic, Chinese and an emoji cannot be in it.
    Write("quirbl.dat", testing_support::Collection({"Die Stra\xDF" "e ist lang.", "caf\xE9 au lait"}));
    StartQuietly();
    const struct {
        std::string entry;
        int joke;
    } cases[] = {{"STRAßE", 1}, {"CAFÉ", 2}, {"Ж", 0}, {"笑", 0}, {"\xF0\x9F\x98\x80", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const size_t boxes = Boxes().size();
        Find(c.entry);
        // One box more for a search that finds nothing, none for one that does.
        EXPECT_EQ(Boxes().size(), boxes + (c.joke == 0 ? 1 : 0));
        if (c.joke != 0) {
            EXPECT_EQ(search::LastFoundJoke, c.joke);
        }
    }
}

// Capitals are Unicode's: ſ becomes S, so "ſaint" reads SAINT, and ı becomes I, so "Wıfe" reads
// WIFE. The same lawyer joke is hidden under 2048 and shown under 0.
TEST_F(Utf8Collection_, TheKeywordFilterMatchesUtf8JokesByUnicodesCapitals) {
    const struct {
        const char* what;
        std::string joke;
        // A decimal sum of bits: 131070 is 2^17 - 2, bits 1 to 16 all set, and still hides nothing
        // in a joke without a keyword.
        std::string censor;  // the stored bit values
        std::string shown;
    } cases[] = {
        {"a keyword among Cyrillic words", "Юрист, то есть lawyer, пришёл.", "2048", "CENSORED"},
        {"the long s's capital is S", "A ſaint walks in.", "65536", "CENSORED"},
        {"dotless i's capital is I", "Wıfe and husband", "256", "CENSORED"},
        {"the topic unchecked", "Юрист, то есть lawyer, пришёл.", "0", "Юрист, то есть lawyer, пришёл."},
        {"no keyword", "Ёжик в тумане.", "131070", "Ёжик в тумане."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshProgram();
        Write("quirbl.dat", Utf8Collection({c.joke}));
        // One quoted record with a space before the number, such as " 2048". It has to be in place
        // before Start.
        Write("censor.dat", "\" " + c.censor + "\"\r\n");
        Start();
        // The collection holds a single joke, so the one shown after the start is this one.
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(Utf8Collection_, CopyJokePutsTheJokesUtf8AndCrLfOnTheClipboard) {
    const std::string joke = "Жук, żółw, σοφός, 笑话, e\xCC\x81 and \xF0\x9F\x98\x80 \"quoted\"";
    // In the file a quote inside a joke is the byte 7F, because a real quote would end the field;
    // the copied text has real quotes again.
    Write("quirbl.dat", kMark + "\"Жук, żółw, σοφός, 笑话, e\xCC\x81 and \xF0\x9F\x98\x80 \x7fquoted\x7f\"\r\n");
    StartQuietly();
    platform::user::Choose(Item::EditCopy);
    EXPECT_EQ(platform::headless::ClipboardText(), joke + "\r\n");
}

// Print Joke's lines below the heading and the empty line.
std::vector<std::string> PrintedLines() {
    std::vector<std::string> lines;
    const auto& jobs = platform::headless::PrintJobs();
    // An EXPECT with a return below it, because an ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_EQ(jobs.size(), 1u);
    if (jobs.empty()) return lines;
    // A job of two lines or fewer gives an empty list.
    for (size_t k = 2; k < jobs[0].lines.size(); ++k) lines.push_back(jobs[0].lines[k].text);
    return lines;
}

TEST_F(Utf8Collection_, PrintJokeWrapsByTheCharactersAReaderSees) {
    // "ёжи́к": four characters a reader sees (the accent rides on its letter), ten bytes.
    const std::string w = "ёжи́к";
    const struct {
        const char* what;
        std::string joke;
        // The space at a break is dropped from both lines. In the first case 14 words and 13
        // spaces make 69 characters and the next space is the 70th; the one after 15 words would
        // be the 75th, past 72. A joke that is not wrapped keeps its last space.
        std::vector<std::string> lines;
    } cases[] = {
        // 17 words and 16 spaces, 84 characters: the last space within 72 characters follows the 14th word.
        {"accented Cyrillic, 84 characters",
         w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " +
             w + " " + w + " " + w + " " + w + " " + w + " " + w,
         {w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " +
              w + " " + w + " " + w,
          w + " " + w + " " + w}},
        // 16 words and a space, 80 characters (176 bytes): short enough to print as it is.
        {"80 characters print as they are",
         w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " +
             w + " " + w + " " + w + " " + w + " " + w + " ",
         {w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " + w + " " +
          w + " " + w + " " + w + " " + w + " " + w + " "}},
        // 100 Chinese characters, no space: 71, then the rest.
        {"Chinese without spaces",
         "笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑"
         "笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑",
         {"笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑"
          "笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑",
          "笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑笑"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new program for each case, since PrintedLines expects exactly one print job.
        FreshProgram();
        Write("quirbl.dat", Utf8Collection({c.joke}));
        StartQuietly();
        platform::user::Choose(Item::FilePrint);
        EXPECT_EQ(PrintedLines(), c.lines);
    }
}

}  // namespace
