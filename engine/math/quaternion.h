#pragma once

#include "engine/math/vector3.h"

// A rotation as a unit quaternion (x, y, z imaginary, w real). Angles are degrees.
//
// Rotations follow the left-handed axes: a positive angle turns clockwise as seen from the tip
// of the axis. +90 about up takes forward to right, +90 about right takes up to forward, +90
// about forward takes right to up.
struct Quaternion {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

  // Identity.
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // a * b rotates by b first, then by a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Rotates v; q must be unit length.
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  // Approximate: true when the two describe (nearly) the same rotation, q and -q included:
  // |Dot(a, b)| > 1 - 1e-6, which lets rotations up to about 0.16 degrees apart compare equal.
  friend bool operator==(Quaternion a, Quaternion b) { return Mathf::Abs(Dot(a, b)) > 1.0f - 1e-6f; }

  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Identity for a zero quaternion.
  static Quaternion Inverse(Quaternion q);
  // The angle in degrees (0..180) of the rotation taking a to b.
  static float Angle(Quaternion a, Quaternion b);

  // Identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  // Angle in 0..360 and unit axis; (0, right) for the identity.
  void ToAngleAxis(float& angle, Vector3& axis) const;

  // Rotates by z about forward first, then x about right, then y about up.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // The angles Euler would take to build this rotation, each in [0, 360). At x = +-90 the y
  // and z turns share one axis; z reads back 0 and y takes the whole turn.
  Vector3 eulerAngles() const;

  // Maps forward onto `forward` and up as close to `up` as it can. A zero forward gives the
  // identity; a forward parallel to `up` gives the shortest turn from forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // The shortest rotation taking from's direction to to's; a half turn about some
  // perpendicular axis for opposite directions, identity if either is zero.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  // Constant angular speed along the shorter arc; t clamped to 0..1.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Component blend along the shorter arc, normalized; t clamped. Cheaper than Slerp, uneven speed.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegreesDelta; never overshoots.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  // Identity for a (nearly) zero quaternion.
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }
};
