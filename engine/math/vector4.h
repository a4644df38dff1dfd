/*
 * Provides a four-component float vector whose operations treat w exactly like x, y and z, with no
 * division by w anywhere. Simple arithmetic is constexpr and inline; lengths, stepping and
 * projection are only declared. Lerp clamps t and passes it on to LerpUnclamped, and the compound
 * operators reuse the binary ones.
 */
#pragma once

#include "engine/math/mathf.h"

#include <cassert>

// Homogeneous points, matrix rows and columns.
struct Vector4 {
  // w starts at 0, so a homogeneous point, which carries w = 1, has to set it explicitly.
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
  friend constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
  // Dividing by zero is not checked and yields infinities or NaN.
  friend constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
  constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
  constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
  constexpr Vector4& operator*=(float s) { return *this = *this * s; }
  constexpr Vector4& operator/=(float s) { return *this = *this / s; }
  // Exact comparison.
  friend constexpr bool operator==(Vector4 a, Vector4 b) {
    // A NaN component makes a vector unequal even to itself, while 0 and -0 compare equal.
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
  }

  constexpr float& operator[](int i) {
    assert(i >= 0 && i < 4);
    // Without the assert, an index outside 0..2 falls through to w.
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }
  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 4);
    return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
  }

  // Includes w, so the point (3, 4, 0, 1) has squared length 26, not 25.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const;
  // Zero when the magnitude is below 1e-5.
  Vector4 normalized() const;
  // Leaves zero, not a unit vector, when the length is too small to give a direction.
  void Normalize() { *this = normalized(); }

  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // A difference in w adds to the distance; two points with equal w get their ordinary 3D
  // distance.
  static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    // Weights are not limited here: t below 0 or above 1 extrapolates along the same line, w
    // included.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
  // Zero when onNormal is (nearly) zero.
  static Vector4 Project(Vector4 v, Vector4 onNormal);
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    // Each component is chosen on its own, so the result may mix both inputs.
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
};
