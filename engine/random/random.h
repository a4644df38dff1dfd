#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// A seedable stream of random numbers: the generator behind Random, and one of its own for each engine part
// whose draws must never shift the game's sequence.
//
// Generator: xoshiro128** (Blackman & Vigna), 128 bits of state, 32-bit outputs. InitState(seed)
// fills the state with two outputs of SplitMix64 started at `seed`: s0, s1 = low, high word of
// the first; s2, s3 = low, high word of the second. Only integer arithmetic and one fixed
// int-to-float mapping are involved, so a seed gives the same sequence on every platform.
class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 0) { InitState(seed); }
  void InitState(std::uint32_t seed);
  // The next 32 raw bits.
  std::uint32_t Next();
  // As Random::Range and Random::value.
  int Range(int min, int max);
  float Range(float min, float max);
  float value() { return Range(0.0f, 1.0f); }

 private:
  std::uint32_t s_[4];
};

// The game's one seedable random source, a RandomSource shared by the whole game.
// Without InitState the generator starts as if InitState(0) had been called.
class Random {
 public:
  static constexpr std::uint32_t kRawMax = 0xFFFFFF;  // the largest 24-bit draw

  // Seeds (or re-seeds) the generator.
  static void InitState(std::uint32_t seed);

  // An integer in [min, max), without modulo bias. When max <= min returns min and draws nothing.
  static int Range(int min, int max);
  // A float between min and max, both ends included; either order works. One draw.
  static float Range(float min, float max);
  // A float in [0, 1], both ends included. One draw.
  static float value();

  // The mapping behind the float draws: raw 0 gives exactly min, kRawMax exactly max, and
  // the result never leaves the interval between them. `raw` above kRawMax counts as kRawMax.
  static float RangeFromRaw(std::uint32_t raw, float min, float max);

  // Fills `out` with `n` bytes of the cryptographic byte source: the operating system's unless a
  // run or test put another in place. False (and an error logged) on failure.
  [[nodiscard]] static bool CryptoBytes(void* out, std::size_t n);
  // A source that fills the buffer and says whether it could; an empty one restores the system's.
  using ByteSource = std::function<bool(void* out, std::size_t n)>;
  static void SetCryptoSource(ByteSource source);
  // A repeatable stream for seeded runs: the bytes of SplitMix64 outputs started at `seed`, low byte first.
  static void SeedCryptoSource(std::uint32_t seed);
};
