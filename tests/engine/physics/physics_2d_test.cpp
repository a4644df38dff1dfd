/*
 * Checks 2D ray casts against box colliders whose objects live in 3D space. A cast with a zero
 * direction acts as a point test, and otherwise the nearest enabled box on an active object wins.
 * Further tests turn the box out of the plane and destroy it while a hit is still held.
 */
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "tests/support/headless_test.h"

#include <cmath>
#include <limits>

namespace {

class Physics2DTest : public HeadlessTest {
 protected:
  // Size is in local units and is multiplied by the object's scale.
  BoxCollider2D* Box(const char* name, Vector3 position, Vector2 size, Vector3 scale = Vector3::one()) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
  }
};

TEST_F(Physics2DTest, PointTestFindsTheBoxHoldingThePointWithItsScaleAndEdges) {
  // 100 by 140 at scale 0.1 is 10 by 14, so the edges lie at x = 5 and y = 7 either side of the
  // centre, and points on them count.
  BoxCollider2D* a = Box("a", {0, 0, 0}, {100, 140}, {0.1f, 0.1f, 0.1f});
  struct Case {
    Vector2 point;
    bool hit;
  } cases[] = {{{0, 0}, true}, {{5, 7}, true}, {{-5, -7}, true}, {{5.01f, 0}, false}, {{0, -7.01f}, false}};
  for (const Case& c : cases) {
    const RaycastHit2D hit = Physics2D::Raycast(c.point, Vector2());
    EXPECT_EQ(static_cast<bool>(hit), c.hit) << c.point.x << "," << c.point.y;
    if (c.hit) {
      EXPECT_EQ(hit.collider.get(), a);
      EXPECT_EQ(hit.distance, 0.0f);
      EXPECT_EQ(hit.gameObject(), a->gameObject());
    }
  }
}

TEST_F(Physics2DTest, CastTakesTheNearestEnabledBoxOnAnActiveObject) {
  BoxCollider2D* near = Box("near", {5, 0, 0}, {2, 2});
  BoxCollider2D* far = Box("far", {10, 0, 0}, {2, 2});
  // The near box's face is at x = 4; counted in lengths of (3, 0) the distance would come out as 4
  // / 3.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {3, 0});  // direction made unit length
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.get(), near);
  EXPECT_FLOAT_EQ(hit.distance, 4.0f);
  EXPECT_FLOAT_EQ(hit.point.x, 4.0f);

  near->SetEnabled(false);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider.get(), far);
  far->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
  // The far object stays inactive, so from here only the near box can answer.
  near->SetEnabled(true);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.9f)) << "short of the box";
  EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 4.0f)) << "a hit at the distance counts";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -1.0f));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0})) << "behind the start";
  EXPECT_EQ(Physics2D::Raycast({5, 0}, {1, 0}).distance, 0.0f) << "a start inside hits at once";
}

TEST_F(Physics2DTest, ATurnedBoxFollowsItsRotationAndEdgeOnCoversNothing) {
  BoxCollider2D* box = Box("b", {0, 0, 0}, {4, 1});
  // The long side now runs along y: half extents are 0.5 in x and 2 in y.
  box->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
  EXPECT_TRUE(Physics2D::Raycast({0, 1.9f}, Vector2()));
  EXPECT_FALSE(Physics2D::Raycast({1.9f, 0}, Vector2()));
  // Turned about y the box is seen edge-on and has no width left in the x-y plane.
  box->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_FALSE(Physics2D::Raycast({0.5f, 0}, Vector2()));
  box->transform()->SetRotation(Quaternion::Euler(0, 180, 0));  // a flipped card still catches taps
  EXPECT_TRUE(Physics2D::Raycast({1.9f, 0}, Vector2()));
}

TEST_F(Physics2DTest, DestroyedCollidersAreGoneFromKeptHits) {
  BoxCollider2D* box = Box("b", {0, 0, 0}, {1, 1});
  const RaycastHit2D hit = Physics2D::Raycast({0, 0}, Vector2());
  ASSERT_TRUE(hit);
  Object::Destroy(box->gameObject());
  // The checks wait for a step after Destroy; by then the kept hit itself must read as empty.
  Step();
  EXPECT_FALSE(hit);
  EXPECT_EQ(hit.transform(), nullptr);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, Vector2()));
}

}  // namespace
