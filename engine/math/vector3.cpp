#include "engine/math/vector3.h"

#include <cmath>

namespace {

// Below this squared length a direction is treated as absent.
constexpr float kTinySqr = 1e-15f;

// Some unit vector perpendicular to unit v.
Vector3 AnyPerpendicular(Vector3 v) {
  const Vector3 other = std::fabs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
  return Vector3::Cross(v, other).normalized();
}

}  // namespace

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
  const float m = magnitude();
  return m > 1e-5f ? *this / m : zero();
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  const float lenA = a.magnitude();
  const float lenB = b.magnitude();
  if (lenA < 1e-5f || lenB < 1e-5f) return LerpUnclamped(a, b, t);

  const Vector3 dirA = a / lenA;
  const Vector3 dirB = b / lenB;
  const float angle = std::atan2(Cross(dirA, dirB).magnitude(), Dot(dirA, dirB));
  // The component of dirB orthogonal to dirA spans the plane of the turn.
  Vector3 ortho = (dirB - dirA * Dot(dirA, dirB)).normalized();
  if (ortho == zero()) {
    if (Dot(dirA, dirB) > 0.0f) return LerpUnclamped(a, b, t);
    ortho = AnyPerpendicular(dirA);
  }
  const float turn = angle * t;
  const Vector3 dir = dirA * std::cos(turn) + ortho * std::sin(turn);
  return dir * Mathf::LerpUnclamped(lenA, lenB, t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 d = target - current;
  const float sqr = d.sqrMagnitude();
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + d * (maxDistanceDelta / std::sqrt(sqr));
}

// atan2 of |cross| and dot stays accurate near 0 and 180, where acos of a cosine does not.
float Vector3::Angle(Vector3 from, Vector3 to) {
  return std::atan2(Cross(from, to).magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  const float angle = Angle(from, to);
  return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  if (v.sqrMagnitude() <= maxLength * maxLength) return v;
  return v.normalized() * maxLength;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sqr = onNormal.sqrMagnitude();
  if (sqr < kTinySqr) return zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}
