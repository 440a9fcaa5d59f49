// Every implementation of the byte scan against the places written into each case: the
// bytes looked for at every place of a 64-byte step and around it, from every start.
#include "jokes/byte_scan.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using jokes::scan::Implementation;

class ByteScan : public ::testing::TestWithParam<const Implementation*> {};

// A run of n bytes from start on, in a buffer of line ends: a scan that reads past the end
// of its run finds one there and gives a wrong place.
TEST_P(ByteScan, FindsTheFirstOfTheThreeBytesWhereverItLies) {
    const Implementation& scan = *GetParam();
    for (int start : {0, 1, 15, 31, 63}) {
        for (int n = 0; n <= 160; ++n) {
            std::string buffer(256, '\n');
            buffer.replace(static_cast<size_t>(start), static_cast<size_t>(n), static_cast<size_t>(n), 'x');
            const char* begin = buffer.data() + start;
            const char* end = begin + n;
            ASSERT_EQ(scan.lineEndOr(begin, end, 'a', 'b'), end) << "none in " << n << " from " << start;
            for (int at = 0; at < n; ++at) {
                for (char c : {'\n', 'a', 'b'}) {
                    buffer[static_cast<size_t>(start + at)] = c;
                    // A later one of the others changes nothing.
                    if (at + 1 < n) buffer[static_cast<size_t>(start + n - 1)] = c == 'a' ? 'b' : 'a';
                    ASSERT_EQ(scan.lineEndOr(begin, end, 'a', 'b') - begin, at)
                        << "'" << c << "' at " << at << " of " << n << " from " << start;
                    buffer.replace(static_cast<size_t>(start), static_cast<size_t>(n), static_cast<size_t>(n), 'x');
                }
            }
        }
    }
}

TEST_P(ByteScan, LooksForTheBytesItIsGivenAndNoOthers) {
    const Implementation& scan = *GetParam();
    const std::string bytes = std::string(100, 'a') + "\xff" + std::string(100, '\x7f') + "z";
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    EXPECT_EQ(scan.lineEndOr(p, end, '\xff', 'z') - p, 100);
    EXPECT_EQ(scan.lineEndOr(p, end, 'z', 'z') - p, 201);
    EXPECT_EQ(scan.lineEndOr(p + 101, end, '\x7f', '\xff') - p, 101);
    EXPECT_EQ(scan.lineEndOr(p, end, 'q', 'r'), end);
}

INSTANTIATE_TEST_SUITE_P(Each, ByteScan, ::testing::ValuesIn(jokes::scan::Available()),
                         [](const auto& info) { return std::string(info.param->name); });

TEST(ByteScanChoice, TheFastestAvailableIsChosenAndEveryOneHasAName) {
    const auto available = jokes::scan::Available();
    ASSERT_FALSE(available.empty());
    EXPECT_STREQ(available.front()->name, "plain");
    EXPECT_EQ(&jokes::scan::Chosen(), available.back());
    for (const Implementation* i : available) EXPECT_EQ(jokes::scan::Named(i->name), i);
    EXPECT_EQ(jokes::scan::Named("none such"), nullptr);
}

}  // namespace
