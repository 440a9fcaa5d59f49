// Splitting a source into jokes, read whole in memory and read through the file's buffer:
// the two ways give the same jokes, as the layouts define them.
#include "collect/split.h"

#include <sys/mman.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using collect::Encoding;
using collect::JokeText;
using collect::Layout;

// Both overloads of SplitJokes, one given a string and one a file descriptor, run over the same
// source, and what each hands to its callback is collected and compared. InMemory and ThroughFile
// turn every JokeText into a Joke, whose defaulted equality covers the text, the line count and
// the three flags, so a difference in any one fails the test. Hand-written cases hold both ways to
// known results. The random and the long texts have no written answer and check only that the two
// ways agree.
struct Joke {
    std::string text;
    size_t lines;
    bool tooLong, undefined, ascii;
    bool operator==(const Joke&) const = default;
};

// GoogleTest prints jokes with this when a comparison fails. A flag appears only when it departs
// from the usual, so plain ASCII goes unmentioned and "not ASCII" is written out.
std::ostream& operator<<(std::ostream& os, const Joke& j) {
    return os << "{\"" << j.text << "\", lines " << j.lines << (j.tooLong ? ", too long" : "")
              << (j.undefined ? ", undefined" : "") << (j.ascii ? "" : ", not ASCII") << "}";
}

std::vector<Joke> InMemory(const std::string& text, Layout layout, Encoding encoding, size_t maxLength) {
    std::vector<Joke> jokes;
    collect::SplitJokes(text, layout, encoding, maxLength, [&jokes](JokeText& j) {
        // The text is kept even when the joke is too long, so both ways must also agree on what
        // they leave in it.
        jokes.push_back({j.text, j.lines, j.tooLong, j.undefined, j.ascii});
    });
    return jokes;
}

std::vector<Joke> ThroughFile(const std::string& text, Layout layout, Encoding encoding, size_t maxLength) {
    const int fd = ::memfd_create("source", 0);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has one
    // to return.
    EXPECT_GE(fd, 0);
    // Writing leaves the file offset at the end, so the seek below must come before the splitting:
    // a read from there would find no text.
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::lseek(fd, 0, SEEK_SET);
    std::vector<Joke> jokes;
    collect::SplitJokes(fd, layout, encoding, maxLength, [&jokes](JokeText& j) {
        jokes.push_back({j.text, j.lines, j.tooLong, j.undefined, j.ascii});
    });
    ::close(fd);
    return jokes;
}

struct Case {
    const char* name;
    std::string source;
    std::vector<Joke> jokes;
};

// Fortune files, each read both ways.
TEST(SplitFortunes, JokesBetweenPercentLines) {
    // Expected values are text, lines, tooLong, undefined, ascii. The first case counts four
    // lines, since the blank one between "b c" and "d" counts though it adds nothing to the text.
    // Two % lines in a row give an empty joke of 0 lines, while a % at the very start or end gives
    // none.
    const Case cases[] = {
        {"lines joined, blanks made one space",
         "a\n  b\t\tc \n\nd\n%\ne\n",
         {{"a b c d", 4, false, false, true}, {"e", 1, false, false, true}}},
        {"% and %CR lines, a last % without its LF",
         "%\nx\n%\r\ny\n%",
         {{"x", 1, false, false, true}, {"y", 1, false, false, true}}},
        {"two % lines in a row hold an empty joke", "a\n%\n%\nb\n",
         {{"a", 1, false, false, true}, {"", 0, false, false, true}, {"b", 1, false, false, true}}},
        {"lines that only begin with %", "%% x\n% \n%\r\r\nq\n%\n", {{"%% x % % q", 4, false, false, true}}},
        {"CR LF line ends", "one\r\n two\r\n%\r\nthree\r\n",
         {{"one two", 2, false, false, true}, {"three", 1, false, false, true}}},
        {"a last line without its LF", "a\n%\nb", {{"a", 1, false, false, true}, {"b", 1, false, false, true}}},
        {"UTF-8 text", "caf\xC3\xA9\n  ol\xC3\xA9\n%\n", {{"caf\xC3\xA9 ol\xC3\xA9", 2, false, false, false}}},
        {"control characters dropped", "a\x01" "b\x7F\n%\n", {{"ab", 1, false, false, true}}},
        {"blank lines alone: an empty joke", "%\n \t\n\n%\n", {{"", 2, false, false, true}}},
        {"text before the first % line", "first\n%\n", {{"first", 1, false, false, true}}},
        {"% inside a line", "50% off\n%\n", {{"50% off", 1, false, false, true}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InMemory(c.source, Layout::Fortune, Encoding::Utf8, 0), c.jokes) << c.name;
        EXPECT_EQ(ThroughFile(c.source, Layout::Fortune, Encoding::Utf8, 0), c.jokes) << c.name;
    }
}

// Texts of random pieces, in every layout and with and without a length limit: read whole,
// they give what the buffered reading gives.
TEST(SplitFortunes, WholeAndBufferedAgree) {
    const std::vector<std::string> pieces = {"%",  "\n", "\r", " ",        "\t",       "a",    "word",
                                             "\"", "%\n", "\n%\n", "\n%\r\n", "\xC3\xA9", "\xC2\x85", "\xC2\xA0",
                                             "\x01", "\x81", "  \n  "};
    // A fixed seed, with % in place of a library distribution, gives the same texts on every run
    // and with every standard library.
    std::mt19937 random(12345);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // From 0 to 59 pieces of at most 5 bytes each, so a text has at most 295 bytes and may be
        // empty.
        const int count = static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
        for (Layout layout : {Layout::Fortune, Layout::Lines, Layout::Paragraphs})
            for (Encoding encoding : {Encoding::Utf8, Encoding::Windows1252})
                for (size_t maxLength : {size_t{0}, size_t{7}})
                    ASSERT_EQ(InMemory(text, layout, encoding, maxLength), ThroughFile(text, layout, encoding, maxLength))
                        << "text: " << testing::PrintToString(text) << " layout " << static_cast<int>(layout)
                        << " encoding " << static_cast<int>(encoding) << " max " << maxLength;
    }
}

// A source longer than the buffer, so that lines and jokes cross its end.
TEST(SplitFortunes, LongSourceAgrees) {
    std::mt19937 random(7);
    const std::vector<std::string> words = {"the", "cat", "  ", "\t", "\n", "\n%\n", "\xC3\xA9", "\r\n", "%"};
    // Words average 2 bytes and one in nine is a whole % line, so about 150000 words hold some
    // 16000 separators.
    std::string text;
    while (text.size() < 300000) text += words[random() % words.size()];
    const std::vector<Joke> whole = InMemory(text, Layout::Fortune, Encoding::Utf8, 0);
    // Guards against an empty agreement: two ways that both found nothing would compare equal.
    EXPECT_GT(whole.size(), 1000u);
    EXPECT_EQ(whole, ThroughFile(text, Layout::Fortune, Encoding::Utf8, 0));
}

}  // namespace
