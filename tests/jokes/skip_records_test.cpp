// Passing over many records at once, as counting and loading do: it must split the file
// as taking the records one by one does, wherever the lines fall in the reader's steps
// of 64 bytes and its 64 KiB buffer, and leave the reader where the next record is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jokes/record_file.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ScratchDir;

// Lines and the record each one is (none for a blank line).
struct Piece {
    const char* bytes;
    const char* record;  // nullptr: the line is no record
};
const Piece kPieces[] = {
    {"\"one\"\r\n", "one"},
    {"\" a, b ,c \"\r\n", " a, b ,c "},
    {"\"\"\r\n", ""},
    {"  \t\"x\"\r\n", "x"},
    {"\"say \x7fhi\x7f\"\r\n", "say \x7fhi\x7f"},
    {"\r\n", nullptr},
    {"   \r\n", nullptr},
    {"\t\r\r\n", nullptr},
    {"\n", nullptr},
    {"\"a\"\n", "a"},
    {"\"open ended\r\n", "open ended"},
    {"\"a\" trailing, stuff\r\n", "a"},
    {"plain text, more\r\n", "plain text"},
    {"\"a\rb\"\r\n", "ab"},
    {"\"a\"\r\r\n", "a"},
    {"\"a longer joke that runs over more than one step of sixty-four bytes, commas and all\"\r\n",
     "a longer joke that runs over more than one step of sixty-four bytes, commas and all"},
    {"                                                                   \"far\"\r\n", "far"},
    {"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
     "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
     nullptr},
};

struct Layout {
    std::string bytes;
    std::vector<std::string> records;
};

// Every piece after every other, each time shifted by one more byte, so that each line
// start and end falls at every place of a 64-byte step; then enough again to cross the
// buffer; then a last line without its line end.
Layout Build() {
    Layout l;
    for (int round = 0; round < 700; ++round) {
        l.bytes += std::string(static_cast<size_t>(round % 64), ' ') + "\r\n";  // a blank line
        for (const Piece& p : kPieces) {
            const Piece& q = kPieces[(&p - kPieces + round) % std::size(kPieces)];
            l.bytes += q.bytes;
            if (q.record) l.records.emplace_back(q.record);
        }
    }
    l.bytes += "\"last\"";
    l.records.emplace_back("last");
    return l;
}

TEST(PassRecords, PassesOverAsManyAsAskedAndTheNextIsTheRecordAfterThem) {
    const Layout l = Build();
    ASSERT_GT(l.bytes.size(), 3u * 65536);
    ScratchDir dir;
    dir.Write("f.dat", l.bytes);
    const int n = static_cast<int>(l.records.size());
    {
        jokes::RecordFile file;
        jokes::OpenRecords(file, "f.dat");
        EXPECT_EQ(jokes::PassRecords(file, 1 << 30), n);
        EXPECT_TRUE(jokes::AtEnd(file));
    }
    for (int k = 0; k < n; k += (k < 300 || n - k < 300) ? 1 : 37) {
        jokes::RecordFile file;
        jokes::OpenRecords(file, "f.dat");
        ASSERT_EQ(jokes::PassRecords(file, k), k);
        std::string text;
        jokes::TakeRecord(file, text);
        ASSERT_EQ(text, l.records[static_cast<size_t>(k)]) << "after passing over " << k;
        // And on from there, in bulk again.
        if (k + 1 < n) {
            ASSERT_EQ(jokes::PassRecords(file, 2), std::min(2, n - k - 1));
            if (k + 3 < n) {
                jokes::TakeRecord(file, text);
                ASSERT_EQ(text, l.records[static_cast<size_t>(k + 3)]) << "after " << k << " and 2 more";
            }
        }
    }
}

TEST(PassRecords, AtTheEndPassesOverFewerAndNoneIsLeft) {
    ScratchDir dir;
    const struct {
        std::string bytes;
        int records;
    } cases[] = {{"", 0}, {"\r\n   \r\n\n", 0}, {"\"a\"\r\n\"b\"\r\n\r\n  ", 2}, {"x", 1}};
    for (const auto& c : cases) {
        dir.Write("f.dat", c.bytes);
        jokes::RecordFile file;
        jokes::OpenRecords(file, "f.dat");
        EXPECT_EQ(jokes::PassRecords(file, 5), c.records) << c.bytes;
        EXPECT_EQ(jokes::PassRecords(file, 5), 0);
        EXPECT_TRUE(jokes::AtEnd(file));
    }
}

}  // namespace
