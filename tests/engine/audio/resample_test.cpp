/*
 * Checks the mixing routines against slow, plain arithmetic. Jagged builds a repeatable clip,
 * Reference computes the expected stereo mix in double precision, and the first test compares
 * MixResampled with it float by float over looping, one-shot, still and out-of-range positions.
 * Output buffers start at a non-zero value, because both routines add to what is already there
 * instead of replacing it.
 */
#include "engine/audio/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A clip whose neighbouring samples differ a lot, so a wrong index or fraction shows.
std::shared_ptr<AudioClip> Jagged(int samples, int channels) {
  auto clip = AudioClip::Create("jagged", samples, channels, 48000);
  std::vector<float> data(static_cast<std::size_t>(samples) * channels);
  for (std::size_t i = 0; i < data.size(); ++i) {
    data[i] = 0.5f * std::sin(0.37f * static_cast<float>(i)) + (i % 3 == 0 ? 0.25f : -0.125f);
  }
  // The length passed here counts floats over both or more channels, not frames.
  clip->SetData(data.data(), static_cast<int>(data.size()), 0);
  return clip;
}

// The same mix worked out plainly in double precision, one frame at a time from pos + k·step.
std::vector<float> Reference(const AudioClip& clip, double pos, double step, bool loop, int frames, float gain,
                             float start) {
  std::vector<float> out(2 * static_cast<std::size_t>(frames), start);
  const std::vector<float>& d = clip.data();
  const int ch = clip.channels();
  const double n = clip.samples();
  for (int k = 0; k < frames; ++k) {
    double p = pos + k * step;
    // A looping position is folded back into the clip, so a start at 1234.5 in 100 frames reads
    // from 34.5. A one-shot leaves the loop at its end, and the remaining output keeps its start
    // value.
    if (loop) p = std::fmod(p, n);
    else if (p >= n) break;
    const auto i0 = static_cast<std::int64_t>(p);
    const double frac = p - static_cast<double>(i0);
    // The frame after the last is frame 0 in a loop, but silence in a one-shot. For 300 frames
    // from 10.25 in steps of 0.7, output frame 413 stands at 299.35 and yields 0.65 of the last
    // sample; frame 414 is past the end.
    const std::int64_t i1 = i0 + 1 < clip.samples() ? i0 + 1 : 0;
    const bool silentAfter = i0 + 1 >= clip.samples() && !loop;
    for (int side = 0; side < 2; ++side) {
      // Mono feeds both sides from channel 0. With three channels the third is skipped, though the
      // index still strides over it.
      const int c = ch > 1 ? side : 0;
      const double a = d[static_cast<std::size_t>(i0 * ch + c)];
      const double b = silentAfter ? 0.0 : d[static_cast<std::size_t>(i1 * ch + c)];
      out[2 * static_cast<std::size_t>(k) + side] += static_cast<float>((a + (b - a) * frac) * gain);
    }
  }
  return out;
}

struct Case {
  const char* what;
  int samples, channels;
  double pos, step;
  bool loop;
  int frames;
};

TEST(MixResampled, MatchesAPlainInterpolationInEveryCase) {
  const Case cases[] = {
      {"mono, slower than output, wrapping many times", 700, 1, 0.0, 0.459375, true, 2000},
      {"stereo, faster, starting just before the end", 900, 2, 899.5, 1.378125, true, 1603},
      {"mono one-shot running off its end mid-stretch", 300, 1, 10.25, 0.7, false, 800},
      {"stereo one-shot ending on the last frame", 257, 2, 0.0, 1.0, false, 300},
      {"a still position (pitch 0)", 50, 2, 12.75, 0.0, true, 801},
      {"steps too long for the fixed-point stretch", 4000, 1, 3.0, 9.5, true, 1000},
      {"three channels play the first two", 500, 3, 1.5, 0.9, true, 777},
      {"a one-frame clip", 1, 1, 0.0, 0.3, true, 10},
      {"a two-frame clip", 2, 2, 0.0, 0.45, true, 37},
      {"a looping start past the end", 100, 1, 1234.5, 0.75, true, 400},
      {"a one-shot start past the end adds nothing", 100, 2, 100.0, 0.5, false, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto clip = Jagged(c.samples, c.channels);
    std::vector<float> out(2 * static_cast<std::size_t>(c.frames), 0.125f);
    MixResampled(*clip, c.pos, c.step, c.loop, c.frames, 0.8f, out.data());
    const std::vector<float> want = Reference(*clip, c.pos, c.step, c.loop, c.frames, 0.8f, 0.125f);
    int wrong = 0;
    // Stops after five wrong floats, so one bad case does not flood the log. Output is
    // interleaved: float i belongs to frame i / 2.
    for (std::size_t i = 0; i < out.size() && wrong < 5; ++i) {
      // Positions within 1e-4 frame of the exact ones, on a clip that changes by up to 1.2 a frame.
      if (std::fabs(out[i] - want[i]) > 1e-4f) {
        ADD_FAILURE() << "float " << i << ": " << out[i] << ", want " << want[i];
        ++wrong;
      }
    }
  }
}

TEST(AddScaled, AddsEveryValueTimesTheGainWhateverTheCount) {
  for (int count : {0, 1, 3, 4, 7, 1600}) {
    SCOPED_TRACE(count);
    // The extra element at the end is a guard. With count 4, one step too far would add 4 * 0.5
    // and turn the final 1 into 3. These values are exact in float, so equality can be strict.
    std::vector<float> to(static_cast<std::size_t>(count) + 1, 1.0f), from(static_cast<std::size_t>(count) + 1);
    for (std::size_t i = 0; i < from.size(); ++i) from[i] = static_cast<float>(i);
    AddScaled(to.data(), from.data(), count, 0.5f);
    for (int i = 0; i < count; ++i) EXPECT_EQ(to[static_cast<std::size_t>(i)], 1.0f + 0.5f * static_cast<float>(i));
    EXPECT_EQ(to.back(), 1.0f) << "wrote past the count";
  }
}

}  // namespace
