/*
 * Checks the shared generator behind Random's static functions, the raw-to-float mapping, the byte
 * source CryptoBytes, and RandomSource, which carries its own state. The static draws advance one
 * shared sequence, so the tests that draw from it first call InitState, and the order and number
 * of draws after that decide each expected value. Integer ranges exclude their maximum, while
 * float ranges may return both ends.
 */
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <set>
#include <vector>

namespace {

TEST(Random, SeedOneGivesThePinnedSequence) {
  // Pinned from xoshiro128** seeded through SplitMix64; any change here breaks saved replays.
  Random::InitState(1);
  const int ints[] = {394, 331, 147, 248, 166, 974, 879, 631};
  for (int expected : ints) EXPECT_EQ(Random::Range(0, 1000), expected);

  // Over the widest span the draw is the raw 32-bit output minus one, shifted to INT_MIN.
  Random::InitState(1);
  // Undoing the shift shows the first raw output: -452378183 + 2^31 + 1 = 1695105466. Divided by
  // 2^32 that is about 0.39467, which matches both the 394 above and the first float below.
  const int wide[] = {-452378183, -724368640, -1512901856, -1079255896, -1430724443, 2039021670};
  for (int expected : wide) EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), expected);

  Random::InitState(1);
  const float floats[] = {0.3946724832057953f, 0.3313448131084442f, 0.1477500945329666f, 0.24871613085269928f};
  for (float expected : floats) EXPECT_EQ(Random::value(), expected);
}

std::vector<int> Draw(std::uint32_t seed, int n) {
  Random::InitState(seed);
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(Random::Range(0, 1 << 30));
  return out;
}

TEST(Random, InitStateRestartsTheSequence) {
  const std::vector<int> first = Draw(42, 32);
  // These draws move the shared state off its start, so the Draw below matches only if InitState
  // discards whatever came before.
  Random::InitState(42);
  Random::Range(0, 10);
  Random::value();
  EXPECT_EQ(Draw(42, 32), first);
  EXPECT_NE(Draw(43, 32), first);
  // Seed 0 must be a seed of its own, not an alias for 1.
  EXPECT_NE(Draw(0, 32), Draw(1, 32));
}

TEST(Random, IntegerRangeExcludesMaxAndReachesEveryValue) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{0, 2}, {0, 5}, {-3, 2}, {7, 8}, {INT_MIN, INT_MIN + 4}, {INT_MAX - 4, INT_MAX}};
  Random::InitState(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    std::set<int> seen;
    // The widest case has five values, so 2000 draws leave practically no chance of missing one,
    // and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
      const int v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(static_cast<long long>(c.max) - c.min));
  }
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(Random, IntegerRangeHasNoModuloBias) {
  // A span of 3 * 2^30: taking the raw value modulo the span would put half of all draws in
  // the lowest third.
  Random::InitState(3);
  // The span is 3221225472, too large for int, hence the long long. Adding it to INT_MIN gives max
  // = 2^30, which fits again.
  const long long span = 3ll << 30;
  const int max = static_cast<int>(INT_MIN + span);
  std::array<int, 3> thirds{};
  const int n = 30000;
  for (int i = 0; i < n; ++i) {
    const long long offset = static_cast<long long>(Random::Range(INT_MIN, max)) - INT_MIN;
    ++thirds[static_cast<std::size_t>(offset / (1ll << 30))];
  }
  // An even spread has a standard deviation of about 82 per third, so 400 is nearly five of them.
  // Modulo reduction would give roughly 15000, 7500 and 7500.
  for (int count : thirds) EXPECT_NEAR(count, n / 3, 400);
}

TEST(Random, EmptyIntegerRangeReturnsMinWithoutDrawing) {
  Random::InitState(5);
  const int expected = Random::Range(0, 1000);
  Random::InitState(5);
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, -10), 4);
  // Here max - min does not fit in int, so emptiness has to be decided by comparing the ends.
  EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
  // Still the first draw of seed 5: had an empty range consumed a draw, every later result would
  // shift.
  EXPECT_EQ(Random::Range(0, 1000), expected);
}

TEST(Random, RawMappingHitsBothEndsExactly) {
  struct Case {
    float min, max;
  };
  // -0.2f..0.9f: min + (max - min) * 1 rounds to a float just beside 0.9f.
  const Case cases[] = {{0.0f, 1.0f}, {-0.2f, 0.9f}, {-5.0f, 3.0f}, {3.0f, -5.0f}, {2.5f, 2.5f}, {-FLT_MAX, FLT_MAX}};
  // The last case matters because max - min overflows float to infinity, so the mapping cannot
  // rely on that difference alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    EXPECT_EQ(Random::RangeFromRaw(0, c.min, c.max), c.min);
    EXPECT_EQ(Random::RangeFromRaw(Random::kRawMax, c.min, c.max), c.max);
    EXPECT_EQ(Random::RangeFromRaw(0xFFFFFFFFu, c.min, c.max), c.max);
    const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    float previous = Random::RangeFromRaw(0, c.min, c.max);
    for (std::uint32_t raw = 1; raw <= Random::kRawMax; raw += 4099) {
      const float v = Random::RangeFromRaw(raw, c.min, c.max);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      // Moves steadily from min towards max.
      if (c.min <= c.max) {
        // Equality is allowed because neighbouring raw values can round to the same float, and
        // 2.5..2.5 never moves.
        ASSERT_GE(v, previous);
      } else {
        ASSERT_LE(v, previous);
      }
      previous = v;
    }
  }
}

TEST(Random, FloatDrawsStayBetweenTheEndsInEitherOrder) {
  Random::InitState(11);
  for (int i = 0; i < 5000; ++i) {
    const float a = Random::Range(-2.0f, 6.0f);
    ASSERT_TRUE(a >= -2.0f && a <= 6.0f) << a;
    // Swapped float ends span the same interval, unlike the integer overload, which treats them as
    // empty and returns min.
    const float b = Random::Range(6.0f, -2.0f);
    ASSERT_TRUE(b >= -2.0f && b <= 6.0f) << b;
    const float v = Random::value();
    ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
  }
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, CryptoBytesFillsTheWholeBuffer) {
  EXPECT_TRUE(Random::CryptoBytes(nullptr, 0));
  // The buffer starts as zeros so that unwritten parts show up. At 1 MiB it is far beyond what
  // some system calls deliver at once (getentropy stops at 256 bytes), so a fill that ended after
  // one chunk would be caught.
  std::vector<unsigned char> a(1 << 20, 0), b(64, 0);
  ASSERT_TRUE(Random::CryptoBytes(a.data(), a.size()));
  ASSERT_TRUE(Random::CryptoBytes(b.data(), b.size()));
  // An untouched (zero) 32-byte block from the OS is a 2^-256 event.
  for (std::size_t at = 0; at < a.size(); at += 32) {
    ASSERT_FALSE(std::all_of(a.begin() + static_cast<long>(at), a.begin() + static_cast<long>(at + 32),
                             [](unsigned char x) { return x == 0; }))
        << "block at " << at;
  }
  EXPECT_FALSE(std::equal(b.begin(), b.end(), a.begin()));
}

TEST(RandomSource, GivesTheGamesSequenceForTheSameSeedWithoutTouchingIt) {
  Random::InitState(77);
  Random::Range(0, 1000);
  const int next = Random::Range(0, 1000);
  Random::InitState(77);
  Random::Range(0, 1000);
  RandomSource own(1);
  const int pinned[] = {394, 331, 147, 248, 166, 974, 879, 631};
  for (int expected : pinned) EXPECT_EQ(own.Range(0, 1000), expected);
  // The shared sequence was left after one draw of seed 77. Getting its second value here proves
  // that the draws from own did not advance it.
  EXPECT_EQ(Random::Range(0, 1000), next);
  RandomSource again(1);
  EXPECT_EQ(again.value(), 0.3946724832057953f);
  own.InitState(1);
  EXPECT_EQ(own.Range(0, 1000), 394);
}

}  // namespace
