// File > Print Joke through the recording printer: the document's shape, the program's
// word wrap, and what a failing printer leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/output.h"
#include "platform/headless/headless.h"
#include "support/reset_program.h"

namespace {

using platform::Control;
using platform::Item;
namespace headless = platform::headless;

std::vector<std::string> Texts(const headless::PrintJob& job) {
    std::vector<std::string> texts;
    for (const headless::PrintedLine& line : job.lines) texts.push_back(line.text);
    return texts;
}

// Prints the text as the command does and gives the lines below the heading and the
// empty line, with the number of times the wrap let the window handle its events.
struct Printout {
    std::vector<std::string> lines;
    int yields = 0;
};

Printout Print(const std::string& text) {
    testing_support::ResetProgram();
    static int yields;
    yields = 0;
    headless::WhileYielding([] { ++yields; });
    platform::SetText(Control::JokeText, text);
    output::FilePrint_Click();
    EXPECT_EQ(headless::PrintJobs().size(), 1u);
    if (headless::PrintJobs().empty()) return {};
    std::vector<std::string> lines = Texts(headless::PrintJobs()[0]);
    EXPECT_GE(lines.size(), 2u);
    if (lines.size() < 2) return {};
    return {std::vector<std::string>(lines.begin() + 2, lines.end()), yields};
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(PrintDocument, HeadingInBoldAnEmptyLineThenTheText) {
    testing_support::ResetProgram();
    platform::SetText(Control::JokeText, "CENSORED");
    output::FilePrint_Click();
    ASSERT_EQ(headless::PrintJobs().size(), 1u);
    const headless::PrintJob& job = headless::PrintJobs()[0];
    EXPECT_EQ(job.left, -0.5);
    EXPECT_EQ(job.top, -0.75);
    EXPECT_EQ(job.width, 8);
    EXPECT_EQ(job.height, 10.5);
    ASSERT_EQ(Texts(job), (std::vector<std::string>{"Quirbel Text Printout", "", "CENSORED"}));
    EXPECT_TRUE(job.lines[0].bold);
    EXPECT_EQ(job.lines[0].x, 0);
    EXPECT_EQ(job.lines[0].y, 0);
    EXPECT_FALSE(job.lines[1].bold);
    EXPECT_FALSE(job.lines[2].bold);
    EXPECT_GT(job.lines[2].y, job.lines[1].y);
    EXPECT_TRUE(job.ended);
    EXPECT_FALSE(job.aborted);
    EXPECT_TRUE(platform::Enabled(Item::FilePrint));
    EXPECT_TRUE(headless::Boxes().empty());
}

struct WrapCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    int yields;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, PrintsTheLinesOfTheRule) {
    const WrapCase& c = GetParam();
    Printout out = Print(c.text);
    EXPECT_EQ(out.lines, c.lines);
    EXPECT_EQ(out.yields, c.yields);
}

const std::string k80 = Repeat("Knock knock. ", 7).substr(0, 80);
const std::string k71 = std::string(71, 'a');

INSTANTIATE_TEST_SUITE_P(
    Table, Wrap,
    ::testing::Values(
        WrapCase{"Exactly80Unchanged", k80, {k80}, 0},
        WrapCase{"Empty", "", {""}, 0},
        WrapCase{"Censored", "CENSORED", {"CENSORED"}, 0},
        WrapCase{"ShortLineKeepsLeadingSpaces", "   Doctor, doctor!  ", {"   Doctor, doctor!  "}, 0},
        WrapCase{"CrLfEndsALine", "A\r\nB", {"A", "B"}, 0},
        WrapCase{"LfAloneJoins", "A\nB", {"AB"}, 0},
        WrapCase{"TrailingCrLfGivesAnEmptyLastLine", "A\r\n", {"A", ""}, 0},
        WrapCase{"LfBeforeCr", "A\n\rB", {"A", "B"}, 0},
        // 81 characters: the cut falls on the space after 71 letters, the one examined first.
        WrapCase{"Word71AtTheStart", k71 + " " + std::string(9, 'b'), {k71, std::string(9, 'b')}, 2},
        // The piece's last space is its 70th character: 3 characters examined.
        WrapCase{"CutAtTheLastSpace", Repeat("abcdefghi ", 7) + "abcde abcd ef",
                 {Repeat("abcdefghi ", 7).substr(0, 69), "abcde abcd ef"}, 4},
        // Leading spaces go from every piece; trailing ones stay.
        WrapCase{"WrappedPiecesLoseLeadingSpaces", "  " + Repeat("abcdefghi ", 8),
                 {Repeat("abcdefghi ", 7).substr(0, 69), "abcdefghi "}, 2},
        WrapCase{"LongLineBetweenShortOnes", "Hi\r\n" + k71 + " " + std::string(9, 'b') + "\r\nBye",
                 {"Hi", k71, std::string(9, 'b'), "Bye"}, 2},
        // Words too long to wrap are broken hard, into lines of at most 71 characters like
        // every other, and the printing ends.
        WrapCase{"NoSpaceAtAll", std::string(200, 'x'),
                 {std::string(71, 'x'), std::string(71, 'x'), std::string(58, 'x')}, 2 * 73},
        WrapCase{"OnlyTheLeadingSpaceOfAPiece", "a " + std::string(150, 'y'),
                 {"a", std::string(71, 'y'), std::string(71, 'y'), std::string(8, 'y')}, 71 + 1 + 72 + 1 + 72 + 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Wrap, OrdinaryWordsBreakOnlyAtSpacesWithinTheLimit) {
    // Words of 1 to 12 letters with single spaces, over several long lines.
    const char* words[] = {"a", "to", "the", "nurse", "patient", "engineers", "accountant", "photographer"};
    std::string text;
    for (int line = 0; line < 3; ++line) {
        std::string joke;
        for (int i = 0; i < 60 + 17 * line; ++i) joke += std::string(i ? " " : "") + words[(i * 5 + line) % 8];
        text += (line ? "\r\n" : "") + joke;
    }
    Printout out = Print(text);
    std::string joined;
    for (const std::string& printed : out.lines) {
        EXPECT_LE(printed.size(), 71u) << printed;
        EXPECT_FALSE(printed.empty() || printed.front() == ' ') << printed;
        joined += printed + " ";
    }
    // Putting back one space at each break gives the text: only spaces were lost.
    std::string expected = text;
    for (size_t at; (at = expected.find("\r\n")) != std::string::npos;) expected.replace(at, 2, " ");
    EXPECT_EQ(joined, expected + " ");
    EXPECT_GT(out.lines.size(), 3u);
}

TEST(PrintFailure, TheWrapGoesOnPastAFailingPiece) {
    testing_support::ResetProgram();
    static int yields;
    yields = 0;
    headless::WhileYielding([] { ++yields; });
    headless::SetPrinterFailAfter(0);
    EXPECT_NO_THROW(output::PrintLongLine(std::string(200, 'x')));
    EXPECT_EQ(yields, 2 * 73);  // every step after the failed pieces still ran
}

TEST(PrintWhileWrapping, PrintJokeIsUnavailableUntilTheEnd) {
    testing_support::ResetProgram();
    static std::vector<bool> enabled;
    enabled.clear();
    headless::WhileYielding([] { enabled.push_back(platform::Enabled(Item::FilePrint)); });
    platform::SetText(Control::JokeText, std::string(100, 'z'));
    output::FilePrint_Click();
    ASSERT_FALSE(enabled.empty());
    EXPECT_EQ(enabled, std::vector<bool>(enabled.size(), false));
    EXPECT_TRUE(platform::Enabled(Item::FilePrint));
}

}  // namespace
