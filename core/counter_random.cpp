#include "core/counter_random.h"

namespace tunex {
namespace {

// The round multipliers and the Weyl sequence that bumps the key between
// rounds (the golden ratio and sqrt(3) - 1 as 32-bit fractions), as Random123
// gives them.
constexpr std::uint32_t kMultiplier0 = 0xD2511F53;
constexpr std::uint32_t kMultiplier1 = 0xCD9E8D57;
constexpr std::uint32_t kWeyl0 = 0x9E3779B9;
constexpr std::uint32_t kWeyl1 = 0xBB67AE85;
constexpr int kRounds = 10;

constexpr int kWordBits = 32;
// genrand_res53: 27 bits of one word and 26 of the other make 53.
constexpr int kHighDrop = 5, kLowDrop = 6;
constexpr double kHighScale = 67108864.0;                // 2^26
constexpr double kUnitScale = 1.0 / 9007199254740992.0;  // 2^-53

struct Product {
  std::uint32_t hi, lo;
};

Product multiply(std::uint32_t a, std::uint32_t b) {
  const std::uint64_t p = std::uint64_t{a} * b;
  return {static_cast<std::uint32_t>(p >> kWordBits), static_cast<std::uint32_t>(p)};
}

PhiloxCounter round(const PhiloxCounter& c, const PhiloxKey& k) {
  const Product p0 = multiply(kMultiplier0, c[0]);
  const Product p1 = multiply(kMultiplier1, c[2]);
  return {p1.hi ^ c[1] ^ k[0], p1.lo, p0.hi ^ c[3] ^ k[1], p0.lo};
}

double unit(std::uint32_t high, std::uint32_t low) {
  return ((high >> kHighDrop) * kHighScale + (low >> kLowDrop)) * kUnitScale;
}

}  // namespace

PhiloxCounter philox4x32(PhiloxCounter counter, PhiloxKey key) {
  for (int r = 0; r < kRounds; ++r) {
    if (r > 0) {
      key[0] += kWeyl0;
      key[1] += kWeyl1;
    }
    counter = round(counter, key);
  }
  return counter;
}

std::array<double, 2> uniformPair(const PhiloxCounter& block) {
  return {unit(block[0], block[1]), unit(block[2], block[3])};
}

}  // namespace tunex
