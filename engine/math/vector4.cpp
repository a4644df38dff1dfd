/*
 * Implements the Vector4 functions that need a square root or a guarded division, with w counted
 * like the other components.
 */
#include "engine/math/vector4.h"

#include <cmath>

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
  const float m = magnitude();
  return m > 1e-5f ? *this / m : zero();
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  const Vector4 d = target - current;
  const float sqr = d.sqrMagnitude();
  // The arrival test snaps exactly to target and keeps a zero distance out of the division below.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + d * (maxDistanceDelta / std::sqrt(sqr));
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
  const float sqr = onNormal.sqrMagnitude();
  // A squared length this small would make the quotient meaningless.
  if (sqr < 1e-15f) return zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}
