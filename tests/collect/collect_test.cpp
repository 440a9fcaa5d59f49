// quirbel-collect's run as its user meets it: sources in a scratch folder, the collection
// read back with the program's own record reader, the summary read from its text.
#include "collect/collect.h"
#include "collect/joke_text.h"
#include "collect/options.h"
#include "collect/output.h"
#include "collect/unicode_letters.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "jokes/record_file.h"
#include "support/read_records.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ScratchDir;

// The tests expect status 0 for a finished run, 1 when a source or the result is unusable and 2
// for a wrong command line.
struct Result {
    int status;
    std::string out, err;
};

// The command's texts, kept.
struct TextSink final : collect::Sink {
    // Parts are appended, so a message that arrives in several pieces is searched as one text, and
    // nothing keeps the view after the call.
    std::string text;
    void Put(std::string_view part) override { text += part; }
};

// The command runs inside the test process, so relative paths, environment variables and
// collect::vectorSteps are whatever the test has just set.
Result Collect(std::vector<std::string> args) {
    TextSink out, err;
    const int status = collect::Collect(args, out, err);
    return {status, out.text, err.text};
}

// The records by the program's own reader, which passes over a UTF-8 collection's mark, as
// quirbel-collect --append reads them (the bytes are checked besides, mark and all).
std::vector<std::string> Records(const std::string& name) {
    jokes::RecordFile file;
    jokes::OpenRecords(file, name);
    std::vector<std::string> records;
    while (!jokes::AtEnd(file)) jokes::TakeRecord(file, records.emplace_back());
    return records;
}

// The summary's figures, read from its text.
struct Counts {
    long written = 0, empty = 0, repeated = 0, tooLong = 0, art = 0, overLimit = 0, undefined = 0, controls = 0;
    // All fields are compared, so a joke counted under the wrong heading fails a case even when
    // the number written is right.
    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Counts& c) {
    return os << "{written " << c.written << ", empty " << c.empty << ", repeated " << c.repeated << ", too long "
              << c.tooLong << ", art " << c.art << ", over the limit " << c.overLimit << ", undefined " << c.undefined
              << ", controls " << c.controls << "}";
}

Counts Summary(const std::string& err) {
    Counts c;
    std::smatch m;
    if (std::regex_search(err, m, std::regex(R"(: (\d+) jokes? written to )"))) c.written = std::stol(m[1]);
    if (!std::regex_search(err, m,
                           std::regex(R"(left out: (\d+) empty, (\d+) repeated, (\d+) too long, (\d+) as art, )"
                                      R"((\d+) over the limit of 32767 jokes, (\d+) with bytes that are neither )"
                                      R"(UTF-8 nor Windows-1252, (\d+) with nothing but control characters\n)")))
        ADD_FAILURE() << "no summary in: " << err;
    else {
        c.empty = std::stol(m[1]);
        c.repeated = std::stol(m[2]);
        c.tooLong = std::stol(m[3]);
        c.art = std::stol(m[4]);
        c.overLimit = std::stol(m[5]);
        c.undefined = std::stol(m[6]);
        c.controls = std::stol(m[7]);
    }
    return c;
}

// A UTF-8 collection's first bytes, and the summary's line that says it is one.
constexpr const char* kMark = "\xEF\xBB\xBF";
constexpr const char* kInUtf8 = "quirbel-collect: the collection is in UTF-8, for characters that Windows-1252 does not have\n";

// A directory iterator gives names in no fixed order, hence the sort. It also returns names that
// begin with a dot, so a temporary file left behind would show up in the comparisons.
std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// ---- How a source becomes jokes ----

struct JokeCase {
    const char* name;
    std::vector<std::string> options;
    std::string source;
    std::vector<std::string> records;  // as the collection stores them
    Counts counts;
    bool utf8 = false;                 // a UTF-8 collection, after its mark; else Windows-1252
};

// Jokes on both sides of the art rule's lines.
constexpr const char* kSixteen = "Sixteen letters! abcdefghijklmnop -- ================ --";
// The Windows-1252 form of the accented joke in kArt after its three lines are joined: each pair
// of UTF-8 bytes has become one byte.
constexpr const char* kAccented = "\xE9\xE9\xE9\xE9\xE9\xE9------ \xFC\xFC\xFC\xFC\xFC\xFC------ \xDF\xDF\xDF\xDF\xDF\xDF------";
// The joke sizes also mark the smallest one the rule looks at: 23 characters other than spaces are
// kept although none is a letter, while 24 with 11 letters is art. With 12 letters of 24 the share
// is exactly half and the joke stays. So art needs three lines, 24 such characters and less than
// half letters or digits, all at once.
constexpr const char* kArt =
    " /\\_/\\\n( o.o )\n > ^ <\n%\n"                                 // 13 characters: too small
    "--==--==--==--\n==--==--==--==\n%\n"                               // two lines only
    "abcdefghijkl\n------\n------\n%\n"                                // 12 letters of 24: half
    "abcdefghijk\n------\n-------\n%\n"                                // 11 of 24: art
    "x================================\n|\n|\n%\n"                    // 1 of 35: art
    "Sixteen letters!\nabcdefghijklmnop\n-- ================ --\n%\n"  // 30 of 51
    "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9------\n\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC------\n"
    "\xC3\x9F\xC3\x9F\xC3\x9F\xC3\x9F\xC3\x9F\xC3\x9F------\n%\n"                  // 18 accented letters of 36: half
    "-----------\n|||||\n=======\n";                                    // 23 characters: too small

// The same lines in other scripts: 12 Cyrillic letters of 24 (half: kept), 11 of 24 (art),
// a poem of 20 Chinese letters and 4 marks of punctuation, a frame of box drawing (art), and
// 6 letters with their combining accents, 12 of 24.
constexpr const char* kPoem =
    "\xE5\xBA\x8A\xE5\x89\x8D\xE6\x98\x8E\xE6\x9C\x88\xE5\x85\x89\xEF\xBC\x8C "
    "\xE7\x96\x91\xE6\x98\xAF\xE5\x9C\xB0\xE4\xB8\x8A\xE9\x9C\x9C\xE3\x80\x82 "
    "\xE4\xB8\xBE\xE5\xA4\xB4\xE6\x9C\x9B\xE6\x98\x8E\xE6\x9C\x88\xEF\xBC\x8C "
    "\xE4\xBD\x8E\xE5\xA4\xB4\xE6\x80\x9D\xE6\x95\x85\xE4\xB9\xA1\xE3\x80\x82";
constexpr const char* kArtInScripts =
    "\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\n------\n------\n%\n"
    "\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\xD0\x96\n------\n-------\n%\n"
    "\xE5\xBA\x8A\xE5\x89\x8D\xE6\x98\x8E\xE6\x9C\x88\xE5\x85\x89\xEF\xBC\x8C\n"
    "\xE7\x96\x91\xE6\x98\xAF\xE5\x9C\xB0\xE4\xB8\x8A\xE9\x9C\x9C\xE3\x80\x82\n"
    "\xE4\xB8\xBE\xE5\xA4\xB4\xE6\x9C\x9B\xE6\x98\x8E\xE6\x9C\x88\xEF\xBC\x8C\n"
    "\xE4\xBD\x8E\xE5\xA4\xB4\xE6\x80\x9D\xE6\x95\x85\xE4\xB9\xA1\xE3\x80\x82\n%\n"
    "\xE2\x94\x8C\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x90\n"
    "\xE2\x94\x82 \xE4\xB8\xAD\xE6\x96\x87 \xE2\x94\x82\n"
    "\xE2\x94\x94\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x98"
    "\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\n%\n"
    "e\xCC\x81" "e\xCC\x81" "e\xCC\x81" "e\xCC\x81" "e\xCC\x81" "e\xCC\x81\n------\n------\n";

class Jokes : public ::testing::TestWithParam<JokeCase> {};

TEST_P(Jokes, AreJoinedCleanedAndCounted) {
    ScratchDir dir;
    dir.Write("source", GetParam().source);
    std::vector<std::string> args = GetParam().options;
    args.insert(args.end(), {"-o", "out.dat", "source"});
    // Plain ASCII taken sixteen bytes at a step where the processor allows, and byte by byte.
    const bool vectorSteps = collect::vectorSteps;
    for (bool vector : {true, false}) {
        collect::vectorSteps = vector;
        const Result r = Collect(args);
        collect::vectorSteps = vectorSteps;
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(Records("out.dat"), GetParam().records) << (vector ? "vector steps" : "byte by byte");
        EXPECT_EQ(Summary(r.err), GetParam().counts) << r.err;
        // Every record is one quoted line ended by CR LF.
        std::string expected = GetParam().utf8 ? kMark : "";
        for (const std::string& record : GetParam().records) expected += "\"" + record + "\"\r\n";
        EXPECT_EQ(dir.Read("out.dat"), expected);
        EXPECT_EQ(r.err.find(kInUtf8) != std::string::npos, GetParam().utf8) << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Jokes,
    ::testing::Values(
        JokeCase{"FortuneRecords", {}, "One.\n%\nTwo\nlines.\n%\n", {"One.", "Two lines."}, {2}},
        JokeCase{"SpacesAndTabsBecomeOne", {}, "  a \t b  \n\t c  \n", {"a b c"}, {1}},
        JokeCase{"CrLfLineEnds", {}, "a\r\nb\r\n%\r\nc\r\n", {"a b", "c"}, {2}},
        JokeCase{"LastLineWithoutLineEnd", {}, "a\n%\nb", {"a", "b"}, {2}},
        // A source without any LF: its lines end with CR, % lines too.
        JokeCase{"CrLineEnds", {}, "a\rb\r%\rc\r", {"a b", "c"}, {2}},
        JokeCase{"CrLineEndsOfLines", {"--lines"}, "joke one\rjoke two\r", {"joke one", "joke two"}, {2}},
        JokeCase{"OnlyASinglePercentSeparates", {}, "a\n% \n%%\nb%\n%\nc\n", {"a % %% b%", "c"}, {2}},
        JokeCase{"PercentLinesAtBothEndsMakeNoJoke", {}, "%\na\n%\n", {"a"}, {1}},
        JokeCase{"EmptyAndBlankJokes", {}, "a\n%\n%\n  \n%\nb\n", {"a", "b"}, {2, 2}},
        JokeCase{"ExactRepeatsAfterJoining", {}, "a  b\n%\na\nb\n%\nA b\n", {"a b", "A b"}, {2, 0, 1}},
        JokeCase{"QuotesStoredAsByte127", {}, "He said \"hi\".\n", {"He said \x7Fhi\x7F."}, {1}},
        // An escape goes with the control sequence it opens (a terminal's colours), whole or
        // unfinished; one that opens none goes alone.
        JokeCase{"ControlCharactersDropped", {}, "a\bb\x1b[1mc\x7f\rd\fe\n", {"abcde"}, {1}},
        JokeCase{"ControlSequencesDropped", {},
                 "\x1b[33m    -- Debian \x1b[32;1mx\x1b[m\n%\n\x1b[;\x1b[34;1m\xe4\xb8\xad\x1b[0\n%\n\x1b(B\x1b\n",
                 {"-- Debian x", "\xe4\xb8\xad", "(B"}, {3}, true},
        JokeCase{"NothingButControlCharacters", {}, "\a\a\n%\n\x1b[31m\r\n%\n \r\n%\n\xC2\x85\n%\nok\n",
                 {"ok"}, {.written = 1, .empty = 1, .controls = 3}},
        JokeCase{"Utf8IntoWindows1252", {}, "Caf\xC3\xA9 \xE2\x82\xAC" "5 \xE2\x80\x9Cok\xE2\x80\x9D \xC2\xA0" "x\n",
                 {"Caf\xE9 \x80" "5 \x93ok\x94 \xA0" "x"}, {1}},
        JokeCase{"Utf8C1ControlsDropped", {}, "a\xC2\x85" "b\xC2\x9F\n", {"ab"}, {1}},
        // Not UTF-8: Windows-1252, the collection's own character set, byte for byte, its
        // 0x80 to 0x9F included; a joke with one of the five bytes it leaves undefined is left out.
        JokeCase{"Windows1252WhenNotUtf8", {},
                 "He said \x93hello\x94 \x96 and paid \x80" "5.\n%\ncaf\xE9 \x85\n%\nna\xEFve \"q\"\n",
                 {"He said \x93hello\x94 \x96 and paid \x80" "5.", "caf\xE9 \x85", "na\xEFve \x7Fq\x7F"}, {3}},
        JokeCase{"UndefinedWindows1252BytesLeftOut", {},
                 "\xE9t\xE9\n%\na\x81\n%\nb\x8D\n%\nc\x8F\n%\nd\x90\n%\ne\x9D\n%\n\x9F\x8A\x9E\n",
                 {"\xE9t\xE9", "\x9F\x8A\x9E"}, {.written = 2, .undefined = 5}},
        JokeCase{"Windows1252ControlsDroppedAndLengthInBytes", {"--max-length=3"},
                 "\x80\x01\x7F\x85\x99\r\n%\n\x80\x80\x80\x80\n%\n\xE9\n",
                 {"\x80\x85\x99", "\xE9"}, {.written = 2, .tooLong = 1}},
        // A joke outside Windows-1252 makes the collection UTF-8, the jokes before it too.
        JokeCase{"OutsideWindows1252MakesAUtf8Collection", {},
                 "caf\xC3\xA9 \"\xE2\x82\xAC\"\n%\n\xD0\x9F\xD1\x80\xD0\xB8\n%\nok\n%\n\xCE\xA9 \xF0\x9F\x98\x80\n%\ne\xCC\x81\n",
                 {"caf\xC3\xA9 \x7F\xE2\x82\xAC\x7F", "\xD0\x9F\xD1\x80\xD0\xB8", "ok", "\xCE\xA9 \xF0\x9F\x98\x80", "e\xCC\x81"},
                 {5}, true},
        // Repeats are known before and after the turn: a joke kept in Windows-1252 is found again in UTF-8.
        JokeCase{"RepeatsKnownAcrossTheTurnIntoUtf8", {},
                 "\xC3\xA9t\xC3\xA9 \"x\"\n%\n\xC3\xA9t\xC3\xA9\n\"x\"\n%\n\xD0\x96\n%\n\xC3\xA9t\xC3\xA9 \"x\"\n%\n\xD0\x96\n%\nplain\n",
                 {"\xC3\xA9t\xC3\xA9 \x7Fx\x7F", "\xD0\x96", "plain"}, {3, 0, 3}, true},
        // Only a joke that is kept turns the collection: not a repeat, art, or one past the limit.
        JokeCase{"ALeftOutJokeTurnsNothing", {"--max-length=3"}, "\xD0\x96\xD0\x96\xD0\x96\xD0\x96\n%\nabc\n",
                 {"abc"}, {.written = 1, .tooLong = 1}},
        JokeCase{"ByteOrderMarkIsNoText", {}, "\xEF\xBB\xBF" "first\n%\nsecond\n", {"first", "second"}, {2}},
        // Art: three lines or more, and fewer than half of the characters other than spaces
        // are letters or digits (accented letters count; exactly half is kept).
        JokeCase{"ArtLeftOut", {}, std::string(kArt),
                 {"/\\_/\\ ( o.o ) > ^ <", "--==--==--==-- ==--==--==--==", "abcdefghijkl ------ ------", kSixteen,
                  kAccented, "----------- ||||| ======="},
                 {.written = 6, .art = 2}},
        JokeCase{"ArtKept", {"--keep-art"}, std::string(kArt),
                 {"/\\_/\\ ( o.o ) > ^ <", "--==--==--==-- ==--==--==--==", "abcdefghijkl ------ ------",
                  "abcdefghijk ------ -------", "x================================ | |", kSixteen, kAccented,
                  "----------- ||||| ======="},
                 {8}},
        // Letters of every script count, and so do marks: Cyrillic, Chinese, accents apart.
        JokeCase{"ArtRuleReadsEveryScript", {}, std::string(kArtInScripts),
                 {"\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6\xD0\x96\xD0\xB6 ------ ------",
                  kPoem, "e\xCC\x81" "e\xCC\x81" "e\xCC\x81" "e\xCC\x81" "e\xCC\x81" "e\xCC\x81 ------ ------"},
                 {.written = 3, .art = 2}, true},
        JokeCase{"Lines", {"--lines"}, "a\n\nb\n  b \nc", {"a", "b", "c"}, {3, 1, 1}},
        JokeCase{"Paragraphs", {"--paragraphs"}, "\na\nb\n\n\n c\n \t\r\nd\n%\n", {"a b", "c", "d %"}, {3}},
        // Characters in every script, not bytes: Cyrillic, Chinese, an emoji, a letter and its accent.
        JokeCase{"MaxLengthInCharactersOfEveryScript", {"--max-length=5"},
                 "\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\n%\n\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\n%\n"
                 "\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD\n%\n\xF0\x9F\x98\x80\xF0\x9F\x98\x80 ab\n%\n"
                 "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\n",
                 {"\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96", "\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD",
                  "\xF0\x9F\x98\x80\xF0\x9F\x98\x80 ab"},
                 {.written = 3, .tooLong = 2}, true},
        JokeCase{"MaxLengthInCharacters", {"--max-length=5"},
                 "12345\n%\n123456\n%\n12\n45\n%\n\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n%\n  1234  \n",
                 {"12345", "12 45", "\xE9\xE9\xE9\xE9\xE9", "1234"}, {4, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the art rule counts as letters or digits: Unicode's letters, marks and decimal digits.
TEST(ArtRule, CountsLettersOfEveryScriptAndNothingElse) {
    const struct {
        char32_t c;
        bool letter;
        const char* what;
    } cases[] = {
        {U'a', true, "Latin"},          {U'\u00E9', true, "Latin with an accent"},
        {U'\u0142', true, "Polish l with a stroke"}, {U'\u0159', true, "Czech r with a caron"},
        {U'\u0416', true, "Cyrillic"},   {U'\u03A9', true, "Greek"},
        {U'\u4E2D', true, "Chinese"},    {U'\u3042', true, "Hiragana"},
        {U'\u05D0', true, "Hebrew"},     {U'\u0301', true, "a combining accent"},
        {U'\u0663', true, "an Arabic-Indic digit"}, {U'7', true, "a digit"},
        {U'\u02C6', true, "the modifier circumflex of Windows-1252"},
        {U' ', false, "a space"},       {U'-', false, "a hyphen"},
        {U'\u00B2', false, "a superscript two"}, {U'\u00D7', false, "the multiplication sign"},
        {U'\u2014', false, "an em dash"}, {U'\u3002', false, "a Chinese full stop"},
        {U'\uFF0C', false, "a full-width comma"}, {U'\u2500', false, "a box-drawing line"},
        {U'\u2588', false, "a full block"}, {U'\U0001F600', false, "an emoji"},
        {U'\u20AC', false, "the euro sign"},
    };
    for (const auto& c : cases) EXPECT_EQ(collect::IsLetterOrDigit(c.c), c.letter) << c.what;
}

TEST(Jokes, ALineOrRecordOfMegabytesIsWrittenWhole) {
    ScratchDir dir;
    // 8 MiB a line, so the joined record is 16 MiB and one space: neither a line nor a record may
    // be cut at the end of a buffer.
    const std::string big(8 << 20, 'x');
    dir.Write("source", "short\n%\n" + big + "\n" + big + "\n%\nend\n");
    const Result r = Collect({"-o", "out.dat", "source"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Records("out.dat"), (std::vector<std::string>{"short", big + " " + big, "end"}));
}

TEST(Jokes, RepeatsAreKnownPastTheRoomFirstMadeForTheTexts) {
    // Two jokes of 12 MiB are more than the room first made for 32767 usual ones.
    ScratchDir dir;
    const std::string a(12 << 20, 'a'), b(12 << 20, 'b');
    // Both repeats arrive after the store has had to grow, so they are found only if the earlier
    // texts are still reachable there. That leaves three written and two repeated.
    dir.Write("source", a + "\n%\n" + b + "\n%\n" + a + "\n%\n" + b + "\n%\nend\n");
    const Result r = Collect({"-o", "out.dat", "source"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Records("out.dat"), (std::vector<std::string>{a, b, "end"}));
    EXPECT_EQ(Summary(r.err), (Counts{3, 0, 2}));
}

// ---- Sources of every size ----

// A source of a few kilobytes is read into memory at once, and one of megabytes, or past
// 64 MiB, read through a buffer: each way finds its byte order mark, its character set
// and its repeats alike. The size comes from one long joke of x's in each source.
class SourceSizes : public ::testing::TestWithParam<size_t> {};

// Of the seven jokes in the two sources, three are repeats: the second "One" of the first source,
// and the x's and "One" of the second. Repeats are thus found within a source and across sources,
// even when one was UTF-8 and the other was not.
TEST_P(SourceSizes, AreReadAlike) {
    ScratchDir dir;
    const std::string xs(GetParam(), 'x');
    dir.Write("utf8", "\xEF\xBB\xBFOne\n%\nCaf\xC3\xA9  au\tlait\n%\n" + xs + "\n%\nOne\n");
    // The byte E9 followed by a space is not valid UTF-8, so this whole source is taken as
    // Windows-1252, and only this one may get the note checked below.
    dir.Write("ansi", "Caf\xE9 noir\n%\n" + xs + "\n%\nOne\n");
    const Result r = Collect({"-o", "out.dat", "utf8", "ansi"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The long joke is shown by name, any other long record by its size.
    std::vector<std::string> shown;
    for (const std::string& record : Records("out.dat"))
        shown.push_back(record == xs ? "the x's" : record.size() > 80 ? std::to_string(record.size()) + " bytes" : record);
    EXPECT_EQ(shown, (std::vector<std::string>{"One", "Caf\xE9 au lait", "the x's", "Caf\xE9 noir"}));
    EXPECT_EQ(Summary(r.err), (Counts{4, 0, 3}));
    EXPECT_NE(r.err.find("ansi: not UTF-8, read as Windows-1252\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("utf8: not UTF-8"), std::string::npos) << r.err;
}

// The last size is one byte past 64 MiB before the other jokes are added. The size_t braces give
// all three values the same type, which the parameter needs.
INSTANTIATE_TEST_SUITE_P(Collect, SourceSizes, ::testing::Values(size_t{1000}, size_t{3} << 20, (size_t{64} << 20) + 1),
                         [](const auto& info) { return "X" + std::to_string(info.param); });

// ---- Folders ----

TEST(Folders, TakeFortuneFilesInNameOrderAndSubfoldersOnlyWhenAsked) {
    ScratchDir dir;
    std::filesystem::create_directories("f/sub");
    // "b" is created before "a", so the expected a1, b1, b2 cannot come from creation order.
    dir.Write("f/b", "b1\n%\nb2\n");
    dir.Write("f/a", "a1\n");
    // The length is passed because the text begins with NUL bytes. Read as a source, such a file
    // would end the run with status 1, so the status 0 below shows that it was passed over.
    dir.Write("f/a.dat", std::string("\0\0\0\x02 index", 10));
    // A link's target is relative to the link's own folder, so this points to f/a.
    ASSERT_EQ(::symlink("a", "f/a.u8"), 0);
    dir.Write("f/.hidden", "hidden\n");
    dir.Write("f/sub/c", "c1\n");

    Result r = Collect({"-o", "out.dat", "f"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Records("out.dat"), (std::vector<std::string>{"a1", "b1", "b2"}));
    // The same output is written again without --append, so it holds this run's jokes only. The
    // subfolder's joke comes after those of the folder itself.
    r = Collect({"-o", "out.dat", "--recursive", "f"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Records("out.dat"), (std::vector<std::string>{"a1", "b1", "b2", "c1"}));
}

// ---- Bad input: a clear message, and the collection as it was ----

struct BadSource {
    const char* name;
    std::string source;     // a path in the scratch folder
    // The test searches for the source's name, a colon and this text together, so a right message
    // about the wrong source fails.
    const char* message;    // what the message says after the source's name
};

class BadSources : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadSources, FailWithTheSourceNamedAndLeaveTheCollectionAsItWas) {
    ScratchDir dir;
    const std::string before = "\"old joke\"\r\n";
    dir.Write("out.dat", before);
    ASSERT_EQ(::chmod("out.dat", 0640), 0);
    // A joke that turns the collection into UTF-8 first: the turn is the new file's alone.
    dir.Write("good", "new joke\n%\n\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x8F\n");
    dir.Write("binary", std::string("GIF89a\0\0\x01", 9));
    dir.Write("utf16", std::string("\xFF\xFEj\0o\0k\0e\0\n\0", 12));
    std::filesystem::create_directories("empty/sub");
    dir.Write("empty/only.dat", "x");

    for (bool append : {false, true}) {
        std::vector<std::string> args = {"-o", "out.dat", "good", GetParam().source};
        if (append) args.push_back("--append");
        const Result r = Collect(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(GetParam().source + ": " + GetParam().message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("nothing written; out.dat is left as it was"), std::string::npos) << r.err;
        EXPECT_EQ(dir.Read("out.dat"), before);
        struct stat st;
        ASSERT_EQ(::stat("out.dat", &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u);
        EXPECT_EQ(FolderNames("."), (std::vector<std::string>{"binary", "empty", "good", "out.dat", "utf16"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadSources,
    ::testing::Values(BadSource{"Missing", "missing", "cannot read: No such file or directory"},
                      BadSource{"Binary", "binary", "a binary file (it holds NUL bytes), not text"},
                      BadSource{"Utf16", "utf16", "UTF-16 text, which quirbel-collect does not read"},
                      BadSource{"FolderWithoutFortuneFiles", "empty",
                                "no fortune files in the folder (its subfolders are read with --recursive)"},
                      BadSource{"TheOutputItself", "out.dat", "is the collection being written"}),
    [](const auto& info) { return std::string(info.param.name); });

// A source past 2 GiB, where off_t and size_t of a 32-bit processor end: read to its end, as
// on a 64-bit one, to find what any source is checked for. The file is sparse, so its hole
// takes no room on the disk (and reads as NUL bytes, which make it no text).
TEST(Sources, PastTwoGibibytesAreReadToTheirEnd) {
    ScratchDir dir;
    dir.Write("big", "A joke at the start.\n%\n");
    // Growing the file this way leaves a hole from the first joke to 4096 bytes past 2 GiB. The
    // shift is done in uintmax_t because 1 << 31 does not fit in an int.
    std::filesystem::resize_file("big", (uintmax_t{1} << 31) + 4096);
    // The unnamed stream is closed at the end of this statement, so the last joke is in the file
    // before its size is checked.
    std::ofstream("big", std::ios::binary | std::ios::app) << "\n%\nA joke past the hole.\n%\n";
    ASSERT_GT(std::filesystem::file_size("big"), uintmax_t{1} << 31);
    const Result r = Collect({"-o", "out.dat", "big"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("big: a binary file (it holds NUL bytes), not text"), std::string::npos) << r.err;
    EXPECT_FALSE(dir.Exists("out.dat"));
}

// A missing source among Debian's fortune files: the message names the package that brings them.
TEST(Sources, AMissingPathOfDebiansFortunesNamesItsPackage) {
    ScratchDir dir;
    const struct {
        std::string source, message;
    } cases[] = {
        {"/usr/share/games/fortunes/no-such-fortunes",
         "cannot read: No such file or directory (Debian's packages fortunes-min and fortunes put them there: "
         "sudo apt install fortunes-min fortunes)"},
        {"/usr/share/games/fortunes/de/no-such-fortunes",
         "cannot read: No such file or directory (Debian's package fortunes-de puts them there: "
         "sudo apt install fortunes-de)"},
        {"/usr/share/games/fortunes/cz/no-such", "cannot read: No such file or directory (Debian's package fortunes-cs puts "
                                         "them there: sudo apt install fortunes-cs)"},
        {"/usr/share/games/fortunes/pl/no-such-fortunes",
         "cannot read: No such file or directory (Debian's package fortunes-pl puts them there: "
         "sudo apt install fortunes-pl)"},
        {"/usr/share/games/fortunes-of-mine", "cannot read: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const Result r = Collect({"-o", "out.dat", c.source});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.source + ": " + c.message), std::string::npos) << r.err;
    }
}

TEST(Output, NothingToWriteLeavesNoFile) {
    ScratchDir dir;
    dir.Write("source", "%\n \n%\n\x1b[0m\n");
    const Result r = Collect({"-o", "out.dat", "source"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no jokes to write"), std::string::npos) << r.err;
    EXPECT_EQ(Summary(r.err), (Counts{.empty = 1, .controls = 1}));
    EXPECT_FALSE(dir.Exists("out.dat"));
    EXPECT_EQ(FolderNames("."), std::vector<std::string>{"source"});
}

TEST(Output, ReplacesTheCollectionKeepingItsModeAndLeavesNoTemporaryFile) {
    ScratchDir dir;
    dir.Write("out.dat", "\"old\"\r\n");
    // Group has no access but others can read, a mode that a newly created file would hardly get
    // by itself, so finding it afterwards means it was carried over.
    ASSERT_EQ(::chmod("out.dat", 0604), 0);
    dir.Write("source", "new\n");
    const Result r = Collect({"-o", "out.dat", "source"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Records("out.dat"), std::vector<std::string>{"new"});
    struct stat st;
    ASSERT_EQ(::stat("out.dat", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
    EXPECT_EQ(FolderNames("."), (std::vector<std::string>{"out.dat", "source"}));
}

// --append: what the collection held stays, and repeats of it are left out, whatever the
// character sets of the collection and the sources.
struct AppendCase {
    const char* name;
    std::string held;      // the collection before
    std::string source;
    std::string expected;  // the collection after
    Counts counts;
    long heldRecords;
};

class Append : public ::testing::TestWithParam<AppendCase> {};

TEST_P(Append, KeepsWhatItHeldAndLeavesOutItsRepeats) {
    ScratchDir dir;
    dir.Write("out.dat", GetParam().held);
    dir.Write("source", GetParam().source);
    const Result r = Collect({"--append", "-o", "out.dat", "source"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.Read("out.dat"), GetParam().expected);
    EXPECT_EQ(Summary(r.err), GetParam().counts) << r.err;
    EXPECT_NE(r.err.find("written to out.dat, after the " + std::to_string(GetParam().heldRecords) + " it held"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(FolderNames("."), (std::vector<std::string>{"out.dat", "source"}));
}

// A hand-made collection: a record without quotes, and no line end after the last one.
const std::string kHandMade = "\"old \x7Fone\x7F caf\xE9\"\r\nplain, rest\r\n\"dup\"";

INSTANTIATE_TEST_SUITE_P(
    Table, Append,
    ::testing::Values(
        AppendCase{"Windows1252StaysSo", kHandMade, "dup\n%\nold \"one\" caf\xC3\xA9\n%\nplain\n%\nnew\n",
                   kHandMade + "\r\n\"new\"\r\n", {1, 0, 3}, 3},
        // The old collection turns into UTF-8 with the new jokes, and its repeats are still known.
        AppendCase{"Windows1252TurnsIntoUtf8", kHandMade,
                   "\xD0\x96\n%\nold \"one\" caf\xC3\xA9\n%\ndup\n%\nnew \xE2\x82\xAC\n",
                   std::string(kMark) + "\"old \x7Fone\x7F caf\xC3\xA9\"\r\nplain, rest\r\n\"dup\"\r\n\"\xD0\x96\"\r\n"
                                        "\"new \xE2\x82\xAC\"\r\n",
                   {2, 0, 2}, 3},
        // A UTF-8 collection takes a Windows-1252 source's jokes in UTF-8.
        AppendCase{"Utf8TakesWindows1252", std::string(kMark) + "\"\xD0\x96\"\r\n\"na\xC3\xAFve\"",
                   "na\xEFve\n%\n\x93quoted\x94\n",
                   std::string(kMark) + "\"\xD0\x96\"\r\n\"na\xC3\xAFve\"\r\n\"\xE2\x80\x9Cquoted\xE2\x80\x9D\"\r\n",
                   {1, 0, 1}, 2},
        // A UTF-8 collection of ASCII jokes alone stays UTF-8.
        AppendCase{"Utf8StaysSo", std::string(kMark) + "\"plain\"\r\n", "plain\n%\nmore\n",
                   std::string(kMark) + "\"plain\"\r\n\"more\"\r\n", {1, 0, 1}, 1},
        AppendCase{"OnlyTheMark", kMark, "joke\n", std::string(kMark) + "\"joke\"\r\n", {1}, 0},
        AppendCase{"Empty", "", "\xD0\x96\n", std::string(kMark) + "\"\xD0\x96\"\r\n", {1}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A UTF-8 collection the command wrote is read back whole by the next --append.
TEST(Output, AUtf8CollectionItWroteTakesMoreAndKnowsItsJokes) {
    ScratchDir dir;
    dir.Write("ru", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \"\xD0\xBC\xD0\xB8\xD1\x80\"\n%\ncaf\xC3\xA9\n");
    dir.Write("more", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \"\xD0\xBC\xD0\xB8\xD1\x80\"\n%\n\xCE\xA9\n");
    dir.Write("cp1252", "caf\xE9\n%\n\xC0 la carte\n");
    Result r = Collect({"-o", "out.dat", "ru"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = Collect({"-a", "-o", "out.dat", "more", "cp1252"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.Read("out.dat"), std::string(kMark) +
                                       "\"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \x7F\xD0\xBC\xD0\xB8\xD1\x80\x7F\"\r\n"
                                       "\"caf\xC3\xA9\"\r\n\"\xCE\xA9\"\r\n\"\xC3\x80 la carte\"\r\n");
    EXPECT_EQ(Summary(r.err), (Counts{2, 0, 2}));
    EXPECT_NE(r.err.find("2 jokes written to out.dat, after the 2 it held\n" + std::string(kInUtf8)), std::string::npos)
        << r.err;
}

// Several sources: a Windows-1252 one after a UTF-8 one that turned the collection, and a
// repeat across the two character sets.
TEST(Output, AWindows1252SourceAfterTheTurnIsWrittenInUtf8) {
    ScratchDir dir;
    dir.Write("utf8", "\xD0\x96\n%\ncaf\xC3\xA9\n");
    dir.Write("cp1252", "caf\xE9\n%\n\x80 5\n");
    const Result r = Collect({"-o", "out.dat", "utf8", "cp1252"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.Read("out.dat"), std::string(kMark) + "\"\xD0\x96\"\r\n\"caf\xC3\xA9\"\r\n\"\xE2\x82\xAC 5\"\r\n");
    EXPECT_EQ(Summary(r.err), (Counts{3, 0, 1}));
}

TEST(Output, StopsAtTheProgramsLimitAndStillWritesAReadableCollection) {
    ScratchDir dir;
    std::string source;
    // 32770 different jokes, three more than fit. The closing "Joke 1" arrives when the collection
    // is already full and is still counted as a repeat, not as a fourth one over the limit.
    for (int n = 1; n <= 32767 + 3; ++n) source += "Joke " + std::to_string(n) + "\n%\n";
    source += "Joke 1\n";  // a repeat still counts as one
    dir.Write("source", source);
    Result r = Collect({"-o", "out.dat", "source"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Summary(r.err), (Counts{32767, 0, 1, 0, 0, 3}));
    EXPECT_NE(r.err.find("Quirbel reads at most 32767 jokes, so 3 more were left out"), std::string::npos) << r.err;
    const std::vector<std::string> records = Records("out.dat");
    ASSERT_EQ(records.size(), 32767u);
    EXPECT_EQ(records.back(), "Joke 32767");

    // Appending to a collection near the limit fills it up.
    dir.Write("few", "Joke 32768\n%\nJoke 32769\n%\nJoke 32770\n");
    std::filesystem::copy_file("out.dat", "near.dat");
    std::string near = dir.Read("near.dat");
    // Cuts off the last two records by length alone; each takes 14 bytes, so 28 go and 32765
    // records remain. Two of the three new jokes then fit and the third is over the limit.
    near.resize(near.size() - std::string("\"Joke 32767\"\r\n\"Joke 32766\"\r\n").size());
    dir.Write("near.dat", near);
    r = Collect({"-a", "-o", "near.dat", "few"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Summary(r.err), (Counts{2, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Records("near.dat").size(), 32767u);
}

// ---- Where the collection goes by default ----

struct DefaultPlace {
    const char* name;
    // "DATA" stands for an absolute path inside the scratch folder, which is not known until the
    // test runs.
    const char* dataHome;  // nullptr: unset; a relative one is ignored, as XDG says
    const char* expected;  // under the scratch folder
};

class DefaultOutput : public ::testing::TestWithParam<DefaultPlace> {};

TEST_P(DefaultOutput, IsTheUsersOwnCollectionWithItsFoldersMade) {
    ScratchDir dir;
    dir.Write("source", "joke\n");
    // Neither folder exists yet, so the run has to create every level above the collection.
    const std::string home = dir.path() + "/home", data = dir.path() + "/data";
    const char* oldHome = std::getenv("HOME");
    const char* oldData = std::getenv("XDG_DATA_HOME");
    // The values are copied because setenv may overwrite or free the memory that getenv pointed
    // to. The pointers are used afterwards only to tell whether a variable was set at all.
    const std::string savedHome = oldHome ? oldHome : "", savedData = oldData ? oldData : "";
    ::setenv("HOME", home.c_str(), 1);
    if (!GetParam().dataHome) ::unsetenv("XDG_DATA_HOME");
    else if (std::string(GetParam().dataHome) == "DATA") ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    else ::setenv("XDG_DATA_HOME", GetParam().dataHome, 1);
    const Result r = Collect({"source"});
    // Restored before the first ASSERT, which would otherwise leave the test with HOME pointing
    // into the scratch folder for all later tests.
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
    oldData ? ::setenv("XDG_DATA_HOME", savedData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");

    ASSERT_EQ(r.status, 0) << r.err;
    const std::string expected = dir.path() + "/" + GetParam().expected;
    EXPECT_EQ(Records(expected), std::vector<std::string>{"joke"});
    EXPECT_NE(r.err.find("1 joke written to " + expected + "\n"), std::string::npos) << r.err;
    struct stat st;
    // Checks the folder that directly holds the collection: it is made for its owner alone, mode
    // 0700.
    ASSERT_EQ(::stat((expected.substr(0, expected.rfind('/'))).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// An unset, an empty and a relative XDG_DATA_HOME all lead to the same place under HOME; only an
// absolute one is used.
INSTANTIATE_TEST_SUITE_P(Table, DefaultOutput,
                         ::testing::Values(DefaultPlace{"DataHome", "DATA", "data/quirbel/quirbl.dat"},
                                           DefaultPlace{"Unset", nullptr, "home/.local/share/quirbel/quirbl.dat"},
                                           DefaultPlace{"Empty", "", "home/.local/share/quirbel/quirbl.dat"},
                                           DefaultPlace{"Relative", "data", "home/.local/share/quirbel/quirbl.dat"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DefaultOutput, WithoutAnAbsoluteHomeIsUnderThePasswordDatabasesHome) {
    const passwd* entry = ::getpwuid(::getuid());
    // Some accounts, as in containers, have no entry or no usable home, and then there is nothing
    // to compare with.
    if (!entry || entry->pw_dir[0] != '/') GTEST_SKIP() << "this user has no absolute home folder in the database";
    // Copied at once, because getpwuid returns static storage that the next lookup may overwrite.
    const std::string expected = std::string(entry->pw_dir) + "/.local/share/quirbel/quirbl.dat";
    const char* oldHome = std::getenv("HOME");
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const std::string savedHome = oldHome ? oldHome : "", savedData = oldData ? oldData : "";
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    // XDG_DATA_HOME has to be unset as well, since an absolute value there would decide the place
    // before HOME is looked at.
    const std::string unset = collect::DefaultOutput();
    ::setenv("HOME", "relative/home", 1);
    // A relative HOME is treated like a missing one; used as it stands, it would put the
    // collection wherever the command happened to be started.
    const std::string relative = collect::DefaultOutput();
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
    oldData ? ::setenv("XDG_DATA_HOME", savedData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(unset, expected);
    EXPECT_EQ(relative, expected);
}

// ---- The command line ----

struct Usage {
    const char* name;
    std::vector<std::string> args;
    // Only the middle of the error text; the test adds the command's name before it and the hint
    // about --help after it.
    const char* message;
};

class WrongUsage : public ::testing::TestWithParam<Usage> {};

// The error text is compared whole, so a second message would fail the case. The folder check
// shows that the command line is judged before any output file is made.
TEST_P(WrongUsage, EndsWithStatus2AndWritesNothing) {
    ScratchDir dir;
    dir.Write("source", "joke\n");
    std::vector<std::string> args = GetParam().args;
    const Result r = Collect(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string("quirbel-collect: ") + GetParam().message +
                         "\nTry 'quirbel-collect --help' for more information.\n");
    EXPECT_EQ(FolderNames("."), std::vector<std::string>{"source"});
}

// A group is read letter by letter, so -ax complains about x and not about a, and the o that ends
// -ao looks for its value in the next argument. After --max-length, -5 is taken as the value and
// refused as a number, not as an unknown option. An unknown long option is named without its
// =value. A missing value and an empty one get different messages.
INSTANTIATE_TEST_SUITE_P(
    Table, WrongUsage,
    ::testing::Values(Usage{"NoSource", {"-o", "out.dat"}, "no source given"},
                      Usage{"UnknownOption", {"--bogus", "source"}, "unknown option '--bogus'"},
                      Usage{"UnknownFlag", {"-ax", "source"}, "unknown option '-x'"},
                      Usage{"OutputWithoutFile", {"source", "-o"}, "option '-o' needs a value"},
                      Usage{"BothLayouts", {"--lines", "--paragraphs", "source"},
                            "--lines and --paragraphs cannot be given together"},
                      Usage{"LengthZero", {"--max-length=0", "source"},
                            "--max-length needs a whole number of characters above 0, not '0'"},
                      Usage{"LengthNotANumber", {"--max-length", "-5", "source"},
                            "--max-length needs a whole number of characters above 0, not '-5'"},
                      Usage{"FlagWithValue", {"--append=yes", "source"}, "option '--append' takes no value"},
                      Usage{"KeepArtWithValue", {"--keep-art=no", "source"}, "option '--keep-art' takes no value"},
                      Usage{"UnknownWithValue", {"--bogus=1", "source"}, "unknown option '--bogus'"},
                      Usage{"UnknownFlagFirstInAGroup", {"--lines", "-xa", "source"}, "unknown option '-x'"},
                      Usage{"LongOutputWithoutFile", {"source", "--output"}, "option '--output' needs a value"},
                      Usage{"GroupedOutputWithoutFile", {"source", "-ao"}, "option '-o' needs a value"},
                      Usage{"EmptyOutput", {"--output=", "source"}, "option '--output' needs a file name"},
                      Usage{"EmptyOutputSeparate", {"-o", "", "source"}, "option '-o' needs a file name"},
                      Usage{"AppendToStandardOutput", {"-a", "-o", "-", "source"},
                            "--append needs a collection file, not standard output"},
                      Usage{"LengthNotANumberJoined", {"--max-length=5x", "source"},
                            "--max-length needs a whole number of characters above 0, not '5x'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The forms getopt_long reads, each meaning what its plain form means.
struct Form {
    const char* name;
    std::vector<std::string> args;
    // The options are compared directly, without running the command, so no source needs to exist.
    collect::Options expected;
};

// The defaults are those of a command line with sources only. An empty output means that none was
// given, and a maxLength of 0 means no limit was given, which is unambiguous because
// --max-length=0 is refused.
collect::Options Expect(std::vector<std::string> sources, std::string output = "", bool append = false,
                        bool recursive = false, collect::Layout layout = collect::Layout::Fortune,
                        size_t maxLength = 0, bool keepArt = false) {
    collect::Options o;
    o.sources = std::move(sources);
    o.output = std::move(output);
    o.append = append;
    o.recursive = recursive;
    o.layout = layout;
    o.maxLength = maxLength;
    o.keepArt = keepArt;
    return o;
}

class Forms : public ::testing::TestWithParam<Form> {};

// Fields are compared one by one so that a failure names the one that differs. A new field in
// Options is not checked until it gets a line here and in Expect.
TEST_P(Forms, MeanWhatTheirPlainFormsMean) {
    collect::Options options;
    std::string error;
    ASSERT_TRUE(collect::ParseOptions(GetParam().args, options, error)) << error;
    const collect::Options& e = GetParam().expected;
    EXPECT_EQ(options.sources, e.sources);
    EXPECT_EQ(options.output, e.output);
    EXPECT_EQ(options.append, e.append);
    EXPECT_EQ(options.recursive, e.recursive);
    EXPECT_EQ(options.layout, e.layout);
    EXPECT_EQ(options.maxLength, e.maxLength);
    EXPECT_EQ(options.keepArt, e.keepArt);
    EXPECT_FALSE(options.help || options.version);
}

using collect::Layout;
// In -raof.dat the letters r and a are flags, and everything after o is its value, f.dat. A value
// may begin with a dash, so -o takes -f.dat, which the later --output then replaces. Long names
// may be shortened while only one option fits, as in --app. A lone - is a source, and after the
// first -- all arguments are, even a second --.
INSTANTIATE_TEST_SUITE_P(
    Table, Forms,
    ::testing::Values(
        Form{"Separate", {"-o", "f.dat", "-a", "-r", "s"}, Expect({"s"}, "f.dat", true, true)},
        Form{"GroupedWithValueAfter", {"-ao", "f.dat", "s"}, Expect({"s"}, "f.dat", true)},
        Form{"GroupedWithValueJoined", {"-raof.dat", "s"}, Expect({"s"}, "f.dat", true, true)},
        Form{"LongWithEquals", {"--output=f.dat", "--max-length=80", "s"}, Expect({"s"}, "f.dat", false, false,
                                                                                   Layout::Fortune, 80)},
        Form{"LongWithSeparateValue", {"--output", "f.dat", "--max-length", "80", "s"},
             Expect({"s"}, "f.dat", false, false, Layout::Fortune, 80)},
        Form{"ValueMayBeginWithADash", {"-o", "-f.dat", "--output=-g.dat", "s"}, Expect({"s"}, "-g.dat")},
        Form{"UnambiguousBeginning", {"--app", "--rec", "--para", "--keep", "s"},
             Expect({"s"}, "", true, true, Layout::Paragraphs, 0, true)},
        Form{"SourcesAnywhereInOrder", {"a", "--lines", "b", "-", "--keep-art", "c"},
             Expect({"a", "b", "-", "c"}, "", false, false, Layout::Lines, 0, true)},
        Form{"DoubleDashEndsTheOptions", {"-a", "--", "-r", "--lines", "--"},
             Expect({"-r", "--lines", "--"}, "", true)},
        Form{"LastValueCounts", {"-o", "a.dat", "--output=b.dat", "--lines", "--lines", "s"},
             Expect({"s"}, "b.dat", false, false, Layout::Lines)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, GroupedOptionsAppendToTheFileGiven) {
    ScratchDir dir;
    dir.Write("out.dat", "\"old\"\r\n");
    dir.Write("source", "new\n");
    const Result r = Collect({"-ao", "out.dat", "source"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Records("out.dat"), (std::vector<std::string>{"old", "new"}));
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    Result r = Collect({"--help"});
    EXPECT_EQ(r.status, 0);
    // rfind at position 0 asks for the text at the very start, so nothing may be printed before
    // the usage line.
    EXPECT_EQ(r.out.rfind("Usage: quirbel-collect [OPTION]... SOURCE...\n", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
    r = Collect({"--version"});
    EXPECT_EQ(r.status, 0);
    // The whole output must match, but the numbers are left open, so a new version does not break
    // the test.
    EXPECT_TRUE(std::regex_match(r.out, std::regex("quirbel-collect \\(Quirbel\\) [0-9]+\\.[0-9]+\n"))) << r.out;
}

TEST(CommandLine, SourcesAfterDoubleDashMayBeginWithADash) {
    ScratchDir dir;
    // The file is really named "-a". Without the double dash the argument would mean --append, and
    // the command would have no source.
    dir.Write("-a", "dash\n");
    const Result r = Collect({"-o", "out.dat", "--", "-a"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Records("out.dat"), std::vector<std::string>{"dash"});
}

}  // namespace
