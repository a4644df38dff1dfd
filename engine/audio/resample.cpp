/*
 * Adds a clip to interleaved stereo output, reading it at a fractional step with linear
 * interpolation. MixResampled gives runs of up to 128 frames to RunMono or RunStereo, which work
 * on four frames at a time in fixed point. Frames near the clip's end, remainders under four,
 * steps above 8 and clips with more than two channels take the scalar path. The double position
 * carries over between runs, while the fixed-point one lasts for a single run. AddScaled adds one
 * finished buffer to another.
 */
#include "engine/audio/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using V4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));
using V2 = float __attribute__((vector_size(8)));

constexpr int kFracBits = 20;
constexpr std::int32_t kOne = 1 << kFracBits;
constexpr std::int32_t kFracMask = kOne - 1;
// At the largest fast step a block moves 128 * 8 = 1024 frames, or 2^30 in fixed point, leaving
// room below 2^31 for the starting fraction and the lanes' lead.
constexpr int kBlock = 128;
// kBlock steps of at most this many frames keep the fixed-point position inside an int32.
constexpr double kMaxFastStep = 8.0;

V4 Load4(const float* p) {
  // memcpy allows any float address; dereferencing a cast pointer would assume 16-byte alignment.
  V4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
void Store4(float* p, V4 v) { std::memcpy(p, &v, sizeof v); }
V2 Load2(const float* p) {
  V2 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// `m` frames (a multiple of 4) of a mono clip from `d`: frame k reads d[i] and d[i + 1], i = (r0 + k·st) >> kFracBits.
// The four positions are kept in scalars as well: reading the indices out of the vector costs more.
void RunMono(const float* d, std::int32_t r0, std::int32_t st, int m, float gain, float* out) {
  std::int32_t s0 = r0, s1 = r0 + st, s2 = r0 + 2 * st, s3 = r0 + 3 * st;
  const std::int32_t st4 = 4 * st;
  I4 r = {s0, s1, s2, s3};
  const V4 g = {gain, gain, gain, gain};
  for (int k = 0; k < m; k += 4, out += 8) {
    // The low 20 bits are the fraction, scaled here to 0..1.
    const V4 frac = __builtin_convertvector(r & kFracMask, V4) * (1.0f / kOne);
    const V2 p0 = Load2(d + (s0 >> kFracBits)), p1 = Load2(d + (s1 >> kFracBits));
    const V2 p2 = Load2(d + (s2 >> kFracBits)), p3 = Load2(d + (s3 >> kFracBits));
    s0 += st4, s1 += st4, s2 += st4, s3 += st4;
    r += st4;
    const V4 q01 = {p0[0], p0[1], p1[0], p1[1]};
    const V4 q23 = {p2[0], p2[1], p3[0], p3[1]};
    // Even lanes hold the d[i] of the four frames and odd lanes their d[i + 1].
    const V4 a = __builtin_shufflevector(q01, q23, 0, 2, 4, 6);
    const V4 b = __builtin_shufflevector(q01, q23, 1, 3, 5, 7);
    const V4 v = (a + (b - a) * frac) * g;
    // Doubling the lanes sends each mono value to both left and right.
    Store4(out, Load4(out) + __builtin_shufflevector(v, v, 0, 0, 1, 1));
    Store4(out + 4, Load4(out + 4) + __builtin_shufflevector(v, v, 2, 2, 3, 3));
  }
}

// The same for a stereo clip: one load of {left, right} at i and at i + 1 per frame.
void RunStereo(const float* d, std::int32_t r0, std::int32_t st, int m, float gain, float* out) {
  std::int32_t s0 = r0, s1 = r0 + st, s2 = r0 + 2 * st, s3 = r0 + 3 * st;
  const std::int32_t st4 = 4 * st;
  I4 r = {s0, s1, s2, s3};
  const V4 g = {gain, gain, gain, gain};
  for (int k = 0; k < m; k += 4, out += 8) {
    const V4 frac = __builtin_convertvector(r & kFracMask, V4) * (1.0f / kOne);
    // A stereo frame is two floats, so the frame index doubles.
    const V4 q0 = Load4(d + 2 * (s0 >> kFracBits)), q1 = Load4(d + 2 * (s1 >> kFracBits));
    const V4 q2 = Load4(d + 2 * (s2 >> kFracBits)), q3 = Load4(d + 2 * (s3 >> kFracBits));
    s0 += st4, s1 += st4, s2 += st4, s3 += st4;
    r += st4;
    const V4 a01 = __builtin_shufflevector(q0, q1, 0, 1, 4, 5);
    const V4 b01 = __builtin_shufflevector(q0, q1, 2, 3, 6, 7);
    const V4 a23 = __builtin_shufflevector(q2, q3, 0, 1, 4, 5);
    const V4 b23 = __builtin_shufflevector(q2, q3, 2, 3, 6, 7);
    // Both channels of a frame share its fraction.
    const V4 f01 = __builtin_shufflevector(frac, frac, 0, 0, 1, 1);
    const V4 f23 = __builtin_shufflevector(frac, frac, 2, 2, 3, 3);
    Store4(out, Load4(out) + (a01 + (b01 - a01) * f01) * g);
    Store4(out + 4, Load4(out + 4) + (a23 + (b23 - a23) * f23) * g);
  }
}

}  // namespace

void MixResampled(const AudioClip& clip, double pos, double step, bool loop, int frames, float gain, float* out) {
  const float* d = clip.data().data();
  const std::int64_t ch = clip.channels();
  // Mono feeds both sides from channel 0; beyond two channels, the first two are heard.
  const int right = ch > 1 ? 1 : 0;
  const std::int64_t samples = clip.samples();
  const double n = static_cast<double>(samples);
  const bool fast = (ch == 1 || ch == 2) && step >= 0.0 && step <= kMaxFastStep;
  const auto st = fast ? static_cast<std::int32_t>(std::lround(step * kOne)) : 0;
  if (loop) pos = std::fmod(pos, n);
  int j = 0;
  while (j < frames) {
    if (pos >= n) {
      if (!loop) return;
      pos -= n;
      // One subtraction is enough unless a step is longer than the clip.
      if (pos >= n) pos = std::fmod(pos, n);
    }
    const auto i0 = static_cast<std::int64_t>(pos);
    if (fast) {
      const auto r0 = static_cast<std::int32_t>((pos - static_cast<double>(i0)) * kOne);
      // Frame k may run while (r0 + k·st) >> kFracBits <= samples - 2 - i0: both of its reads inside the clip.
      const std::int64_t room = (samples - 2 - i0) * kOne + kFracMask - r0;
      // With 100 samples, i0 90, r0 0 and a step of 1, room is just under 9 frames, so m becomes 8
      // + 1 = 9 and is rounded down to 8. The last of those reads frames 97 and 98.
      std::int64_t m = std::min<std::int64_t>(kBlock, frames - j);
      if (room < 0) m = 0;
      else if (st > 0 && room < (m - 1) * st) m = room / st + 1;  // divides only near the end
      m &= ~std::int64_t{3};
      if (m > 0) {
        const int count = static_cast<int>(m);
        if (ch == 1) RunMono(d + i0, r0, st, count, gain, out + 2 * j);
        else RunStereo(d + 2 * i0, r0, st, count, gain, out + 2 * j);
        j += count;
        // Advancing by the exact step discards the rounding of st, which is at most 128 * 2^-21 =
        // 2^-14 of a frame per block.
        pos += static_cast<double>(count) * step;
        continue;
      }
    }
    const float frac = static_cast<float>(pos - static_cast<double>(i0));
    std::int64_t i1 = i0 + 1;
    const bool pastEnd = i1 >= samples;
    // When looping, the last frame blends into the first; otherwise it blends towards zero, and
    // index 0 merely keeps the pointer inside the clip.
    if (pastEnd) i1 = 0;
    const float* a = d + i0 * ch;
    const float* b = d + i1 * ch;
    const float bl = pastEnd && !loop ? 0.0f : b[0];
    const float br = pastEnd && !loop ? 0.0f : b[right];
    out[2 * j] += (a[0] + (bl - a[0]) * frac) * gain;
    out[2 * j + 1] += (a[right] + (br - a[right]) * frac) * gain;
    pos += step;
    ++j;
  }
}

void AddScaled(float* to, const float* from, int count, float gain) {
  const V4 g = {gain, gain, gain, gain};
  int i = 0;
  for (; i + 4 <= count; i += 4) Store4(to + i, Load4(to + i) + Load4(from + i) * g);
  // Finishes the up to three floats left over: a count of 10 is 8 above and 2 here.
  for (; i < count; ++i) to[i] += from[i] * gain;
}
