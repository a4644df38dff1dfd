#include "engine/random/random.h"

#include "engine/debug/log.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

struct Xoshiro128 {
  std::uint32_t s[4];

  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  std::uint32_t Next() {
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
};

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Xoshiro128 Seeded(std::uint32_t seed) {
  // Two consecutive SplitMix64 outputs are never both zero (its mixer is a bijection), so the
  // state is never the all-zero state xoshiro cannot leave.
  std::uint64_t x = seed;
  const std::uint64_t a = SplitMix64(x);
  const std::uint64_t b = SplitMix64(x);
  return Xoshiro128{{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                     static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)}};
}

Xoshiro128& Generator() {
  static Xoshiro128 generator = Seeded(0);
  return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator() = Seeded(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift with rejection of the few low products that would favour some results.
  Xoshiro128& g = Generator();
  std::uint64_t m = static_cast<std::uint64_t>(g.Next()) * span;
  if (static_cast<std::uint32_t>(m) < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (static_cast<std::uint32_t>(m) < threshold) m = static_cast<std::uint64_t>(g.Next()) * span;
  }
  return static_cast<int>(min + static_cast<std::int64_t>(m >> 32));
}

float Random::RangeFromRaw(std::uint32_t raw, float min, float max) {
  if (raw > kRawMax) raw = kRawMax;
  const double u = static_cast<double>(raw) / kRawMax;
  // Weighting both ends (rather than min + (max - min) * u) makes the ends exact and cannot
  // overflow when max - min does not fit in a float.
  const auto r = static_cast<float>(static_cast<double>(min) * (1.0 - u) + static_cast<double>(max) * u);
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  if (r < lo) return lo;
  if (r > hi) return hi;
  return r;
}

float Random::Range(float min, float max) { return RangeFromRaw(Generator().Next() >> 8, min, max); }

float Random::value() { return Range(0.0f, 1.0f); }

bool Random::CryptoBytes(void* out, std::size_t n) {
  auto* p = static_cast<unsigned char*>(out);
  while (n > 0) {
    const ssize_t got = getrandom(p, n, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      Debug::LogError(std::string("Random: getrandom failed: ") + std::strerror(errno));
      return false;
    }
    p += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}
