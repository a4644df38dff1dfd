#pragma once

#include <initializer_list>
#include <limits>

// Scalar helpers in single precision. Angles are degrees unless a name says otherwise; the
// trigonometric functions take and return radians.
struct Mathf {
  Mathf() = delete;

  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive float (a denormal); Approximately scales its tolerance from it.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
  static constexpr int Abs(int i) { return i < 0 ? -i : i; }
  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // An empty list gives 0.
  static float Min(std::initializer_list<float> values);
  static int Min(std::initializer_list<int> values);
  static float Max(std::initializer_list<float> values);
  static int Max(std::initializer_list<int> values);

  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where `value` lies between a and b, clamped to 0..1; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // Like Lerp, but takes the short way round the circle; the result is not wrapped.
  static float LerpAngle(float a, float b, float t);
  // Steps towards target by at most maxDelta; a negative maxDelta moves away.
  static float MoveTowards(float current, float target, float maxDelta);
  // MoveTowards for angles, the short way round; never overshoots target.
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // The shortest signed difference target - current, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // t wrapped into [0, length) for length > 0, negative t included.
  static float Repeat(float t, float length);
  // Goes 0 -> length -> 0 as t runs over 0 .. 2 * length.
  static float PingPong(float t, float length);
  // Hermite interpolation from -> to, flat at both ends; t clamped.
  static float SmoothStep(float from, float to, float t);
  // Critically damped approach to target over roughly smoothTime seconds, speed capped at
  // maxSpeed. `velocity` carries state between calls; never passes target. A deltaTime <= 0
  // leaves everything unchanged.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                          float deltaTime);
  // True when a and b differ by less than a millionth of the larger magnitude (or by a few
  // denormals, near zero).
  static bool Approximately(float a, float b);

  // Halves round to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0.
  static float Round(float f);
  // f must fit in an int.
  static int RoundToInt(float f);
  static int FloorToInt(float f);
  static int CeilToInt(float f);
  static float Floor(float f);
  static float Ceil(float f);

  static float Sqrt(float f);
  static float Pow(float f, float p);
  static float Exp(float p);
  static float Log(float f);
  static float Log(float f, float base);
  static float Log10(float f);
  static float Sin(float radians);
  static float Cos(float radians);
  static float Tan(float radians);
  static float Asin(float f);
  static float Acos(float f);
  static float Atan(float f);
  static float Atan2(float y, float x);

  // Zero and negatives are not powers of two.
  static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  // The nearest power of two, the larger one on a tie; 1 for values below 1, at most 2^30.
  static int ClosestPowerOfTwo(int value);
};
