#include "engine/physics/collider_shape.h"

#include <gtest/gtest.h>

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

}  // namespace
