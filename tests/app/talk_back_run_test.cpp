#include "engine/audio/audio_clip.h"
#include "engine/audio/wav.h"
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kBurstStart = 6.0;
constexpr double kBurstEnd = 7.0;

// Silence with a one-second 440 Hz burst, mono at 16 kHz.
void WriteBurst(const std::string& path) {
  constexpr int kRate = 16000;
  std::vector<float> samples(static_cast<std::size_t>(10 * kRate), 0.0f);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (t >= kBurstStart && t < kBurstEnd) samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * t));
  }
  ASSERT_TRUE(WriteWavFile16(path, samples.data(), samples.size(), 1, kRate));
}

// The first and last time (s) at which the left channel of `clip` is louder than `level`.
std::pair<double, double> Audible(const AudioClip& clip, float level) {
  double first = -1.0, last = -1.0;
  const std::vector<float>& d = clip.data();
  for (int i = 0; i < clip.samples(); ++i) {
    if (std::fabs(d[static_cast<std::size_t>(i * clip.channels())]) > level) {
      const double t = static_cast<double>(i) / clip.frequency();
      if (first < 0.0) first = t;
      last = t;
    }
  }
  return {first, last};
}

TEST(TalkBackRun, ASelectedCatSaysBackWhatTheMicrophoneHeard) {
  TempFolder dir;
  WriteBurst(dir.path("in.wav"));
  const CathomeRun r = RunCathome({"--prefs", dir.path("p.sqlite"), "--clock", "2026-03-03T10:00:00", "--mic",
                                   dir.path("in.wav"), "--audio-out", dir.path("out.wav"), "--script", "-", "--quiet"},
                                  "set-pref IsLoadName int 1\nwait 5\ntap-object CatAA_P_Cat\nstatus\nwait 6\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  ASSERT_NE(r.out.find("selected=CatAA state=DEFAULT"), std::string::npos) << r.out;

  const auto out = ReadWavFile(dir.path("out.wav"));
  ASSERT_TRUE(out);
  EXPECT_EQ(out->frequency(), 48000);
  EXPECT_EQ(out->channels(), 2);
  EXPECT_GT(out->length(), 11.0f);
  // Music is silent while the cat listens; what sounds after selection is the cat's playback, which begins
  // once the burst is over and lasts about as long as the burst.
  const auto clipFrom = [&](double from) {
    const int skip = static_cast<int>(from * out->frequency());
    auto tail = AudioClip::Create("tail", out->samples() - skip, 2, out->frequency());
    std::vector<float> data(out->data().begin() + static_cast<std::ptrdiff_t>(2 * skip), out->data().end());
    tail->SetData(data.data(), static_cast<int>(data.size()), 0);
    return tail;
  };
  const auto [first, last] = Audible(*clipFrom(5.5), 0.05f);
  ASSERT_GE(first, 0.0) << "the cat said nothing";
  EXPECT_GT(first + 5.5, kBurstEnd);
  EXPECT_NEAR(last - first, kBurstEnd - kBurstStart, 0.1);
}

TEST(TalkBackRun, AMicrophoneFileThatCannotBeReadIsABadOption) {
  TempFolder dir;
  const CathomeRun r = RunCathome({"--prefs", dir.path("p.sqlite"), "--mic", dir.path("missing.wav"), "--seconds", "0"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("missing.wav"), std::string::npos) << r.err;
}

}  // namespace
