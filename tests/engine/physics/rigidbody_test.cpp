/*
 * Runs moving bodies against walls, floors, triggers and each other, and checks the velocities,
 * resting places and collision calls that come out. Wall and Ball build objects that carry a
 * Recorder, which logs its calls to g_events, and SetUp adds a StepCounter whose FixedUpdate
 * numbers the fixed steps in those lines. Steps(n) runs n frames of 0.02 seconds with one fixed
 * step each, so a speed of 20 means 0.4 units a step. The last test instead compares the raw state
 * of a whole field of balls between runs.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/headless_test.h"
#include "tests/support/math_assertions.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_events;

// Records contacts as "step self enter|exit other (relative velocity)".
class Recorder : public Behaviour {
 public:
  // Shared by all recorders and raised in FixedUpdate, which runs before the collision calls of
  // the same step, so the first step logs as 1.
  static int step;
  std::vector<Collision> entered;
  void OnCollisionEnter(const Collision& c) override {
    // Keeps a copy, so a test can read the normal and the relative velocity after the steps are
    // done.
    entered.push_back(c);
    g_events.push_back(std::to_string(step) + " " + name() + " enter " + c.gameObject()->name());
  }
  void OnCollisionExit(const Collision& c) override {
    g_events.push_back(std::to_string(step) + " " + name() + " exit " + c.gameObject()->name());
  }
  void OnTriggerEnter(Collider* other) override { g_events.push_back(name() + " trigger " + other->name()); }
};
int Recorder::step = 0;

// Counts fixed steps for the recorder.
class StepCounter : public Behaviour {
 public:
  void FixedUpdate() override { ++Recorder::step; }
};

std::shared_ptr<PhysicMaterial> Bouncy() {
  auto m = std::make_shared<PhysicMaterial>("Bouncy");
  m->bounciness = 1.0f;
  m->dynamicFriction = m->staticFriction = 0.0f;
  // With these modes the ball's own values win against a plain wall: the larger bounciness, 1, and
  // the smaller friction, 0. A hit then turns the normal part of the velocity round and leaves the
  // sideways part alone.
  m->bounceCombine = PhysicMaterialCombine::Maximum;
  m->frictionCombine = PhysicMaterialCombine::Minimum;
  return m;
}

class RigidbodyTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_events.clear();
    Recorder::step = 0;
    GameObject::Create("Steps")->AddComponent<StepCounter>();
  }
  // One fixed step a frame.
  void Steps(int n) { Step(n, 0.02f); }

  GameObject* Wall(const char* name, Vector3 at, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>()->SetSize(size);
    go->AddComponent<Recorder>();
    return go;
  }
  Rigidbody* Ball(const char* name, Vector3 at, Vector3 velocity, float radius = 0.5f, bool bouncy = true) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<SphereCollider>();
    c->SetRadius(radius);
    if (bouncy) c->SetSharedMaterial(Bouncy());
    go->AddComponent<Recorder>();
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity(velocity);
    return body;
  }
};

TEST_F(RigidbodyTest, AHeadOnBounceAtFullBouncinessReversesTheVelocityExactly) {
  struct Case {
    Vector3 velocity, after;
  };
  const Case cases[] = {{{0, 0, 20}, {0, 0, -20}}, {{7.25f, 0, 20}, {7.25f, 0, -20}}, {{0, 0, 29.3f}, {0, 0, -29.3f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.velocity.z);
    GameObject* wall = Wall("Wall", Vector3(0, 0, 5), Vector3(40, 2, 0.5f));
    Rigidbody* ball = Ball("Ball", Vector3(0, 0, 0), c.velocity);
    // At 20 units a second, 20 steps cover 8 units. The ball's front needs 4.25 to reach the
    // wall's face at 4.75, so the hit is behind it when the velocity is read.
    Steps(20);
    EXPECT_EQ(ball->velocity(), c.after);
    EXPECT_LT(ball->position().z, 4.25f - 0.5f + 1e-3f);
    GameObject::DestroyImmediate(wall);
    GameObject::DestroyImmediate(ball->gameObject());
  }
}

TEST_F(RigidbodyTest, NothingTunnelsThroughAThinBoxAtThirtyUnitsASecond) {
  // Points, small and large spheres, a capsule and a box body, each sent at a 0.5 thick wall from every
  // start offset within one step's travel.
  struct Case {
    const char* shape;
    float size;
  };
  // The hard case is the sphere of radius 0.01: it overlaps the 0.5 thick wall over 0.52 units of
  // travel, while a step covers 30 * 0.02 = 0.6. Testing overlap at the ends of steps could miss
  // it altogether.
  const Case cases[] = {{"sphere", 0.5f}, {"sphere", 0.01f}, {"capsule", 0.2f}, {"box", 0.3f}};
  for (const Case& c : cases) {
    for (int offset = 0; offset < 6; ++offset) {
      SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.size) + " offset " + std::to_string(offset));
      GameObject* wall = Wall("Wall", Vector3(0, 0, 10), Vector3(40, 4, 0.5f));
      GameObject* go = GameObject::Create("Body");
      // Offsets 0 to 0.5 in tenths cover one step's 0.6 of travel, so the wall is met at different
      // points within a step.
      go->transform()->SetPosition(Vector3(0.3f, 0, 0.1f * static_cast<float>(offset)));
      Collider* col = nullptr;
      if (std::string(c.shape) == "sphere") {
        auto* s = go->AddComponent<SphereCollider>();
        s->SetRadius(c.size);
        col = s;
      } else if (std::string(c.shape) == "capsule") {
        auto* s = go->AddComponent<CapsuleCollider>();
        s->SetRadius(c.size);
        s->SetHeight(1.2f);
        s->SetDirection(CapsuleCollider::kX);
        col = s;
      } else {
        auto* s = go->AddComponent<BoxCollider>();
        s->SetSize(Vector3(c.size, c.size, c.size));
        col = s;
      }
      col->SetSharedMaterial(Bouncy());
      auto* body = go->AddComponent<Rigidbody>();
      body->SetUseGravity(false);
      body->SetVelocity(Vector3(0, 0, 30));
      for (int i = 0; i < 40; ++i) {
        Steps(1);
        // Checked after every step against the wall's near face, 10 - 0.25 = 9.75, so a body that
        // got through for a moment is caught too.
        ASSERT_LT(body->position().z, 9.75f) << "step " << i;
      }
      EXPECT_EQ(body->velocity(), Vector3(0, 0, -30));
      GameObject::DestroyImmediate(wall);
      GameObject::DestroyImmediate(go);
    }
  }
}

TEST_F(RigidbodyTest, CollisionsEnterInTheStepTheyMeetAndExitInTheFirstStepApartOnBothSidesInCreationOrder) {
  Wall("Wall", Vector3(0, 0, 3), Vector3(40, 2, 0.5f));
  // The wall's face is at 2.75: A's front (0.5) gets there in step 6 at 0.4 a step, B's (0.75) in step 4.
  Rigidbody* a = Ball("A", Vector3(-5, 0, 0), Vector3(0, 0, 20));
  Ball("B", Vector3(5, 0, 0.25f), Vector3(0, 0, 25));
  Steps(8);
  const std::vector<std::string> expected = {"4 Wall enter B", "4 B enter Wall", "5 Wall exit B",  "5 B exit Wall",
                                             "6 Wall enter A", "6 A enter Wall", "7 Wall exit A", "7 A exit Wall"};
  EXPECT_EQ(g_events, expected);
  // The other body's velocity minus this one's, as the step found them: the wall sees A's approach.
  const Recorder* wall = GameObject::Find("Wall")->GetComponent<Recorder>();
  ASSERT_EQ(wall->entered.size(), 2u);
  EXPECT_EQ(wall->entered[1].relativeVelocity, Vector3(0, 0, 20));
  EXPECT_EQ(a->GetComponent<Recorder>()->entered[0].relativeVelocity, Vector3(0, 0, -20));
  EXPECT_EQ(wall->entered[1].normal, Vector3(0, 0, 1));  // from A toward the wall
}

TEST_F(RigidbodyTest, TwoBallsMeetingHeadOnSwapTheirVelocitiesAndBothAreTold) {
  Rigidbody* a = Ball("A", Vector3(-2, 0, 0), Vector3(10, 0, 0));
  Rigidbody* b = Ball("B", Vector3(2, 0, 0), Vector3(-10, 0, 0));
  // The gap is 4 - 2 * 0.5 = 3 and closes by 0.4 a step, so they meet in the eighth step; equal
  // masses and full bounciness make them trade velocities.
  Steps(12);
  EXPECT_EQ(a->velocity(), Vector3(-10, 0, 0));
  EXPECT_EQ(b->velocity(), Vector3(10, 0, 0));
  ASSERT_GE(g_events.size(), 2u);
  EXPECT_EQ(g_events[0].substr(g_events[0].find(' ') + 1), "A enter B");
  EXPECT_EQ(g_events[1].substr(g_events[1].find(' ') + 1), "B enter A");
  EXPECT_EQ(a->GetComponent<Recorder>()->entered[0].relativeVelocity, Vector3(-20, 0, 0));
}

TEST_F(RigidbodyTest, AFallingBodyComesToRestOnAColliderAndStaysInOneContact) {
  struct Case {
    const char* shape;
    float bottom;  // the body's lowest point below its position
  };
  const Case cases[] = {{"sphere", 0.5f}, {"capsule", 1.0f}, {"box", 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    g_events.clear();
    GameObject* floor = Wall("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    GameObject* go = GameObject::Create("Body");
    go->transform()->SetPosition(Vector3(0, 6, 0));
    if (std::string(c.shape) == "sphere") go->AddComponent<SphereCollider>();
    else if (std::string(c.shape) == "capsule") go->AddComponent<CapsuleCollider>();
    else go->AddComponent<BoxCollider>();
    go->AddComponent<Recorder>();
    auto* body = go->AddComponent<Rigidbody>();
    body->SetVelocity(Vector3(0, -20, 0));
    Steps(100);
    const Vector3 rest = body->position();
    EXPECT_NEAR(rest.y, c.bottom, 1e-3f);
    // The floor's top is at 0. The body may hover up to 0.001 above it but must not sink in.
    EXPECT_GE(rest.y, c.bottom);
    Steps(50);
    // Gravity still pulls, yet 50 more steps must not shift the body at all, neither creeping nor
    // trembling.
    EXPECT_EQ(body->position(), rest);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    int enters = 0, exits = 0;
    for (const std::string& e : g_events) {
      enters += e.find("Body enter Floor") != std::string::npos;
      exits += e.find("exit") != std::string::npos;
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    GameObject::DestroyImmediate(floor);
    GameObject::DestroyImmediate(go);
  }
}

TEST_F(RigidbodyTest, OnlyPairsWithANonKinematicBodyGetCollisionCalls) {
  // A kinematic body moved onto a static box, and two kinematic bodies overlapping: no calls.
  Wall("Static", Vector3(0, 0, 0), Vector3(1, 1, 1));
  // K1 spans 0 to 1 on X, overlapping Static (-0.5 to 0.5) and K2 (0.7 to 1.7); K2 and Static are
  // apart. That leaves K1 and K2 as the one pair that starts to count below.
  GameObject* k1 = Wall("K1", Vector3(0.5f, 0, 0), Vector3(1, 1, 1));
  k1->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* k2 = Wall("K2", Vector3(1.2f, 0, 0), Vector3(1, 1, 1));
  k2->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Steps(3);
  EXPECT_TRUE(g_events.empty());
  // Made dynamic (with no gravity), K2 now touches K1 and both are told.
  k2->GetComponent<Rigidbody>()->SetUseGravity(false);
  k2->GetComponent<Rigidbody>()->SetIsKinematic(false);
  Steps(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"4 K1 enter K2", "4 K2 enter K1"}));
  // A kinematic paddle placed into a still ball pushes it out; the ball does not move the paddle.
  g_events.clear();
  Rigidbody* ball = Ball("Ball", Vector3(10, 0, 0), Vector3::zero());
  GameObject* paddle = Wall("Paddle", Vector3(10, 0, -3), Vector3(4, 1, 1));
  paddle->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Steps(1);
  paddle->transform()->SetPosition(Vector3(10, 0, -0.8f));
  Steps(1);
  EXPECT_EQ(paddle->transform()->position(), Vector3(10, 0, -0.8f));
  // The paddle's front face is at -0.8 + 0.5 = -0.3 and the ball's radius is 0.5, so the ball has
  // to be pushed from 0 to about 0.2.
  EXPECT_GE(ball->position().z, -0.3f + 0.5f - 1e-3f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"6 Ball enter Paddle", "6 Paddle enter Ball"}));
}

TEST_F(RigidbodyTest, BodiesMoveOnlyInFixedStepsKeepingTheirConstraints) {
  Rigidbody* ball = Ball("Ball", Vector3(0, 0, 0), Vector3(1, 2, 3));
  ball->SetUseGravity(true);
  ball->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  ball->SetAngularVelocity(Vector3(0, 5, 0));
  Step(1, 0.015f);  // no fixed step yet
  EXPECT_EQ(ball->position(), Vector3::zero());
  // The frames add up: 0.015 + 0.015 = 0.03 holds one step of 0.02 and leaves 0.01 for later.
  Step(1, 0.015f);  // one
  EXPECT_TRUE(mathtest::Near(ball->position(), Vector3(0.02f, 0, 0.06f)));
  // The frozen axis loses its velocity as well, both the 2 it was given and what gravity adds.
  EXPECT_EQ(ball->velocity(), Vector3(1, 0, 3));
  EXPECT_EQ(ball->transform()->rotation(), Quaternion::identity());
  // Unfrozen, the turn and the fall happen.
  EXPECT_EQ(ball->angularVelocity(), Vector3::zero());
  ball->SetConstraints(RigidbodyConstraints::None);
  ball->SetAngularVelocity(Vector3(0, 5, 0));
  Steps(1);
  EXPECT_LT(ball->position().y, 0.0f);
  EXPECT_FALSE(ball->transform()->rotation() == Quaternion::identity());
}

TEST_F(RigidbodyTest, FrictionSlowsASlidingBodyAndMaterialsCombineByTheStrongerMode) {
  GameObject* floor = Wall("Floor", Vector3(0, -0.5f, 0), Vector3(100, 1, 10));
  auto* slider = GameObject::Create("Slider");
  slider->transform()->SetPosition(Vector3(0, 0.5f + 2 * PhysicsWorld::kSkin, 0));
  slider->AddComponent<BoxCollider>();
  auto* body = slider->AddComponent<Rigidbody>();
  body->SetVelocity(Vector3(5, 0, 0));
  Steps(10);
  // Friction takes 0.6 * 9.81 * 0.02, about 0.118, off the speed each step. Nine steps' worth
  // gives a limit near 3.94, which leaves one of the ten steps for settling onto the floor.
  EXPECT_LT(body->velocity().x, 5.0f - 0.6f * 9.81f * 0.02f * 9);  // the default friction of 0.6 at work
  EXPECT_GT(body->velocity().x, 0.0f);
  // Without friction on the floor (minimum wins over average) it keeps its speed.
  auto ice = std::make_shared<PhysicMaterial>("Ice");
  ice->dynamicFriction = 0.0f;
  ice->frictionCombine = PhysicMaterialCombine::Minimum;
  floor->GetComponent<BoxCollider>()->SetSharedMaterial(ice);
  body->SetVelocity(Vector3(5, 0, 0));
  Steps(10);
  EXPECT_EQ(body->velocity().x, 5.0f);

  using C = PhysicMaterialCombine;
  // A pair uses the stronger of its two modes, whichever side has it: (0.2 + 0.6) / 2 = 0.4 when
  // both average, Maximum and Minimum beat Average, and Multiply beats Minimum, giving 0.25
  // instead of 0.5.
  EXPECT_EQ(PhysicMaterial::Combine(0.2f, C::Average, 0.6f, C::Average), 0.4f);
  EXPECT_EQ(PhysicMaterial::Combine(1.0f, C::Maximum, 0.0f, C::Average), 1.0f);
  EXPECT_EQ(PhysicMaterial::Combine(0.5f, C::Multiply, 0.5f, C::Minimum), 0.25f);
  EXPECT_EQ(PhysicMaterial::Combine(0.3f, C::Average, 0.9f, C::Minimum), 0.3f);
}

TEST_F(RigidbodyTest, ABodyMovedByTheStepEntersTriggers) {
  GameObject* bottom = Wall("Bottom", Vector3(0, 0, -5), Vector3(40, 2, 1));
  bottom->GetComponent<BoxCollider>()->SetIsTrigger(true);
  Rigidbody* ball = Ball("Ball", Vector3(0, 0, 0), Vector3(0, 0, -20));
  Steps(20);
  EXPECT_LT(ball->position().z, -5.5f);  // passed through: triggers do not stop bodies
  // No collision lines and no step numbers: both sides report the trigger. The exit is not logged
  // since Recorder has no handler for it.
  EXPECT_EQ(g_events, (std::vector<std::string>{"Bottom trigger Ball", "Ball trigger Bottom"}));
}

// A field of bouncing balls, as the benchmark has it, reduced to its state.
struct Field {
  std::vector<Rigidbody*> balls;
  std::vector<float> State() const {
    std::vector<float> s;
    for (const Rigidbody* b : balls) {
      const Vector3 p = b->position(), v = b->velocity();
      s.insert(s.end(), {p.x, p.y, p.z, v.x, v.y, v.z});
    }
    return s;
  }
};

Field MakeField() {
  Field f;
  const struct {
    Vector3 at, size;
  } walls[] = {{{0, 0, 11}, {24, 2, 1}}, {{0, 0, -11}, {24, 2, 1}}, {{-11, 0, 0}, {1, 2, 24}}, {{11, 0, 0}, {1, 2, 24}},
               {{2, 0, 3}, {3, 2, 0.5f}},  {{-4, 0, -2}, {0.5f, 2, 3}}};
  for (const auto& w : walls) {
    GameObject* go = GameObject::Create("Wall");
    go->transform()->SetPosition(w.at);
    go->AddComponent<BoxCollider>()->SetSize(w.size);
  }
  for (int i = 0; i < 12; ++i) {
    GameObject* go = GameObject::Create("Ball");
    // Two rows of six: x runs from -8 to 7 in threes and i / 6 is a whole-number division, so z is
    // -6 for the first six and -1 for the rest.
    go->transform()->SetPosition(Vector3(-8.0f + 3.0f * static_cast<float>(i % 6), 0, -6.0f + 5.0f * (i / 6)));
    go->AddComponent<SphereCollider>()->SetSharedMaterial(Bouncy());
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(RigidbodyConstraints::FreezePositionY);
    // Each ball gets its own direction, from (7, 13) for the first to (18, -10.1) for the last,
    // and FreezePositionY keeps them in one plane.
    body->SetVelocity(Vector3(7.0f + static_cast<float>(i), 0, 13.0f - 2.1f * static_cast<float>(i)));
    f.balls.push_back(body);
  }
  return f;
}

TEST_F(RigidbodyTest, RunsAreBitIdenticalAndFrameSplittingDoesNotChangeTheState) {
  std::vector<std::vector<float>> states;
  // Runs 0 and 1 are the same run twice. Runs 2 and 3 both last 2 seconds, cut into 120 or 60
  // frames: at 1/60 some frames hold no fixed step, at 1/30 some hold two.
  const float frames[] = {0.02f, 0.02f, 1.0f / 60.0f, 1.0f / 30.0f};
  const int counts[] = {1000, 1000, 120, 60};  // 1000, 1000, 100 and 100 fixed steps
  for (int run = 0; run < 4; ++run) {
    for (const auto& go : world().objects()) {
      // Destroy waits for the end of the frame, so the list is not changed while it is walked; the
      // empty frame below then removes the objects without moving time on.
      if (go->name() == "Wall" || go->name() == "Ball") GameObject::Destroy(go.get());
    }
    Step(1, 0.0f);
    Field f = MakeField();
    Step(counts[run], frames[run]);
    states.push_back(f.State());
    // A NaN fails this comparison too.
    for (float v : states.back()) ASSERT_LT(std::fabs(v), 40.0f);  // nobody left the field
  }
  // memcmp compares bits, so even 0 against -0 would count as a difference.
  EXPECT_EQ(0, std::memcmp(states[0].data(), states[1].data(), states[0].size() * sizeof(float)));
  EXPECT_EQ(0, std::memcmp(states[2].data(), states[3].data(), states[2].size() * sizeof(float)));
  // Shows that the balls do move: 1000 steps must not end where 100 did.
  EXPECT_NE(states[0], states[2]);
}

}  // namespace
