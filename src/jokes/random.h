// The program's random numbers: evenly distributed fractions from 0 up to 1.
#pragma once

#include <cstdint>

namespace jokes {

// Seeds the generator from the clock; done once at start-up.
void Randomize();
// Seeds it with a given value, for repeatable tests.
void Randomize(uint64_t seed);
// The next fraction, 0 <= r < 1.
double Rnd();

}  // namespace jokes
