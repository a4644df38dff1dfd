/*
 * Holds the Vector2 functions that need a square root, an arctangent or text formatting. Lengths
 * are compared squared where possible, and near-zero directions are caught before a division,
 * giving the zero vector.
 */
#include "engine/math/vector2.h"

#include <cmath>
#include <cstdio>

namespace {

// Below this squared length a direction is treated as absent.
constexpr float kTinySqr = 1e-15f;

}  // namespace

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
  const float m = magnitude();
  return m > 1e-5f ? *this / m : zero();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 d = target - current;
  const float sqr = d.sqrMagnitude();
  // Returning target itself makes arrival exact, and the zero test protects the division below. A
  // negative delta skips the arrival test and moves away from target.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + d * (maxDistanceDelta / std::sqrt(sqr));
}

// atan2 of cross and dot stays accurate near 0 and 180, where acos of a cosine does not.
float Vector2::Angle(Vector2 from, Vector2 to) {
  const float cross = from.x * to.y - from.y * to.x;
  return std::atan2(std::fabs(cross), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  const float cross = from.x * to.y - from.y * to.x;
  // From (1, 0) to (0, 1) the cross is 1 and the dot 0, which gives +90; swapping the two gives
  // -90.
  return std::atan2(cross, Dot(from, to)) * Mathf::Rad2Deg;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  if (v.sqrMagnitude() <= maxLength * maxLength) return v;
  return v.normalized() * maxLength;
}

Vector2 Vector2::Project(Vector2 v, Vector2 onNormal) {
  const float sqr = onNormal.sqrMagnitude();
  if (sqr < kTinySqr) return zero();
  // Dividing by the squared length means onNormal need not be unit: (3, 4) onto (2, 0) is 6 / 4 =
  // 1.5 times (2, 0), or (3, 0).
  return onNormal * (Dot(v, onNormal) / sqr);
}

std::string Vector2::ToString() const {
  char text[96];
  // The largest float prints as 39 digits plus sign and decimal, so two of them with the
  // punctuation still fit in 96 characters.
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(x), static_cast<double>(y));
  return text;
}
