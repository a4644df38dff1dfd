/*
 * Renders short sounds from lists of parts and checks their samples, lengths and use of random
 * numbers. The game's random source and the generator's own are kept apart: reseeding the first
 * must not change a sound, and making a sound must not move the first on. A generator's noise
 * source carries on between renders, so the order of Render calls on one generator matters.
 */
#include "engine/audio/tone_generator.h"

#include "engine/debug/log.h"
#include "engine/random/random.h"
#include "tests/support/headless_test.h"

#include <cmath>
#include <vector>

namespace {

using P = TonePart;

// Each call moves the shared game random source on by n draws, so a caller must reseed to get the
// same numbers again.
std::vector<int> GameDraws(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(Random::Range(0, 1 << 30));
  return out;
}

class ToneGeneratorTest : public HeadlessTest {};

TEST_F(ToneGeneratorTest, MakingSoundsNeverDrawsFromTheGamesRandom) {
  Seed(9);
  const std::vector<int> untouched = GameDraws(16);
  Seed(9);
  std::vector<int> draws = GameDraws(3);
  ToneGenerator tones(1);
  tones.Make("burst", std::vector<TonePart>{P::Noise(0.5f, 0.5f), P::Sweep(200.0f, 900.0f, 0.2f, 0.3f)});
  tones.Make("burst", std::vector<TonePart>{P::Noise(0.5f, 0.5f)});
  // 3 draws before the sounds and 13 after line up with the 16 untouched ones. A single draw taken
  // by the generator would shift the last 13.
  const std::vector<int> rest = GameDraws(13);
  draws.insert(draws.end(), rest.begin(), rest.end());
  EXPECT_EQ(draws, untouched);
}

TEST_F(ToneGeneratorTest, TheSeedAloneDecidesTheNoise) {
  const std::vector<TonePart> parts = {P::Noise(0.1f, 0.5f), P::Rest(0.05f), P::Noise(0.1f, 0.5f)};
  ToneGenerator a(5), b(5), c(6);
  Seed(1);
  // This has to be a's first render, since b and c are compared with it from their own fresh
  // sources.
  const std::vector<float> first = a.Render(parts);
  Seed(2);  // the game's seed plays no part
  EXPECT_EQ(b.Render(parts), first);
  EXPECT_NE(c.Render(parts), first);
  // The source runs on: the next burst of the same generator differs from its first.
  EXPECT_NE(a.Render(parts), first);
  // Sweeps draw nothing.
  const std::vector<TonePart> sweep = {P::Sweep(300.0f, 600.0f, 0.1f, 0.4f)};
  EXPECT_EQ(ToneGenerator(5).Render(sweep), ToneGenerator(6).Render(sweep));
}

TEST_F(ToneGeneratorTest, PartsFollowOneAnotherWithTheirLengthsPitchesAndFades) {
  ToneGenerator tones(1, 8000);
  const std::vector<float> s = tones.Render(std::vector<TonePart>{P::Tone(500.0f, 1.0f, 0.5f), P::Rest(0.25f),
                                                                 P::Noise(0.5f, 0.25f)});
  ASSERT_EQ(s.size(), 8000u + 2000u + 4000u);
  // A steady 500 Hz tone crosses zero about 1000 times a second, peaks at the gain, and fades in and out.
  int crossings = 0;
  float peak = 0.0f;
  for (std::size_t i = 1; i < 8000; ++i) {
    // Adds 1 when two neighbouring samples differ in sign, with zero counted as positive. A 500 Hz
    // tone crosses twice a cycle, giving 1000; the margin of 2 covers the faded ends.
    crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    peak = std::max(peak, std::fabs(s[i]));
  }
  EXPECT_NEAR(crossings, 1000, 2);
  EXPECT_NEAR(peak, 0.5f, 0.01f);
  EXPECT_EQ(s[0], 0.0f);
  EXPECT_EQ(s[7999], 0.0f);
  for (std::size_t i = 8000; i < 10000; ++i) ASSERT_EQ(s[i], 0.0f) << i;
  // Noise stays under its gain and falls away.
  float early = 0.0f, late = 0.0f;
  for (std::size_t i = 10000; i < 14000; ++i) {
    ASSERT_LE(std::fabs(s[i]), 0.25f);
    // Compares the first 1000 noise samples with the last 1000 by summed magnitude, because single
    // noise values are too irregular to show the decay.
    if (i < 11000) early += std::fabs(s[i]);
    else if (i >= 13000) late += std::fabs(s[i]);
  }
  EXPECT_GT(early, 2.0f * late);
}

TEST_F(ToneGeneratorTest, ASoundWithoutSamplesIsNoClip) {
  ToneGenerator tones(1);
  EXPECT_EQ(tones.Make("nothing", std::vector<TonePart>{P::Rest(0.0f)}), nullptr);
  EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
  const auto clip = tones.Make("beep", std::vector<TonePart>{P::Tone(440.0f, 0.1f, 0.3f)});
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), ToneGenerator::kDefaultRate);
  // 0.1 s at the default rate, so this also pins that rate to 22050 Hz.
  EXPECT_EQ(clip->samples(), 2205);
}

}  // namespace
