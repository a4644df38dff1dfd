/*
 * Checks that a collider moved purely through its transform still sets off enter and exit events
 * on a trigger. A mover drives a sphere along its own heading through a thin trigger box, while a
 * recorder on the box's object logs the events as time advances. The first test settles the
 * self-space and world-space meaning of Translate, on which the mover depends.
 */
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time/time.h"
#include "tests/support/headless_test.h"

#include <string>
#include <vector>

namespace {

class Touches : public Behaviour {
 public:
  // Events in order of arrival, so a repeated or swapped event shows up as well as a lost one.
  std::vector<std::string> seen;
  void OnTriggerEnter(Collider* other) override { seen.push_back("enter " + other->gameObject()->name()); }
  void OnTriggerExit(Collider* other) override { seen.push_back("exit " + other->gameObject()->name()); }
};

// A car-like mover: forward along its own heading each frame, no physics body.
class Mover : public Behaviour {
 public:
  float speed = 4.0f;
  void Update() override { transform()->Translate(Vector3::forward() * (speed * Time::deltaTime())); }
};

class MovedTriggerTest : public HeadlessTest {};

TEST_F(MovedTriggerTest, TranslateMovesInSelfSpaceOrWorldSpace) {
  Transform* t = GameObject::Create("Car")->transform();
  t->SetEulerAngles(Vector3(0, 90, 0));
  t->Translate(Vector3(0, 0, 2));  // own forward is world +x
  EXPECT_LT(Vector3::Distance(t->position(), Vector3(2, 0, 0)), 1e-5f);
  // With false the offset follows the world axes and adds 2 to z; in self space it would have
  // ended at (4, 0, 0).
  t->Translate(Vector3(0, 0, 2), false);
  EXPECT_LT(Vector3::Distance(t->position(), Vector3(2, 0, 2)), 1e-5f);
}

TEST_F(MovedTriggerTest, AColliderMovedByItsTransformEntersAndLeavesATrigger) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform()->SetPosition(Vector3(3, 0, 0));
  auto* box = wall->AddComponent<BoxCollider>();
  box->SetSize(Vector3(0.2f, 1, 2));
  box->SetIsTrigger(true);
  auto* touches = wall->AddComponent<Touches>();

  GameObject* car = GameObject::Create("Car");
  car->AddComponent<SphereCollider>()->SetRadius(0.25f);
  car->transform()->SetEulerAngles(Vector3(0, 90, 0));
  car->AddComponent<Mover>();
  Advance(0.6f);  // front at 2.65: short of the wall's face at 2.9
  EXPECT_TRUE(touches->seen.empty());
  // At 0.8 s the centre is at 4 * 0.8 = 3.2, so the sphere spans 2.95 to 3.45 and overlaps the
  // box's 2.9 to 3.1.
  Advance(0.2f);
  EXPECT_EQ(touches->seen, std::vector<std::string>{"enter Car"});
  Advance(0.3f);  // back at 3.35: clear of the wall
  EXPECT_EQ(touches->seen, (std::vector<std::string>{"enter Car", "exit Car"}));
}

}  // namespace
