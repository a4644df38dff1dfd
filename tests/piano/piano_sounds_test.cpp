#include "content/audio/piano_sounds.h"
#include "tests/piano/piano_fixture.h"
#include "tests/support/spectrum.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(PianoSounds, ThreeTwoSecondTonesTunedSoEveryKeySoundsItsPitch) {
  const PianoSounds& sounds = GetPianoSounds();
  const struct {
    const std::shared_ptr<AudioClip>* clip;
    int offset;  // the piano's default offset for the instrument
  } instruments[] = {{&sounds.instrument1, -22}, {&sounds.instrument2, -12}, {&sounds.instrument3, -21}};
  std::vector<std::vector<double>> timbres;
  for (const auto& in : instruments) {
    const AudioClip& clip = **in.clip;
    SCOPED_TRACE(clip.name());
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_EQ(clip.frequency(), 48000);
    EXPECT_EQ(clip.samples(), 96000);
    const std::vector<float>& data = clip.data();
    // The key at pitch p sounds the clip at 2^((offset + p) / 12): 110 * 2^(p / 12) Hz when the clip's own
    // fundamental is 110 * 2^(-offset / 12).
    const double f0 = 110.0 * std::pow(2.0, -in.offset / 12.0);
    const double found = StrongestFrequency(data, 0, 9600, 48000.0, 50.0, 5000.0);
    EXPECT_NEAR(found, f0, f0 * 0.005);
    std::vector<double> partials;
    for (int h = 1; h <= 8; ++h) partials.push_back(Strength(data, 0, 24000, 48000.0, f0 * h));
    EXPECT_EQ(std::max_element(partials.begin(), partials.end()) - partials.begin(), 0);  // the fundamental leads
    const double fundamental = partials[0];
    for (double& p : partials) p /= fundamental;
    timbres.push_back(partials);
    // Louder than a tenth of the peak in every 10 ms until the last 0.1 s.
    float peak = 0.0f;
    for (float v : data) peak = std::max(peak, std::fabs(v));
    for (std::size_t at = 0; at + 480 <= 91200; at += 480) {
      float local = 0.0f;
      for (std::size_t i = at; i < at + 480; ++i) local = std::max(local, std::fabs(data[i]));
      ASSERT_GT(local, 0.1f * peak) << "at " << static_cast<double>(at) / 48000.0 << " s";
    }
  }
  // Each instrument's mix of partials is its own.
  for (std::size_t a = 0; a < timbres.size(); ++a) {
    for (std::size_t b = a + 1; b < timbres.size(); ++b) {
      double difference = 0.0;
      for (std::size_t h = 1; h < timbres[a].size(); ++h) difference += std::fabs(timbres[a][h] - timbres[b][h]);
      EXPECT_GT(difference, 0.3) << a << " " << b;
    }
  }
}

}  // namespace
