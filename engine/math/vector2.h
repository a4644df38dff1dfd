/*
 * Provides a two-component float vector that is passed and returned by value. The simple
 * arithmetic is constexpr and inline, while functions needing the math library or string
 * formatting are only declared. The compound operators reuse the binary ones, and the helpers
 * build on Dot, sqrMagnitude and normalized().
 */
#pragma once

#include "engine/math/mathf.h"

#include <cassert>
#include <string>

// The name is enough for the conversion below, which takes a reference. vector3.h includes this
// header, so including it here would make a cycle.
struct Vector3;

// Any pair of floats is a valid value, so x and y can be written directly.
struct Vector2 {
  float x = 0.0f, y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Drops z; defined in vector3.h.
  constexpr explicit Vector2(const Vector3& v);

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  // Zero is not checked: with IEEE floats it gives infinities or NaN, so callers such as
  // normalized() test the length first.
  friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr Vector2& operator/=(float s) { return *this = *this / s; }
  // Exact comparison.
  friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

  constexpr float& operator[](int i) {
    // The assert disappears when NDEBUG is defined; any index other than 0 then selects y.
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }

  // Enough for comparing lengths without a square root. Components beyond about 1.8e19 overflow
  // the square to infinity.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const;
  // Zero when the magnitude is below 1e-5.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }

  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  // Clamping t keeps the result on the segment between a and b.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    // Between 2 and 10, t = 0.25 gives 4 and t = 1.5 runs past the end to 14. At t = 1 rounding
    // may miss b slightly.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Lands exactly on target once it is within maxDistanceDelta; a negative delta moves away from
  // it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // Unsigned angle in degrees, 0..180; 0 if either vector is zero.
  static float Angle(Vector2 from, Vector2 to);
  // Positive when `to` is counter-clockwise from `from`.
  static float SignedAngle(Vector2 from, Vector2 to);
  // Shortens v but never lengthens it: a vector already within maxLength comes back unchanged.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  // Zero when onNormal is (nearly) zero.
  static Vector2 Project(Vector2 v, Vector2 onNormal);
  // What remains of v once its part along planeNormal is removed. A zero normal removes nothing,
  // so v comes back whole.
  static Vector2 ProjectOnPlane(Vector2 v, Vector2 planeNormal) { return v - Project(v, planeNormal); }
  // Mirrors inDirection about the line with unit normal inNormal.
  static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
    // (1, -1) about the normal (0, 1) has dot -1, so (0, -2) is subtracted and the result is (1,
    // 1). A normal that is not unit length would scale the correction wrongly.
    return inDirection - inNormal * (2.0f * Dot(inNormal, inDirection));
  }
  // Works per component, so the result can be neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

  // "(X, Y)", each with one decimal, as the log writes a point.
  std::string ToString() const;

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }
};
