/*
 * Gives tests vector and quaternion comparisons that return an AssertionResult, so a failed
 * EXPECT_TRUE prints both values through the stream operators here.
 */
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// The operators sit outside mathtest, beside the types they print, so that argument-dependent
// lookup finds them from inside googletest as well.
inline std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << "(" << v.x << ", " << v.y << ")"; }
inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, Vector4 v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

namespace mathtest {

inline testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  // Each axis is checked by itself, not the distance: with tolerance 0.1, an offset of 0.09 on all
  // three axes passes although the points are about 0.156 apart. A NaN fails, since its comparison
  // is false.
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
      std::fabs(actual.z - expected.z) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

inline testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
  return Near(Vector3(actual), Vector3(expected), tolerance);
}

// Same rotation, q and -q alike, compared component-wise (much tighter than Quaternion ==).
inline testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-5f) {
  // A negative dot product means the two lie on opposite sides, so actual is negated first: (0, 0,
  // 0, -1) against (0, 0, 0, 1) has dot -1 and then matches exactly.
  const float sign = Quaternion::Dot(actual, expected) < 0.0f ? -1.0f : 1.0f;
  if (std::fabs(actual.x * sign - expected.x) <= tolerance && std::fabs(actual.y * sign - expected.y) <= tolerance &&
      std::fabs(actual.z * sign - expected.z) <= tolerance && std::fabs(actual.w * sign - expected.w) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << actual << " is not the rotation " << expected;
}

}  // namespace mathtest
