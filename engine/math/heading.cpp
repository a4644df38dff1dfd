/*
 * Turns an axis by the rotation and reads its x-z angle, using right when forward is nearly
 * vertical.
 */
#include "engine/math/heading.h"

#include "engine/math/mathf.h"

#include <cmath>

float HeadingDegrees(const Quaternion& q) {
  const Vector3 f = q * Vector3::forward();
  if (f.x * f.x + f.z * f.z > 1e-8f) return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
  const Vector3 r = q * Vector3::right();
  return std::atan2(-r.z, r.x) * Mathf::Rad2Deg;
}
