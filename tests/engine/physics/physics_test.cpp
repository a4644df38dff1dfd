/*
 * Checks scene-wide 3D ray casts: the nearest hit, the sorted list of all hits, and the filters
 * for distance, layer, triggers and active state. Tests place boxes along +z and cast one shared
 * ray from the origin through them. The filter table changes only the nearer of two boxes, so the
 * name that comes back tells whether that box was seen. The remaining tests cover colliders that
 * are woken, moved or destroyed between casts.
 */
#include "engine/physics/physics.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/headless_test.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

class PhysicsTest : public HeadlessTest {
 protected:
  // The box keeps its default size of 1, so its near face is at z - 0.5: a box at 5 is hit at 4.5.
  BoxCollider* BoxAt(const char* name, float z) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(Vector3(0, 0, z));
    return go->AddComponent<BoxCollider>();
  }
  const Ray forward_{Vector3(0, 0, 0), Vector3(0, 0, 1)};
};

TEST_F(PhysicsTest, TheNearestOfSeveralHitsWins) {
  // Created out of distance order, so an answer in creation order would fail.
  BoxAt("Far", 15);
  BoxCollider* nearBox = BoxAt("Near", 5);
  BoxAt("Middle", 10);
  // Nearest to the origin along z but 5 off to the side, so it must not appear among the hits.
  GameObject::Create("Aside")->AddComponent<SphereCollider>()->transform()->SetPosition(Vector3(5, 0, 2));

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward_, hit));
  EXPECT_EQ(hit.collider.get(), nearBox);
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  EXPECT_EQ(hit.gameObject()->name(), "Near");

  const std::vector<RaycastHit> all = Physics::RaycastAll(forward_);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject()->name(), "Near");
  EXPECT_EQ(all[1].gameObject()->name(), "Middle");
  EXPECT_EQ(all[2].gameObject()->name(), "Far");
  // The faces are at 4.5, 9.5 and 14.5, so a limit of 10 leaves two.
  EXPECT_EQ(Physics::RaycastAll(forward_, 10.0f).size(), 2u);
}

TEST_F(PhysicsTest, MissLeavesTheHitUntouched) {
  BoxAt("Box", 5);
  RaycastHit hit;
  // A marker value that a miss must not overwrite.
  hit.distance = 123.0f;
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit));
  EXPECT_FLOAT_EQ(hit.distance, 123.0f);
  EXPECT_FALSE(hit.collider);
}

// The near box is changed by each case; the far one stays an ordinary collider.
struct FilterCase {
  const char* name;
  // Runs once both boxes stand and before the cast.
  std::function<void(BoxCollider* nearBox)> change;
  float maxDistance;
  int layerMask;
  QueryTriggerInteraction triggers;
  const char* expected;  // the object hit, or null for none
};

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr auto kCollide = QueryTriggerInteraction::Collide;
constexpr auto kIgnore = QueryTriggerInteraction::Ignore;

// Near is hit at 4.5 and Far at 9.5, so a limit of 4.5 still counts and 4.4 reaches neither. The
// mask holds one bit per layer: ~(1 << 5) hides layer 5 only, and 1 << 31 is the sign bit of an
// int, so a mask may be negative and still select a layer. Layer 40 has no bit, and such a box is
// passed over even with all layers selected.
const FilterCase kFilterCases[] = {
    {"Plain", [](BoxCollider*) {}, kInf, Physics::kAllLayers, kCollide, "Near"},
    {"Disabled", [](BoxCollider* b) { b->SetEnabled(false); }, kInf, Physics::kAllLayers, kCollide, "Far"},
    {"InactiveObject", [](BoxCollider* b) { b->gameObject()->SetActive(false); }, kInf, Physics::kAllLayers, kCollide, "Far"},
    {"InactiveParent",
     [](BoxCollider* b) {
       GameObject* parent = GameObject::Create("Parent");
       // The box's own object is never switched off here; its inactive parent alone has to hide
       // it.
       b->transform()->SetParent(parent->transform());
       parent->SetActive(false);
     },
     kInf, Physics::kAllLayers, kCollide, "Far"},
    {"TriggerSeen", [](BoxCollider* b) { b->SetIsTrigger(true); }, kInf, Physics::kAllLayers, kCollide, "Near"},
    {"TriggerIgnored", [](BoxCollider* b) { b->SetIsTrigger(true); }, kInf, Physics::kAllLayers, kIgnore, "Far"},
    {"OtherLayerMasked", [](BoxCollider* b) { b->gameObject()->SetLayer(5); }, kInf, ~(1 << 5), kCollide, "Far"},
    {"OnlyItsLayer", [](BoxCollider* b) { b->gameObject()->SetLayer(31); }, kInf, 1 << 31, kCollide, "Near"},
    {"LayerOutOfRange", [](BoxCollider* b) { b->gameObject()->SetLayer(40); }, kInf, Physics::kAllLayers, kCollide, "Far"},
    {"ExactlyAtTheLimit", [](BoxCollider*) {}, 4.5f, Physics::kAllLayers, kCollide, "Near"},
    {"BeyondTheLimit", [](BoxCollider*) {}, 4.4f, Physics::kAllLayers, kCollide, nullptr},
    {"ZeroDistance", [](BoxCollider*) {}, 0.0f, Physics::kAllLayers, kCollide, nullptr},
    {"NegativeDistance", [](BoxCollider*) {}, -1.0f, Physics::kAllLayers, kCollide, nullptr},
    {"NoLayers", [](BoxCollider*) {}, kInf, 0, kCollide, nullptr},
};

class PhysicsFilter : public PhysicsTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(PhysicsFilter, ChoosesWhatTheRaySees) {
  const FilterCase& k = GetParam();
  BoxCollider* nearBox = BoxAt("Near", 5);
  BoxAt("Far", 10);
  k.change(nearBox);
  RaycastHit hit;
  const bool got = Physics::Raycast(forward_, hit, k.maxDistance, k.layerMask, k.triggers);
  // A null expected name stands for a miss, and the assertion stops the test before that null is
  // compared with a name.
  ASSERT_EQ(got, k.expected != nullptr);
  if (got) {
    EXPECT_EQ(hit.gameObject()->name(), k.expected);
  }
  // The list query gets the same arguments and must agree with the single one: the same object
  // first, or nothing at all.
  const auto all = Physics::RaycastAll(forward_, k.maxDistance, k.layerMask, k.triggers);
  if (got) {
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().gameObject()->name(), k.expected);
  } else {
    EXPECT_TRUE(all.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Filters, PhysicsFilter, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AColliderAddedLaterOrOnAWakenedObjectIsSeen) {
  GameObject* sleeper = GameObject::Create("Sleeper");
  sleeper->SetActive(false);
  sleeper->transform()->SetPosition(Vector3(0, 0, 3));
  // Added while its object is inactive, so the collider must become visible to casts on waking,
  // without being added again.
  sleeper->AddComponent<SphereCollider>();
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(forward_, hit));
  sleeper->SetActive(true);
  ASSERT_TRUE(Physics::Raycast(forward_, hit));
  EXPECT_EQ(hit.gameObject(), sleeper);
}

TEST_F(PhysicsTest, ADestroyedColliderIsGoneAndAKeptHitReadsEmpty) {
  BoxCollider* box = BoxAt("Box", 5);
  RaycastHit kept;
  ASSERT_TRUE(Physics::Raycast(forward_, kept));
  Object::Destroy(box->gameObject());
  // Destruction is checked only after a step, and the kept hit must then give null instead of a
  // stale pointer.
  Step();
  EXPECT_FALSE(kept.collider);
  EXPECT_EQ(kept.gameObject(), nullptr);
  EXPECT_EQ(kept.transform(), nullptr);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(forward_, hit));

  BoxCollider* other = BoxAt("Other", 5);
  // The object itself lives on, so it is the loss of the component that must end the hits.
  Object::Destroy(other);  // the component alone
  Step();
  EXPECT_FALSE(Physics::Raycast(forward_, hit));
}

TEST_F(PhysicsTest, ACollidersShapeFollowsItsObjectAsItMoves) {
  BoxCollider* box = BoxAt("Box", 5);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward_, hit));
  // No step runs between the move and the cast, so the query has to use the current transform: 20
  // - 0.5 = 19.5.
  box->transform()->SetPosition(Vector3(0, 0, 20));
  ASSERT_TRUE(Physics::Raycast(forward_, hit));
  EXPECT_FLOAT_EQ(hit.distance, 19.5f);
  // At x = 3 the box spans 2.5 to 3.5, clear of the ray at x = 0.
  box->transform()->SetPosition(Vector3(3, 0, 5));
  EXPECT_FALSE(Physics::Raycast(forward_, hit));
}

}  // namespace
