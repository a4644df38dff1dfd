/*
 * Checks which trigger enter and exit calls colliders receive, in what order and at which moment.
 * Each test places objects through Make, which gives them a Listener and a collider, then runs
 * frames that hold one fixed step. The listeners append a line per call to the shared g_events,
 * and Take hands that list over and empties it, so a comparison covers just what happened since
 * the last Take. Calling order is part of what is compared: within a pair, the collider created
 * first is told first.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/headless_test.h"

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_events;

class Listener : public Behaviour {
 public:
  std::function<void(Collider*)> onEnter;
  void OnTriggerEnter(Collider* other) override {
    g_events.push_back(name() + " enter " + other->name());
    // The line is logged before the hook runs, so an exit caused inside the hook lands after its
    // enter.
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider* other) override { g_events.push_back(name() + " exit " + other->name()); }
};

using Events = std::vector<std::string>;

// One fixed step per frame.
class TriggerTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_events.clear();
  }
  template <class C>
  C* Make(const char* name, Vector3 position, bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<Listener>();
    C* c = go->AddComponent<C>();
    c->SetIsTrigger(trigger);
    return c;
  }
  void FixedStep() { Step(1, 0.02f); }
  Events Take() {
    Events out;
    out.swap(g_events);
    return out;
  }
  PhysicsWorld& physics() { return world().System<PhysicsWorld>(); }
};

TEST_F(TriggerTest, EnterOnceStaySilentExitOnce) {
  auto* zone = Make<SphereCollider>("Zone", {0, 0, 0}, true);
  zone->SetRadius(1.0f);
  auto* cat = Make<BoxCollider>("Cat", {5, 0, 0});
  FixedStep();
  EXPECT_TRUE(Take().empty());

  cat->transform()->SetPosition(Vector3(1.4f, 0, 0));  // box face at 0.9, inside the radius
  EXPECT_TRUE(Take().empty());  // nothing until the fixed step
  FixedStep();
  EXPECT_EQ(Take(), (Events{"Zone enter Cat", "Cat enter Zone"}));
  EXPECT_TRUE(physics().InContact(zone, cat));
  EXPECT_TRUE(physics().InContact(cat, zone));

  // The box still reaches in to x = 0.7, so the pair stays in contact and five more steps add no
  // call.
  cat->transform()->SetPosition(Vector3(1.2f, 0.3f, 0));
  for (int i = 0; i < 5; ++i) FixedStep();
  EXPECT_TRUE(Take().empty());

  // The near face is now at 1.6 - 0.5 = 1.1, past the radius of 1.
  cat->transform()->SetPosition(Vector3(1.6f, 0, 0));
  FixedStep();
  EXPECT_EQ(Take(), (Events{"Zone exit Cat", "Cat exit Zone"}));
  FixedStep();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(TriggerTest, OnlyPairsWithATriggerOnDifferentObjectsCount) {
  Make<BoxCollider>("A", {0, 0, 0});
  Make<SphereCollider>("B", {0.5f, 0, 0});
  auto* self = Make<BoxCollider>("Self", {10, 0, 0});
  // A trigger and a box on one object overlap fully, yet make no pair.
  self->gameObject()->AddComponent<SphereCollider>()->SetIsTrigger(true);  // overlaps its own box
  FixedStep();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(TriggerTest, TwoTriggersMeetAsWellAsMixedShapes) {
  auto* capsule = Make<CapsuleCollider>("Capsule", {0, 0, 0}, true);
  // Lying along X, the capsule reaches to x = 2 at half its height of 4; the sphere at x = 1.8
  // meets its rounded end.
  capsule->SetDirection(CapsuleCollider::kX);
  capsule->SetHeight(4.0f);
  Make<SphereCollider>("Sphere", {1.8f, 0.9f, 0}, true);
  FixedStep();
  EXPECT_EQ(Take(), (Events{"Capsule enter Sphere", "Sphere enter Capsule"}));
}

TEST_F(TriggerTest, PairsGoInColliderCreationOrder) {
  Make<BoxCollider>("Cat", {0, 0, 0});
  Make<SphereCollider>("Bowl", {0.5f, 0, 0}, true);
  Make<SphereCollider>("Bed", {-0.5f, 0, 0}, true);
  // Bowl and Bed have radius 0.5 and centres 1.0 apart, so they just touch, and that already
  // counts as contact.
  FixedStep();
  EXPECT_EQ(Take(), (Events{"Cat enter Bowl", "Bowl enter Cat", "Cat enter Bed", "Bed enter Cat",
                            "Bowl enter Bed", "Bed enter Bowl"}));
}

TEST_F(TriggerTest, DisablingAColliderEndsItsContactsAtOnce) {
  auto* zone = Make<SphereCollider>("Zone", {0, 0, 0}, true);
  auto* cat = Make<BoxCollider>("Cat", {0.5f, 0, 0});
  FixedStep();
  // Throws away the enter lines so the next comparison sees the exits alone.
  Take();

  cat->SetEnabled(false);
  EXPECT_EQ(Take(), (Events{"Zone exit Cat", "Cat exit Zone"}));
  FixedStep();
  EXPECT_TRUE(Take().empty());

  cat->SetEnabled(true);
  FixedStep();
  EXPECT_EQ(Take(), (Events{"Zone enter Cat", "Cat enter Zone"}));

  zone->SetIsTrigger(false);  // no trigger left in the pair
  FixedStep();
  EXPECT_EQ(Take(), (Events{"Zone exit Cat", "Cat exit Zone"}));
}

TEST_F(TriggerTest, TheSideGoingAwayIsNotTold) {
  Make<SphereCollider>("Zone", {0, 0, 0}, true);
  auto* cat = Make<BoxCollider>("Cat", {0.5f, 0, 0});
  FixedStep();
  Take();

  // Cat's Listener goes inactive together with its collider, so Zone alone hears the exit.
  cat->gameObject()->SetActive(false);
  EXPECT_EQ(Take(), (Events{"Zone exit Cat"}));
  cat->gameObject()->SetActive(true);
  FixedStep();
  EXPECT_EQ(Take(), (Events{"Zone enter Cat", "Cat enter Zone"}));

  Object::Destroy(cat->gameObject());
  EXPECT_TRUE(Take().empty());  // until the end-of-frame flush
  // The overlap still stands while this step runs; the flush at the end of the frame then ends the
  // contact.
  FixedStep();
  EXPECT_EQ(Take(), (Events{"Zone exit Cat"}));
  EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(TriggerTest, DestroyingTheColliderAloneTellsBothSides) {
  Make<SphereCollider>("Zone", {0, 0, 0}, true);
  auto* cat = Make<BoxCollider>("Cat", {0.5f, 0, 0});
  FixedStep();
  Take();
  Object::Destroy(cat);
  FixedStep();  // destroyed at the end of this frame, after its fixed step
  EXPECT_EQ(Take(), (Events{"Zone exit Cat", "Cat exit Zone"}));
  FixedStep();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, DisabledBehavioursDoNotHear) {
  auto* zone = Make<SphereCollider>("Zone", {0, 0, 0}, true);
  Make<BoxCollider>("Cat", {0.5f, 0, 0});
  // This silences Zone's Listener but leaves its collider in place, so the pair still forms and
  // Cat is told.
  zone->GetComponent<Listener>()->SetEnabled(false);
  FixedStep();
  EXPECT_EQ(Take(), (Events{"Cat enter Zone"}));
}

TEST_F(TriggerTest, ACallbackThatDestroysTheOtherAtOnceIsSafe) {
  auto* zone = Make<SphereCollider>("Zone", {0, 0, 0}, true);
  Make<BoxCollider>("Cat", {0.5f, 0, 0});
  Make<BoxCollider>("Dog", {-0.5f, 0, 0});
  zone->GetComponent<Listener>()->onEnter = [](Collider* other) {
    if (other->name() == "Cat") Object::DestroyImmediate(other->gameObject());
  };
  FixedStep();
  // Cat goes inside Zone's call: Zone hears it leave, Cat hears nothing; Dog's pair goes on.
  EXPECT_EQ(Take(), (Events{"Zone enter Cat", "Zone exit Cat", "Zone enter Dog", "Dog enter Zone"}));
  // Zone and Dog are left; Cat and Dog are both solid and never made a pair.
  EXPECT_EQ(physics().contactCount(), 1u);
  FixedStep();
  EXPECT_TRUE(Take().empty());
}

}  // namespace
