// Splitting a source into jokes, as the layouts define them, wherever the reads cut the text:
// at a line's end, inside a line, inside a % line or between a CR and its LF, or inside a
// two-byte UTF-8 character; with plain ASCII taken sixteen bytes at a step and byte by byte.
#include "collect/split.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using collect::Encoding;
using collect::JokeText;
using collect::Layout;

struct Joke {
    std::string text;
    size_t lines;
    bool tooLong, undefined, ascii;
    bool operator==(const Joke&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Joke& j) {
    return os << "{\"" << j.text << "\", lines " << j.lines << (j.tooLong ? ", too long" : "")
              << (j.undefined ? ", undefined" : "") << (j.ascii ? "" : ", not ASCII") << "}";
}

std::vector<Joke> Split(int fd, Layout layout, Encoding encoding, size_t maxLength, char lineEnd = '\n') {
    std::vector<Joke> jokes;
    // A joke too long is left out whatever its text: what was kept of it is no result.
    collect::SplitJokes(fd, layout, encoding, maxLength, lineEnd, [&jokes](JokeText& j) {
        jokes.push_back({j.tooLong ? "" : j.text, j.lines, j.tooLong, j.undefined, j.ascii});
    });
    ::close(fd);
    return jokes;
}

// The text as a file: read in pieces as large as the splitter's buffer.
std::vector<Joke> FromFile(const std::string& text, Layout layout = Layout::Fortune,
                           Encoding encoding = Encoding::Utf8, size_t maxLength = 0, char lineEnd = '\n') {
    const int fd = ::memfd_create("source", 0);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::lseek(fd, 0, SEEK_SET);
    return Split(fd, layout, encoding, maxLength, lineEnd);
}

// The text cut where `cuts` say: each read gives one packet, so each piece reaches the
// splitter alone.
std::vector<Joke> InPieces(const std::string& text, const std::vector<size_t>& cuts, Layout layout,
                           Encoding encoding, size_t maxLength) {
    int fds[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds), 0);
    size_t from = 0;
    for (size_t cut : cuts) {
        if (cut > from) {
            EXPECT_EQ(::write(fds[1], text.data() + from, cut - from), static_cast<ssize_t>(cut - from));
        }
        from = std::max(from, cut);
    }
    if (from < text.size()) ::write(fds[1], text.data() + from, text.size() - from);
    ::close(fds[1]);
    return Split(fds[0], layout, encoding, maxLength);
}

// Each test runs once with each way of taking plain ASCII.
class Splitting : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { collect::vectorSteps = GetParam(); }
    void TearDown() override { collect::vectorSteps = kVectorSteps; }
    static inline const bool kVectorSteps = collect::vectorSteps;
};

struct Case {
    const char* name;
    std::string source;
    std::vector<Joke> jokes;
};

TEST_P(Splitting, JokesBetweenPercentLines) {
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
    for (const Case& c : cases) EXPECT_EQ(FromFile(c.source), c.jokes) << c.name;
}

// Lines that end with CR alone, as old Mac files have them: % lines separate, blank lines
// end paragraphs.
TEST_P(Splitting, LinesEndingWithCarriageReturns) {
    EXPECT_EQ(FromFile("one\r two\r%\rthree\r%\r", Layout::Fortune, Encoding::Utf8, 0, '\r'),
              (std::vector<Joke>{{"one two", 2, false, false, true}, {"three", 1, false, false, true}}));
    EXPECT_EQ(FromFile("a\rb\r\rc", Layout::Lines, Encoding::Utf8, 0, '\r'),
              (std::vector<Joke>{{"a", 1, false, false, true}, {"b", 1, false, false, true},
                                 {"", 1, false, false, true}, {"c", 1, false, false, true}}));
    EXPECT_EQ(FromFile("a\rb\r \rc\r", Layout::Paragraphs, Encoding::Utf8, 0, '\r'),
              (std::vector<Joke>{{"a b", 2, false, false, true}, {"c", 1, false, false, true}}));
}

// A mark placed across the end of the splitter's 64 KiB buffer, at every byte of it: the
// jokes are those of the same text read at once.
TEST_P(Splitting, MarksAcrossTheBufferEnd) {
    constexpr size_t kBuffer = 64 * 1024;
    struct Mark {
        const char* name;
        std::string bytes;  // after a first joke's line of x's, before "b\n"
        std::vector<std::string> after;  // the first joke's text after its x's, then the next joke's
    };
    const Mark marks[] = {
        {"a % line", "\n%\n", {"", "b"}},
        {"a % line with CR LF", "\r\n%\r\n", {"", "b"}},
        {"a line that only begins with %", "\n%%\n", {" %% b"}},
        {"a C1 control in UTF-8", "\xC2\x85q\n", {"q b"}},
        {"a no-break space in UTF-8", "\xC2\xA0q\n", {"\xC2\xA0q b"}},
        {"a run of blanks and a line end", " \t \n \t", {" b"}},
    };
    for (const Mark& mark : marks) {
        for (size_t at = kBuffer - mark.bytes.size(); at <= kBuffer; ++at) {
            const std::string xs(at, 'x');
            std::vector<Joke> jokes = FromFile(xs + mark.bytes + "b\n");
            std::vector<std::string> texts;
            for (const Joke& j : jokes) texts.push_back(j.text);
            std::vector<std::string> expected = {xs + mark.after[0]};
            expected.insert(expected.end(), mark.after.begin() + 1, mark.after.end());
            EXPECT_EQ(texts, expected) << mark.name << " at " << at;
        }
    }
}

// Texts of random pieces, in every layout, each encoding, with and without a length limit:
// cut anywhere, they give the jokes they give read at once, and the same both ways of taking
// plain ASCII.
TEST_P(Splitting, WhereverTheReadsCut) {
    const std::vector<std::string> pieces = {"%",  "\n", "\r", " ",        "\t",       "a",    "word",
                                             "\"", "%\n", "\n%\n", "\n%\r\n", "\xC3\xA9", "\xC2\x85", "\xC2\xA0",
                                             "\x01", "\x81", "  \n  "};
    std::mt19937 random(12345);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int count = static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
        std::vector<size_t> cuts;
        for (size_t at = 0; at < text.size(); at += 1 + random() % 5) cuts.push_back(at);
        for (Layout layout : {Layout::Fortune, Layout::Lines, Layout::Paragraphs})
            for (Encoding encoding : {Encoding::Utf8, Encoding::Windows1252})
                for (size_t maxLength : {size_t{0}, size_t{7}}) {
                    const std::vector<Joke> whole = FromFile(text, layout, encoding, maxLength);
                    ASSERT_EQ(InPieces(text, cuts, layout, encoding, maxLength), whole)
                        << "text: " << testing::PrintToString(text) << " layout " << static_cast<int>(layout)
                        << " encoding " << static_cast<int>(encoding) << " max " << maxLength;
                    collect::vectorSteps = !GetParam();
                    ASSERT_EQ(FromFile(text, layout, encoding, maxLength), whole)
                        << "the other way: " << testing::PrintToString(text) << " layout "
                        << static_cast<int>(layout) << " encoding " << static_cast<int>(encoding) << " max " << maxLength;
                    collect::vectorSteps = GetParam();
                }
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, Splitting, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "VectorSteps" : "ByteByByte"; });

}  // namespace
