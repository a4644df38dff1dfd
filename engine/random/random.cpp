/*
 * Draws repeatable numbers from a small integer generator and, separately, fills buffers with
 * bytes. Numeric draws step RandomSource::Next; integer ranges scale its 32 bits, float ranges
 * keep the top 24 and pass them to Random::RangeFromRaw. Random's static draws share one
 * RandomSource, so an extra draw shifts what later callers get. CryptoBytes leaves that generator
 * alone and asks the installed source or, without one, getrandom.
 */
#include "engine/random/random.h"

#include "engine/debug/log.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace {

// k must be 1 to 31: at 0 the right shift would be by 32, which is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

RandomSource& Generator() {
  static RandomSource generator(0);
  return generator;
}

}  // namespace

void RandomSource::InitState(std::uint32_t seed) {
  // Two consecutive SplitMix64 outputs are never both zero (its mixer is a bijection), so the
  // state is never the all-zero state xoshiro cannot leave.
  std::uint64_t x = seed;
  const std::uint64_t a = SplitMix64(x);
  const std::uint64_t b = SplitMix64(x);
  s_[0] = static_cast<std::uint32_t>(a);
  s_[1] = static_cast<std::uint32_t>(a >> 32);
  s_[2] = static_cast<std::uint32_t>(b);
  s_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t RandomSource::Next() {
  const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracted in 64 bits because the full int range, 4294967295 wide, overflows int but still
  // fits the unsigned span.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift with rejection of the few low products that would favour some results.
  std::uint64_t m = static_cast<std::uint64_t>(Next()) * span;
  if (static_cast<std::uint32_t>(m) < span) {
    // This is 2^32 mod span, by unsigned wrap-around: for span 6 it is 4, so low words 0 to 3 are
    // redrawn. It is below span, so the outer test can skip the division when the low word is at
    // least span.
    const std::uint32_t threshold = (0u - span) % span;
    while (static_cast<std::uint32_t>(m) < threshold) m = static_cast<std::uint64_t>(Next()) * span;
  }
  return static_cast<int>(min + static_cast<std::int64_t>(m >> 32));
}

float RandomSource::Range(float min, float max) { return Random::RangeFromRaw(Next() >> 8, min, max); }

void Random::InitState(std::uint32_t seed) { Generator().InitState(seed); }

int Random::Range(int min, int max) { return Generator().Range(min, max); }

float Random::RangeFromRaw(std::uint32_t raw, float min, float max) {
  if (raw > kRawMax) raw = kRawMax;
  const double u = static_cast<double>(raw) / kRawMax;
  // Weighting both ends (rather than min + (max - min) * u) makes the ends exact and cannot
  // overflow when max - min does not fit in a float.
  const auto r = static_cast<float>(static_cast<double>(min) * (1.0 - u) + static_cast<double>(max) * u);
  // Sorted because min may be the larger; the clamp then catches a result rounded past an end.
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  if (r < lo) return lo;
  if (r > hi) return hi;
  return r;
}

float Random::Range(float min, float max) { return Generator().Range(min, max); }

float Random::value() { return Range(0.0f, 1.0f); }

static Random::ByteSource& CryptoSource() {
  static Random::ByteSource source;
  return source;
}

bool Random::CryptoBytes(void* out, std::size_t n) {
  if (CryptoSource()) return CryptoSource()(out, n);
  auto* p = static_cast<unsigned char*>(out);
  while (n > 0) {
    // May deliver fewer bytes than asked, so the loop goes on from where it stopped. After a
    // failure the buffer may be partly filled.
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

void Random::SetCryptoSource(ByteSource source) { CryptoSource() = std::move(source); }

void Random::SeedCryptoSource(std::uint32_t seed) {
  struct Stream {
    std::uint64_t state;
    std::uint64_t word = 0;
    int left = 0;
  };
  // Shared by copies of the std::function, so the stream carries on between calls: reading 3 bytes
  // and then 5 gives the same bytes as reading 8.
  auto stream = std::make_shared<Stream>(Stream{seed});
  SetCryptoSource([stream](void* out, std::size_t n) {
    auto* p = static_cast<unsigned char*>(out);
    for (std::size_t i = 0; i < n; ++i) {
      if (stream->left == 0) {
        stream->word = SplitMix64(stream->state);
        stream->left = 8;
      }
      p[i] = static_cast<unsigned char>(stream->word);
      stream->word >>= 8;
      --stream->left;
    }
    return true;
  });
}
