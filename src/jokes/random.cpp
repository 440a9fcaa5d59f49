// A Mersenne Twister drawing doubles in [0, 1).
#include "jokes/random.h"

#include <chrono>
#include <random>

namespace jokes {
namespace {

// Seeding and drawing share one generator, made at first use with the library's default seed.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator;
    return generator;
}

}  // namespace

void Randomize() {
    Randomize(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Randomize(uint64_t seed) { Generator().seed(seed); }

// 53 bits fill a double's mantissa; one 64-bit draw gives them.
double Rnd() { return std::generate_canonical<double, 53>(Generator()); }

}  // namespace jokes
