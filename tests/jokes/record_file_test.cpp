// How the record reader splits a file into records, for well-formed and damaged files.
#include "jokes/record_file.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "support/read_records.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ScratchDir;

// Reads the same bytes by taking records, by taking them as views and by passing over them one at
// a time, and expects the three to agree. Each way opens the file anew and goes on until the end,
// so no reader state is shared between them. Tests outside the table cover a very long line and
// the failures, which a list of expected records cannot express.
std::vector<std::string> ReadAll(const std::string& name) { return testing_support::ReadRecords(name); }

// The same records, each as a view where it lies (copied only where it must be).
std::vector<std::string> ReadAllAsViews(const std::string& name) {
    jokes::RecordFile file;
    jokes::OpenRecords(file, name);
    std::vector<std::string> records;
    // One spill string serves all the records, so a view may not outlast the next take; each is
    // copied into the vector before that.
    std::string spill;
    while (!jokes::AtEnd(file)) records.emplace_back(jokes::TakeRecordView(file, spill));
    return records;
}

int CountBySkipping(const std::string& name) {
    jokes::RecordFile file;
    jokes::OpenRecords(file, name);
    int n = 0;
    // AtEnd must already be true when only blank lines are left, or n would come out one too high:
    // two records followed by a blank line must give 2.
    for (; !jokes::AtEnd(file); ++n) jokes::PassRecords(file, 1);
    return n;
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters and digits.
struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> records;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, TakingAndSkippingAgree) {
    ScratchDir dir;
    dir.Write("f.dat", GetParam().bytes);
    EXPECT_EQ(ReadAll("f.dat"), GetParam().records);
    EXPECT_EQ(ReadAllAsViews("f.dat"), GetParam().records);
    EXPECT_EQ(CountBySkipping("f.dat"), static_cast<int>(GetParam().records.size()));
}

// NulKept gives its length, 7, because a string built from the bare literal would stop at the NUL.
// Damage stays within its own line: a missing closing quote ends the field at the line end, and
// the record "b" after it is still read whole.
INSTANTIATE_TEST_SUITE_P(
    Table, Split,
    ::testing::Values(
        SplitCase{"Empty", "", {}},
        SplitCase{"Two", "\"one\"\r\n\"two\"\r\n", {"one", "two"}},
        SplitCase{"CommasAndBlanksInside", "\" a, b ,c \"\r\n", {" a, b ,c "}},
        SplitCase{"EmptyJoke", "\"\"\r\n\"x\"\r\n", {"", "x"}},
        SplitCase{"BlanksBeforeQuote", "  \t\"x\"\r\n", {"x"}},
        SplitCase{"StoredQuoteKept", "\"say \x7fhi\x7f\"\r\n", {"say \x7fhi\x7f"}},
        SplitCase{"HighBytesKept", "\"caf\xe9 \x80\"\r\n", {"caf\xe9 \x80"}},
        SplitCase{"NulKept", std::string("\"a\0b\"\r\n", 7), {std::string("a\0b", 3)}},
        SplitCase{"BlankLinesAreNoRecords", "\r\n\"a\"\r\n   \r\n\r\n\"b\"\r\n\r\n", {"a", "b"}},
        SplitCase{"LfAlone", "\"a\"\n\"b\"\n", {"a", "b"}},
        SplitCase{"NoLastLineEnd", "\"a\"\r\n\"b\"", {"a", "b"}},
        SplitCase{"MissingClosingQuote", "\"open ended\r\n\"b\"\r\n", {"open ended", "b"}},
        SplitCase{"TextAfterClosingQuote", "\"a\" trailing, stuff\r\n\"b\"\r\n", {"a", "b"}},
        SplitCase{"UnquotedStopsAtComma", "plain text, more\r\n\"b\"\r\n", {"plain text", "b"}},
        SplitCase{"StrayCrDropped", "\"a\rb\"\r\n", {"ab"}},
        SplitCase{"CrCrLf", "\"a\"\r\r\n\"b\"\r\n", {"a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordFile, ALongLineReadsWholeAcrossBuffers) {
    ScratchDir dir;
    // That is 3145745 letters, far more than one buffer holds, and the odd 17 keeps the end of the
    // joke off a round size.
    std::string longJoke(3 * 1024 * 1024 + 17, 'x');
    dir.Write("f.dat", "\"" + longJoke + "\"\r\n\"after\"\r\n");
    for (const auto& records : {ReadAll("f.dat"), ReadAllAsViews("f.dat")}) {
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0], longJoke);
        EXPECT_EQ(records[1], "after");
    }
}

TEST(RecordFile, TakingPastTheEndAndMissingFilesFail) {
    ScratchDir dir;
    dir.Write("f.dat", "\"only\"\r\n");
    jokes::RecordFile file;
    jokes::OpenRecords(file, "f.dat");
    std::string text;
    jokes::TakeRecord(file, text);
    // EXPECT_THROW checks only the type, so the exception is caught by hand to look at its code as
    // well.
    try {
        jokes::TakeRecord(file, text);
        // FAIL returns from the test without throwing, so the catch below does not take it for the
        // expected failure.
        FAIL() << "took a record past the end";
    } catch (const platform::Failure& f) {
        EXPECT_EQ(f.code(), platform::ErrorCode::InputPastEnd);
    }
    // Opening itself must fail here, before a record is asked for.
    jokes::RecordFile missing;
    EXPECT_THROW(jokes::OpenRecords(missing, "nothing.dat"), platform::Failure);
}

}  // namespace
