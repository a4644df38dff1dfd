/*
 * Checks each 3D collider type on its own: the distance, point and normal a ray reports, the world
 * bounds, and the refusal of bad sizes. A table row builds one collider on a placed object, and a
 * single parameterized test casts the row's ray at it and compares the result. Expected values are
 * worked out by hand from position, rotation and scale, so they also pin down how each shape takes
 * on its object's transform. The casts go through the collider itself, not through a scene-wide
 * query.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"

#include "tests/support/headless_test.h"
#include "tests/support/math_assertions.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

// Absolute tolerance in world units, wide enough for float rounding at the distances of about 10
// used here.
constexpr float kEps = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, float eps = kEps) {
  EXPECT_TRUE(mathtest::Near(actual, expected, eps));
}

// Rows may leave out the scale, which then stays at one; an empty euler means unturned.
struct Placement {
  Vector3 position;
  Vector3 euler;
  Vector3 scale = Vector3::one();
};

GameObject* Place(const Placement& p) {
  GameObject* go = GameObject::Create("Shape");
  go->transform()->SetPosition(p.position);
  go->transform()->SetEulerAngles(p.euler);
  go->transform()->SetLocalScale(p.scale);
  return go;
}

// One row: make receives the object already placed by at, so radius, size and centre are given in
// local units before scaling. The normal is read only when a distance is present.
struct HitCase {
  const char* name;
  std::function<Collider*(GameObject*)> make;
  Placement at;
  Vector3 origin;
  Vector3 direction;
  std::optional<float> distance;  // none: a miss
  Vector3 normal;
};

// The helpers return the base type so that every row's lambda fits the same make signature.
Collider* Sphere(GameObject* go, float radius, Vector3 center = {}) {
  auto* s = go->AddComponent<SphereCollider>();
  s->SetRadius(radius);
  s->SetCenter(center);
  return s;
}
// Size is the full edge length: a box of size 2 centred at z = 5 has its near face at z = 4.
Collider* Box(GameObject* go, Vector3 size, Vector3 center = {}) {
  auto* b = go->AddComponent<BoxCollider>();
  b->SetSize(size);
  b->SetCenter(center);
  return b;
}
// Height is measured tip to tip including both caps, and direction picks the local axis: 0 for x,
// 1 for y, 2 for z.
Collider* Capsule(GameObject* go, float radius, float height, int direction) {
  auto* c = go->AddComponent<CapsuleCollider>();
  c->SetRadius(radius);
  c->SetHeight(height);
  c->SetDirection(direction);
  return c;
}

// Sine and cosine of 45 degrees, used for the normals and distances of the turned boxes.
const float kInvSqrt2 = 1.0f / std::sqrt(2.0f);

// Sphere radius grows by the largest absolute scale: 0.5 with (1, -3, 2) gives 1.5, so the hit is
// at 5 - 1.5 = 3.5. A capsule's height follows its own axis and its radius the larger of the other
// two. For the cap shoulder the upper cap centre is at y = 0.5, so a ray at 0.75 passes 0.25 off
// it and meets the cap sqrt(0.25 - 0.0625) = 0.433 before z = 5. A direction of (1, 0, 1) is not
// unit length, yet its distance is expected in world units: 2.95 * sqrt(2).
const HitCase kHitCases[] = {
    // Spheres.
    {"SphereFromBehind", [](GameObject* g) { return Sphere(g, 0.5f); }, {{0, 0, 5}, {}}, {0, 0, 0}, {0, 0, 1}, 4.5f, {0, 0, -1}},
    {"SphereFromAbove", [](GameObject* g) { return Sphere(g, 0.5f); }, {{0, 0, 5}, {}}, {0, 10, 5}, {0, -1, 0}, 9.5f, {0, 1, 0}},
    {"SphereFromTheSide", [](GameObject* g) { return Sphere(g, 0.5f); }, {{0, 0, 5}, {}}, {3, 0, 5}, {-1, 0, 0}, 2.5f, {1, 0, 0}},
    {"SphereGrazedPast", [](GameObject* g) { return Sphere(g, 0.5f); }, {{0, 0, 5}, {}}, {0, 0.51f, 0}, {0, 0, 1}, std::nullopt, {}},
    {"SphereRadiusTakesTheLargestScale", [](GameObject* g) { return Sphere(g, 0.5f); }, {{0, 0, 5}, {}, {1, -3, 2}},
     {0, 0, 0}, {0, 0, 1}, 3.5f, {0, 0, -1}},
    {"SphereCentreIsScaledAndMoved", [](GameObject* g) { return Sphere(g, 0.5f, {1, 0, 0}); }, {{0, 0, 5}, {}, {2, 2, 2}},
     {2, 0, 0}, {0, 0, 1}, 4.0f, {0, 0, -1}},
    // Boxes.
    {"BoxFromBehind", [](GameObject* g) { return Box(g, {2, 2, 2}); }, {{0, 0, 5}, {}}, {0, 0, 0}, {0, 0, 1}, 4.0f, {0, 0, -1}},
    {"BoxFromTheFront", [](GameObject* g) { return Box(g, {2, 2, 2}); }, {{0, 0, 5}, {}}, {0, 0, 10}, {0, 0, -1}, 4.0f, {0, 0, 1}},
    {"BoxFromBelow", [](GameObject* g) { return Box(g, {2, 2, 2}); }, {{0, 0, 5}, {}}, {0, -7, 5}, {0, 1, 0}, 6.0f, {0, -1, 0}},
    {"BoxMissedBeside", [](GameObject* g) { return Box(g, {2, 2, 2}); }, {{0, 0, 5}, {}}, {1.01f, 0, 0}, {0, 0, 1}, std::nullopt, {}},
    {"BoxYawed45", [](GameObject* g) { return Box(g, {2, 2, 2}); }, {{0, 0, 5}, {0, 45, 0}}, {0.5f, 0, 0}, {0, 0, 1},
     5.0f - (1.0f - 0.5f * kInvSqrt2) / kInvSqrt2, {kInvSqrt2, 0, -kInvSqrt2}},
    {"BoxUnturnedCornerCut", [](GameObject* g) { return Box(g, {2, 2, 2}); }, {{0, 0, 5}, {}}, {-2.05f, 0, 1.05f}, {1, 0, 1},
     2.95f * std::sqrt(2.0f), {0, 0, -1}},
    {"BoxYawed45MissesWhereTheUnturnedBoxWouldBe", [](GameObject* g) { return Box(g, {2, 2, 2}); }, {{0, 0, 5}, {0, 45, 0}},
     {-2.05f, 0, 1.05f}, {1, 0, 1}, std::nullopt, {}},
    {"BoxScaledAlongZ", [](GameObject* g) { return Box(g, {1, 1, 1}); }, {{0, 0, 5}, {}, {4, 2, 1}}, {0, 0, 0}, {0, 0, 1}, 4.5f, {0, 0, -1}},
    {"BoxScaledAlongX", [](GameObject* g) { return Box(g, {1, 1, 1}); }, {{0, 0, 5}, {}, {4, 2, 1}}, {10, 0, 5}, {-1, 0, 0}, 8.0f, {1, 0, 0}},
    {"BoxScaledThenTurned", [](GameObject* g) { return Box(g, {1, 1, 1}); }, {{0, 0, 5}, {0, 90, 0}, {4, 1, 1}}, {0, 0, 0}, {0, 0, 1},
     3.0f, {0, 0, -1}},
    {"BoxCentreTurnsWithTheObject", [](GameObject* g) { return Box(g, {1, 1, 1}, {0, 0, 1}); }, {{0, 0, 5}, {0, 90, 0}},
     {1, 0, 0}, {0, 0, 1}, 4.5f, {0, 0, -1}},
    {"BoxRolledHitOnAnEdgeFace", [](GameObject* g) { return Box(g, {2, 2, 2}); }, {{0, 5, 0}, {0, 0, 45}}, {0.5f, 0, 0}, {0, 1, 0},
     5.0f - std::sqrt(2.0f) + 0.5f, {kInvSqrt2, -kInvSqrt2, 0}},
    // Capsules: radius 0.5, full height 2 unless said otherwise.
    {"CapsuleSide", [](GameObject* g) { return Capsule(g, 0.5f, 2, 1); }, {{0, 0, 5}, {}}, {0, 0, 0}, {0, 0, 1}, 4.5f, {0, 0, -1}},
    {"CapsuleTip", [](GameObject* g) { return Capsule(g, 0.5f, 2, 1); }, {{0, 0, 5}, {}}, {0, 10, 5}, {0, -1, 0}, 9.0f, {0, 1, 0}},
    {"CapsuleCapShoulder", [](GameObject* g) { return Capsule(g, 0.5f, 2, 1); }, {{0, 0, 5}, {}}, {0, 0.75f, 0}, {0, 0, 1},
     5.0f - std::sqrt(0.25f - 0.0625f), {0, 0.5f, -std::sqrt(0.75f)}},
    {"CapsuleMissedAboveTheTip", [](GameObject* g) { return Capsule(g, 0.5f, 2, 1); }, {{0, 0, 5}, {}}, {0, 1.01f, 0}, {0, 0, 1},
     std::nullopt, {}},
    {"CapsuleAlongZEndOn", [](GameObject* g) { return Capsule(g, 0.5f, 4, 2); }, {{0, 0, 5}, {}}, {0, 0, 0}, {0, 0, 1}, 3.0f, {0, 0, -1}},
    {"CapsuleAlongXTurnedToZ", [](GameObject* g) { return Capsule(g, 0.5f, 4, 0); }, {{0, 0, 5}, {0, 90, 0}}, {0, 0, 0}, {0, 0, 1},
     3.0f, {0, 0, -1}},
    // Along x with scale (1, 2, 1): height 2 * 1, radius 0.5 * 2 = 1, so nothing is left of the segment.
    {"CapsuleScaledIntoASphereFromBehind", [](GameObject* g) { return Capsule(g, 0.5f, 2, 0); }, {{0, 0, 5}, {}, {1, 2, 1}},
     {0, 0, 0}, {0, 0, 1}, 4.0f, {0, 0, -1}},
    {"CapsuleScaledIntoASphereFromTheSide", [](GameObject* g) { return Capsule(g, 0.5f, 2, 0); }, {{0, 0, 5}, {}, {1, 2, 1}},
     {10, 0, 5}, {-1, 0, 0}, 9.0f, {1, 0, 0}},
    {"CapsuleHeightFollowsItsAxisScale", [](GameObject* g) { return Capsule(g, 0.5f, 2, 1); }, {{0, 0, 5}, {}, {1, 3, 1}},
     {0, 10, 5}, {0, -1, 0}, 7.0f, {0, 1, 0}},
};

// The parameter interface is mixed in separately because HeadlessTest already brings the test base
// class; TestWithParam would bring a second one.
class ColliderRaycast : public HeadlessTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ColliderRaycast, HitsAtTheExactDistance) {
  const HitCase& k = GetParam();
  Collider* c = k.make(Place(k.at));
  RaycastHit hit;
  const Ray ray(k.origin, k.direction);
  const bool got = c->Raycast(ray, hit, 100.0f);
  // Has to stop the test on a mismatch: the lines below dereference the optional distance, which a
  // miss row leaves empty.
  ASSERT_EQ(got, k.distance.has_value());
  if (!got) return;
  EXPECT_NEAR(hit.distance, *k.distance, kEps);
  ExpectNear(hit.point, ray.GetPoint(*k.distance));
  ExpectNear(hit.normal, k.normal);
  // The hit must name this very collider, and its object and transform must be reached through it.
  EXPECT_EQ(hit.collider.get(), c);
  EXPECT_EQ(hit.gameObject(), c->gameObject());
  EXPECT_EQ(hit.transform(), c->transform());

  // The same hit within a limit just past it; a miss when the limit falls short.
  EXPECT_TRUE(c->Raycast(ray, hit, *k.distance + 1e-3f));
  // Shortening the limit by 0.01 has to turn the same hit into a miss, so a cast that ignores its
  // limit fails here.
  EXPECT_FALSE(c->Raycast(ray, hit, *k.distance - 1e-2f));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ColliderRaycast, ::testing::ValuesIn(kHitCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ColliderTest : public HeadlessTest {};

// All three shapes share one turned object, but each is asked separately, so they cannot hide one
// another.
TEST_F(ColliderTest, ARayFromInsideOrPointingAwayMisses) {
  GameObject* go = Place({{0, 0, 5}, {0, 30, 10}});
  Collider* shapes[] = {Sphere(go, 1), Box(go, {2, 2, 2}), Capsule(go, 0.5f, 3, 2)};
  for (Collider* c : shapes) {
    RaycastHit hit;
    for (Vector3 dir : {Vector3(0, 0, 1), Vector3(0, 1, 0), Vector3(-1, 0, 0)}) {
      EXPECT_FALSE(c->Raycast(Ray({0, 0, 5}, dir), hit, 100.0f));  // from the centre
      // This start lies sqrt(0.3 * 0.3 + 0.1 * 0.1) = 0.32 from the centre, inside even the
      // capsule's radius of 0.5 whichever way the object is turned.
      EXPECT_FALSE(c->Raycast(Ray({0, 0.3f, 4.9f}, dir), hit, 100.0f));
    }
    EXPECT_FALSE(c->Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit, 100.0f));
    EXPECT_FALSE(c->Raycast(Ray({0, 0, 0}, {0, 0, 0}), hit, 100.0f));  // no direction
    // The control case: this ray does hit, so the two misses below come from the zero and negative
    // limits alone.
    EXPECT_TRUE(c->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f));
    EXPECT_FALSE(c->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 0.0f));
    EXPECT_FALSE(c->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, -5.0f));
  }
}

TEST_F(ColliderTest, DisabledOrInactiveCollidersAreNotHitEvenAlone) {
  Collider* c = Box(Place({{0, 0, 5}, {}}), {1, 1, 1});
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  c->SetEnabled(false);
  EXPECT_FALSE(c->Raycast(ray, hit, 100.0f));
  // Each switch is restored before the next is thrown, so every miss has a single cause.
  c->SetEnabled(true);
  c->gameObject()->SetActive(false);
  EXPECT_FALSE(c->Raycast(ray, hit, 100.0f));
  c->gameObject()->SetActive(true);
  c->SetIsTrigger(true);  // a single collider's test sees triggers
  EXPECT_TRUE(c->Raycast(ray, hit, 100.0f));
}

TEST_F(ColliderTest, BoundsEncloseTheTurnedAndScaledShape) {
  GameObject* go = Place({{1, 2, 3}, {0, 45, 0}, {2, 1, 1}});
  // Local half extents of 0.5 become 1 along x and stay 0.5 along y and z; the yaw then mixes x
  // and z but leaves y alone.
  Bounds box = Box(go, {1, 1, 1})->bounds();
  ExpectNear(box.center, {1, 2, 3});
  const float e = (1.0f + 0.5f) * kInvSqrt2;  // half extents 1 and 0.5 turned 45 degrees
  ExpectNear(box.extents, {e, 0.5f, e});

  Bounds sphere = Sphere(go, 0.5f)->bounds();
  // The largest scale, 2, doubles the radius of 0.5 on all axes, and the yaw makes no difference
  // to a sphere.
  ExpectNear(sphere.extents, {1, 1, 1});

  GameObject* upright = Place({{0, 0, 0}, {}});
  Bounds capsule = Capsule(upright, 0.5f, 3, 1)->bounds();
  // A height of 3 includes the caps, so the tips are at y = -1.5 and 1.5, with the radius alone on
  // x and z.
  ExpectNear(capsule.min(), {-0.5f, -1.5f, -0.5f});
  ExpectNear(capsule.max(), {0.5f, 1.5f, 0.5f});
}

// A refused value leaves the previous one in place, here the default each component starts with.
TEST_F(ColliderTest, BadSizesAreRefusedWithAnError) {
  GameObject* go = Place({});
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize({1, -1, 1});
  EXPECT_EQ(box->size(), Vector3::one());
  auto* sphere = go->AddComponent<SphereCollider>();
  sphere->SetRadius(-0.1f);
  EXPECT_FLOAT_EQ(sphere->radius(), 0.5f);
  auto* capsule = go->AddComponent<CapsuleCollider>();
  // Valid axes are 0 to 2, so 3 is the first value past the end.
  capsule->SetDirection(3);
  capsule->SetHeight(std::nanf(""));
  EXPECT_EQ(capsule->direction(), 1);
  EXPECT_FLOAT_EQ(capsule->height(), 2.0f);
  // One error per refused call: size, radius, direction and height.
  EXPECT_EQ(Debug::Count(LogLevel::Error), 4u);
}

}  // namespace
