#include "engine/physics/collider_shape.h"

#include "tests/support/math_assertions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct OverlapCase {
  const char* name;
  ColliderShape s, t;
  bool overlap;
};

const Quaternion kYaw45 = Quaternion::Euler(0, 45, 0);
const Quaternion kRoll45 = Quaternion::Euler(0, 0, 45);
const Vector3 kUnit(0.5f, 0.5f, 0.5f);  // half extents of a unit box

// A unit box, with the whole arrangement turned by `frame` so that no world axis lines up with it.
ColliderShape UnitBox(Vector3 center, Quaternion rotation, Quaternion frame = Quaternion::Euler(30, 20, 10)) {
  return ColliderShape::Box(frame * center, frame * rotation, kUnit);
}
const Quaternion kPitch45 = Quaternion::Euler(45, 0, 0);

const OverlapCase kCases[] = {
    {"SpheresApart", ColliderShape::Sphere({0, 0, 0}, 1), ColliderShape::Sphere({2.01f, 0, 0}, 1), false},
    {"SpheresTouching", ColliderShape::Sphere({0, 0, 0}, 1), ColliderShape::Sphere({0, 2, 0}, 1), true},
    {"SphereNearABoxCornerButApart", ColliderShape::Box({0, 0, 0}, Quaternion::identity(), kUnit),
     ColliderShape::Sphere({0.9f, 0.9f, 0.9f}, 0.6f), false},
    {"SphereOverABoxCorner", ColliderShape::Box({0, 0, 0}, Quaternion::identity(), kUnit),
     ColliderShape::Sphere({0.8f, 0.8f, 0.8f}, 0.6f), true},
    {"SphereInsideABox", ColliderShape::Box({0, 0, 0}, Quaternion::identity(), {5, 5, 5}),
     ColliderShape::Sphere({1, 1, 1}, 0.1f), true},
    {"SphereBesideATurnedBoxFace", ColliderShape::Box({0, 0, 0}, kYaw45, kUnit),
     ColliderShape::Sphere({0.5f, 0, 0.5f}, 0.2f), false},
    {"BoxesSideBySide", ColliderShape::Box({0, 0, 0}, Quaternion::identity(), kUnit),
     ColliderShape::Box({1.0f, 0, 0}, Quaternion::identity(), kUnit), true},
    {"BoxesApart", ColliderShape::Box({0, 0, 0}, Quaternion::identity(), kUnit),
     ColliderShape::Box({1.01f, 0, 0}, Quaternion::identity(), kUnit), false},
    // Their world boxes overlap; only an edge-crossing or face axis of the turned boxes separates them.
    {"TurnedBoxesWhoseAxisAlignedBoundsOverlap", ColliderShape::Box({0, 0, 0}, kYaw45, kUnit),
     ColliderShape::Box({0.75f, 0, 0.75f}, kYaw45, kUnit), false},
    {"TurnedBoxCornerIntoABox", ColliderShape::Box({0, 0, 0}, Quaternion::identity(), kUnit),
     ColliderShape::Box({1.15f, 0, 0}, kYaw45, kUnit), true},
    // A ridge along z under a ridge along x: only the cross of the two edges can part them.
    {"CrossedRidgesApart", UnitBox({0, 0, 0}, kRoll45), UnitBox({0, 1.5f, 0}, kPitch45), false},
    {"CrossedRidgesCutting", UnitBox({0, 0, 0}, kRoll45), UnitBox({0, 1.3f, 0}, kPitch45), true},
    {"CapsuleThroughABox", ColliderShape::Box({0, 0, 0}, Quaternion::identity(), kUnit),
     ColliderShape::Capsule({-5, 0, 0}, {5, 0, 0}, 0.1f), true},
    {"CapsulePastABoxEdge", ColliderShape::Box({0, 0, 0}, Quaternion::identity(), kUnit),
     ColliderShape::Capsule({-5, 0.8f, 0.8f}, {5, 0.8f, 0.8f}, 0.4f), false},
    {"CapsuleGrazingABoxEdge", ColliderShape::Box({0, 0, 0}, Quaternion::identity(), kUnit),
     ColliderShape::Capsule({-5, 0.8f, 0.8f}, {5, 0.8f, 0.8f}, 0.43f), true},
    {"CapsuleEndNearABox", ColliderShape::Box({0, 0, 0}, Quaternion::identity(), kUnit),
     ColliderShape::Capsule({0, 0.9f, 0}, {0, 3, 0}, 0.39f), false},
    {"SphereBesideACapsuleMiddle", ColliderShape::Capsule({0, -2, 0}, {0, 2, 0}, 0.5f),
     ColliderShape::Sphere({1.4f, 0.5f, 0}, 0.89f), false},
    {"SphereOnACapsuleMiddle", ColliderShape::Capsule({0, -2, 0}, {0, 2, 0}, 0.5f),
     ColliderShape::Sphere({1.4f, 0.5f, 0}, 0.91f), true},
    {"SphereOffACapsuleEnd", ColliderShape::Capsule({0, -2, 0}, {0, 2, 0}, 0.5f),
     ColliderShape::Sphere({0, 3.2f, 0}, 0.69f), false},
    {"CrossedCapsulesApart", ColliderShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.3f),
     ColliderShape::Capsule({0, 0.7f, -2}, {0, 0.7f, 2}, 0.3f), false},
    {"CrossedCapsulesTouching", ColliderShape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.3f),
     ColliderShape::Capsule({0, 0.5f, -2}, {0, 0.5f, 2}, 0.3f), true},
    {"ParallelCapsulesEndToEnd", ColliderShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
     ColliderShape::Capsule({0, 3.1f, 0}, {0, 5, 0}, 0.5f), false},
};

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlap, AgreesBothWaysRound) {
  const OverlapCase& k = GetParam();
  EXPECT_EQ(ColliderShape::Overlap(k.s, k.t), k.overlap);
  EXPECT_EQ(ColliderShape::Overlap(k.t, k.s), k.overlap);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ShapeOverlap, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A sphere swept at a box meets its face, its rounded edge or its rounded corner; one already inside is pushed out.
TEST(ShapeSweep, ASweptSphereMeetsTheBoxRoundedByItsRadius) {
  const ColliderShape box = ColliderShape::Box(Vector3::zero(), Quaternion::identity(), Vector3(0.5f, 0.5f, 0.5f));
  struct Case {
    const char* name;
    Vector3 from, direction;
    float distance;
    Vector3 normal;
  };
  const float d2 = std::sqrt(2.0f) * 1.5f - 0.5f;  // to the edge along z at (0.5, 0.5)
  const float d3 = std::sqrt(3.0f) * 1.5f - 0.5f;  // to the corner (0.5, 0.5, 0.5)
  const Vector3 diag2 = Vector3(-1, -1, 0).normalized(), diag3 = Vector3(-1, -1, -1).normalized();
  const Case cases[] = {
      {"face", {3, 0.2f, 0}, {-1, 0, 0}, 2.0f, {1, 0, 0}},
      {"edge", {2, 2, 0}, diag2, d2, Vector3(1, 1, 0).normalized()},
      {"corner", {2, 2, 2}, diag3, d3, Vector3(1, 1, 1).normalized()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColliderShape::Hit h;
    ASSERT_TRUE(box.SweepSphere(c.from, 0.5f, c.direction, 10.0f, h));
    EXPECT_NEAR(h.distance, c.distance, 1e-4f);
    EXPECT_TRUE(mathtest::Near(h.normal, c.normal, 1e-4f)) << h.normal;
    EXPECT_FALSE(box.SweepSphere(c.from, 0.5f, c.direction, c.distance - 0.01f, h));  // short of it
  }
  // Passing the corner by a hair beyond the rounding: a miss, where the box grown square would be hit.
  ColliderShape::Hit h;
  EXPECT_FALSE(box.SweepSphere(Vector3(0.5f + 0.5f * 0.75f, 3, 0.5f + 0.5f * 0.75f), 0.5f, Vector3(0, -1, 0), 10, h));
  Vector3 n;
  float depth = 0;
  ASSERT_TRUE(box.SpherePenetration(Vector3(0.3f, 0.1f, 0), 0.5f, n, depth));
  EXPECT_EQ(n, Vector3(1, 0, 0));
  EXPECT_NEAR(depth, 0.7f, 1e-5f);
  EXPECT_FALSE(box.SpherePenetration(Vector3(1.0f, 0, 0), 0.5f, n, depth));  // touching is not inside
}

}  // namespace
