#pragma once
// Philox4x32-10, the counter-based generator of J. K. Salmon, M. A. Moraes,
// R. O. Dror and D. E. Shaw, "Parallel random numbers: as easy as 1, 2, 3"
// (SC11, 2011), as the Random123 library defines it: four 32-bit words of
// output are a keyed bijection of a four-word counter. A draw is a pure
// function of its key and counter, so samples computed on any thread, in
// any order, draw the same numbers.

#include <array>
#include <cstdint>

namespace tunex {

using PhiloxCounter = std::array<std::uint32_t, 4>;
using PhiloxKey = std::array<std::uint32_t, 2>;

PhiloxCounter philox4x32(PhiloxCounter counter, PhiloxKey key);

// Two uniform doubles in [0, 1) from one block, 53 bits each (two words
// per number, as Mersenne Twister's genrand_res53 combines them).
std::array<double, 2> uniformPair(const PhiloxCounter& block);

}  // namespace tunex
