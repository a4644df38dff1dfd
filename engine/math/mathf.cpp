/*
 * Implements the scalar helpers that are not constexpr in the header. The angle functions rest on
 * DeltaAngle, which in turn rests on Repeat, so a change to the wrapping rule reaches them all.
 * SmoothDamp keeps its state in the caller's velocity, which must be passed back on the next call.
 * Many of the rest forward straight to the standard math library without checking their domain, so
 * Sqrt of a negative gives NaN.
 */
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>

float Mathf::Min(std::initializer_list<float> values) { return values.size() ? std::min(values) : 0.0f; }
int Mathf::Min(std::initializer_list<int> values) { return values.size() ? std::min(values) : 0; }
float Mathf::Max(std::initializer_list<float> values) { return values.size() ? std::max(values) : 0.0f; }
int Mathf::Max(std::initializer_list<int> values) { return values.size() ? std::max(values) : 0; }

// From 350 to 10 at t = 0.5 this gives 350 + 20 * 0.5 = 360, not 0.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Aims at current + delta rather than target, so the step takes the short way: 350 toward 10 by
  // 5 gives 355.
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::Repeat(float t, float length) {
  // fmod is exact; only the wrap of a negative remainder can round, up to `length` itself.
  float r = std::fmod(t, length);
  if (r < 0.0f) r += length;
  // A tiny negative remainder plus length can round to length, which lies outside the half-open
  // range.
  return r >= length ? 0.0f : r;
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With length 3, t = 4 gives 3 - |4 - 3| = 2, on the way back down.
  return length - Abs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = t * t * (3.0f - 2.0f * t);
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  // The floor keeps the division below finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  // A cheap, accurate-enough stand-in for exp(-omega * dt).
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  // Saved because target is moved closer below, while the overshoot test needs the real one.
  const float goal = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the gap limits the speed: maxSpeed 10 and smoothTime 0.5 let the spring see at most 5
  // units.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;

  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  // A large step can carry the spring past the goal; land on it instead.
  if ((goal - current > 0.0f) == (output > goal)) {
    output = goal;
    velocity = 0.0f;
  }
  return output;
}

bool Mathf::Approximately(float a, float b) {
  // The denormal term keeps the tolerance above zero, so 0 and 0 pass the strict comparison.
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// nearbyint rounds in the current mode, which is round-to-nearest-even unless someone changed it.
float Mathf::Round(float f) { return std::nearbyint(f); }
int Mathf::RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
int Mathf::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
int Mathf::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
float Mathf::Floor(float f) { return std::floor(f); }
float Mathf::Ceil(float f) { return std::ceil(f); }

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float p) { return std::exp(p); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Log(float f, float base) { return std::log(f) / std::log(base); }
float Mathf::Log10(float f) { return std::log10(f); }
float Mathf::Sin(float radians) { return std::sin(radians); }
float Mathf::Cos(float radians) { return std::cos(radians); }
float Mathf::Tan(float radians) { return std::tan(radians); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 1) return 1;
  constexpr int kLargest = 1 << 30;
  // Returning here also keeps the doubling loop from shifting past the range of int.
  if (value >= kLargest) return kLargest;
  int upper = 1;
  while (upper < value) upper <<= 1;
  const int lower = upper >> 1;
  // For 5 the distances are 1 and 3, giving 4; for 6 they tie at 2, giving 8.
  return value - lower < upper - value ? lower : upper;
}
