// The repeat table's product fold, whose 32-bit form (armhf, i386) must give what the one
// multiplication of 64-bit processors gives: products worked out by hand, then many pairs.
#include "collect/joke_set.h"

#include <random>

#include <gtest/gtest.h>

namespace {

struct FoldCase {
    uint64_t a, b, folded;
};

TEST(FoldProduct, IsTheXorOfTheProductsHalves) {
    const FoldCase cases[] = {
        {0, 0xffffffffffffffffull, 0},
        {1, 0x0123456789abcdefull, 0x0123456789abcdefull},
        {1ull << 63, 2, 1},                                     // 2^64: high 1, low 0
        {0xffffffffull, 0xffffffffull, 0xfffffffe00000001ull},  // (2^32 - 1)^2 fits in the low half
        {1ull << 32, 1ull << 32, 1},                             // 2^64
        // (2^64 - 1)^2 = 2^128 - 2^65 + 1: high 2^64 - 2, low 1.
        {0xffffffffffffffffull, 0xffffffffffffffffull, 0xffffffffffffffffull},
        // (2^64 - 1)(2^32 + 1) = 2^96 + 2^64 - 2^32 - 1: high 2^32, low 2^64 - 2^32 - 1,
        // which holds every bit but bit 32.
        {0xffffffffffffffffull, 0x100000001ull, 0xffffffffffffffffull},
    };
    for (const FoldCase& c : cases) {
        EXPECT_EQ(collect::FoldProductByHalves(c.a, c.b), c.folded) << std::hex << c.a << " * " << c.b;
#ifdef __SIZEOF_INT128__
        EXPECT_EQ(collect::FoldProduct(c.a, c.b), c.folded) << std::hex << c.a << " * " << c.b;
#endif
    }
}

#ifdef __SIZEOF_INT128__
TEST(FoldProduct, ByHalvesGivesWhatTheWideMultiplicationGives) {
    std::mt19937_64 random(29);
    for (int i = 0; i < 100000; ++i) {
        const uint64_t a = random(), b = random();
        ASSERT_EQ(collect::FoldProductByHalves(a, b), collect::FoldProduct(a, b)) << std::hex << a << " * " << b;
    }
}
#endif

}  // namespace
