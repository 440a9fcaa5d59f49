// Passing over the records whose lines hold neither of two bytes: the search's way through
// the collection. It must split the file as taking the records one by one does.
#include <gtest/gtest.h>

#include "jokes/record_file.h"
#include "platform/failure.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ScratchDir;

// Walks a file as the search does, looking for 'z' or 'Z': the skip passes over records,
// and the one it stops before is taken. Gives the numbers (from 1) of the taken records
// that hold a z, and the number of records in all. The skip may stop before more records
// than those (one not whole in the buffer, one with the byte after its field), never fewer.
struct Walk {
    std::vector<int> stops;
    int records = 0;
};

Walk WalkFile(const std::string& name, int limit = 1 << 30) {
    jokes::RecordFile file;
    jokes::OpenRecords(file, name);
    Walk walk;
    std::string spill;
    while (walk.records < limit) {
        walk.records += jokes::PassRecordsWithout(file, limit - walk.records, 'z', 'Z');
        if (walk.records >= limit || jokes::AtEnd(file)) break;
        const std::string_view record = jokes::TakeRecordView(file, spill);
        ++walk.records;
        if (record.find_first_of("zZ") != std::string_view::npos) walk.stops.push_back(walk.records);
    }
    return walk;
}

struct SkipCase {
    const char* name;
    std::string bytes;
    std::vector<int> stops;  // the records that hold a z or Z
    int records;
};

class Skip : public ::testing::TestWithParam<SkipCase> {};

TEST_P(Skip, NoRecordThatHoldsTheBytesIsPassedOverAndTheCountIsTakings) {
    ScratchDir dir;
    dir.Write("f.dat", GetParam().bytes);
    const Walk walk = WalkFile("f.dat");
    EXPECT_EQ(walk.stops, GetParam().stops);
    EXPECT_EQ(walk.records, GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Skip,
    ::testing::Values(
        SkipCase{"Empty", "", {}, 0},
        SkipCase{"NoneHolds", "\"one\"\r\n\"two\"\r\n\"three\"\r\n", {}, 3},
        SkipCase{"EitherCase", "\"a\"\r\n\"Zed\"\r\n\"b\"\r\n\"fizz\"\r\n\"c\"\r\n", {2, 4}, 5},
        SkipCase{"FirstAndLast", "\"z\"\r\n\"a\"\r\n\"Z\"", {1, 3}, 3},
        SkipCase{"BlankLinesAreNoRecords", "\r\n\"a\"\r\n   \r\n\t\r\n\r\n\"z\"\r\n\r\n\"b\"\r\n\n", {2}, 3},
        SkipCase{"BlanksBeforeTheField", "   \"a\"\r\n\t\"z\"\r\n", {2}, 2},
        // After the closing quote, or after an unquoted field's comma, the byte is in no joke.
        SkipCase{"AfterTheClosingQuote", "\"a\" z\r\n\"b\"\r\n", {}, 2},
        SkipCase{"UnquotedField", "plain, z\r\nzany\r\nplain\r\n", {2}, 3},
        SkipCase{"CrInTheField", "\"a\rz\"\r\n\"b\"\r\n", {1}, 2},
        SkipCase{"LfAloneAndNoLastLineEnd", "\"a\"\n\"z\"\n\"c\"", {2}, 3},
        SkipCase{"HighBytesPassed", "\"caf\xe9 \x80\x7f\"\r\n\"\xff\"\r\n", {}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines of every length around the reader's 64 KiB buffer and the 64-byte steps of the
// scan: each z is found wherever it lies, and no record is lost or counted twice.
TEST(SkipAcrossBuffers, EveryLineIsCountedOnceAndEveryHoldingLineIsTaken) {
    std::string bytes;
    std::vector<int> expected;
    int n = 0;
    for (int length : {0, 1, 15, 16, 17, 63, 64, 65, 127, 300, 4093, 65535, 65536, 70000, 150000}) {
        for (int at : {-1, 0, length / 2, length - 1}) {
            if (at >= length) continue;
            std::string joke(static_cast<size_t>(length), 'x');
            if (at >= 0) joke[static_cast<size_t>(at)] = 'Z';
            bytes += "\"" + joke + "\"\r\n";
            ++n;
            if (at >= 0) expected.push_back(n);
        }
    }
    // Short lines after the long ones, so that line ends fall at every place of a buffer.
    for (int k = 0; k < 5000; ++k) {
        bytes += std::string(k % 7 == 0 ? "\"a z\"\r\n" : "\"abc, def\"\r\n");
        ++n;
        if (k % 7 == 0) expected.push_back(n);
    }
    // Lines that hold a Z at their start, laid so that the buffer ends after the Z of some.
    for (int k = 0; k < 6000; ++k) {
        bytes += "\"Z" + std::string(static_cast<size_t>(30 + k % 11), 'y') + "\"\r\n";
        expected.push_back(++n);
    }
    ScratchDir dir;
    dir.Write("f.dat", bytes);
    const Walk walk = WalkFile("f.dat");
    EXPECT_EQ(walk.stops, expected);
    EXPECT_EQ(walk.records, n);
}

TEST(SkipLimit, PassesOverNoMoreThanTheLimitAndFailsNothingAtTheEnd) {
    ScratchDir dir;
    dir.Write("f.dat", "\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n");
    jokes::RecordFile file;
    jokes::OpenRecords(file, "f.dat");
    EXPECT_EQ(jokes::PassRecordsWithout(file, 2, 'z', 'Z'), 2);
    std::string text;
    jokes::TakeRecord(file, text);
    EXPECT_EQ(text, "c");
    EXPECT_EQ(jokes::PassRecordsWithout(file, 5, 'z', 'Z'), 1);
    EXPECT_EQ(jokes::PassRecordsWithout(file, 5, 'z', 'Z'), 0);
    EXPECT_TRUE(jokes::AtEnd(file));
    EXPECT_THROW(jokes::PassRecordsExactly(file, 1), platform::Failure);
}

}  // namespace
