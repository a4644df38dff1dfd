/*
 * Checks how an agent crosses the walkable rectangles registered with NavMesh: which destinations
 * it accepts, how far it moves and turns per step, and what holds it in place. The fixture lays
 * down two touching areas and one agent at (1, 0.25, 1); a test then sets a destination and steps
 * frames before looking at the transform. Speed, turn rate and the stopped flag are changed after
 * SetDestination, so they have to act on a path already under way.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/time/time.h"
#include "tests/support/headless_test.h"

#include <cmath>
#include <cstring>

namespace {

// Compares raw bytes, so a change in the last bit of a coordinate fails where a comparison with a
// tolerance would let it through.
bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

// Heading in degrees around y: 0 faces +z, 90 faces +x and -90 faces -x.
float Yaw(const Transform* t) {
  const Vector3 f = t->forward();
  return std::atan2(f.x, f.z) * 57.29577951308232f;
}

// Two rooms joined at x = 10: [0,10]x[0,10] and [10,20]x[4,6] (a corridor).
class NavMeshAgentTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    NavMesh::AddWalkableArea(0, 0, 10, 10);
    NavMesh::AddWalkableArea(20, 6, 10, 4);  // corners in either order
    cat = GameObject::Create("Cat");
    cat->transform()->SetPosition(Vector3(1.0f, 0.25f, 1.0f));
    agent = cat->AddComponent<NavMeshAgent>();
  }
  Vector3 position() const { return cat->transform()->position(); }

  GameObject* cat = nullptr;
  NavMeshAgent* agent = nullptr;
};

TEST_F(NavMeshAgentTest, WalkableAreaAndDestinations) {
  EXPECT_EQ(agent->speed(), 3.5f);
  EXPECT_EQ(agent->angularSpeed(), 120.0f);
  // Edges and corners belong to an area and height is ignored: (10, 9, 10) is the first area's
  // corner and counts, while z = 7 at x = 15 lies past the corridor's edge at 6.
  const struct {
    Vector3 point;
    bool walkable;
  } cases[] = {{{5, 0, 5}, true},   {{0, 0, 0}, true},    {{10, 9, 10}, true}, {{15, 0, 5}, true},
               {{15, 0, 7}, false}, {{-0.01f, 0, 5}, false}, {{21, 0, 5}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(NavMesh::IsWalkable(c.point), c.walkable) << c.point.x << "," << c.point.z;
  }
  EXPECT_FALSE(agent->SetDestination(Vector3(15, 0, 8)));
  EXPECT_FALSE(agent->hasPath());
  EXPECT_TRUE(agent->SetDestination(Vector3(4, 0, 5)));
  EXPECT_TRUE(agent->hasPath());
  // From (1, 1) to (4, 5) on x-z is a 3-4-5 triangle; the height difference of 0.25 adds nothing.
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 5.0f);
  EXPECT_FALSE(agent->SetDestination(Vector3(-5, 0, 0)));  // the old path stays
  EXPECT_EQ(agent->destination(), Vector3(4, 0, 5));

  NavMesh::AddWalkableArea(0, 0, NAN, 1);
  EXPECT_TRUE(Logged(LogLevel::Error, "NavMesh.AddWalkableArea: corners must be finite numbers"));
  NavMesh::Clear();
  EXPECT_FALSE(NavMesh::IsWalkable(Vector3(5, 0, 5)));
}

TEST_F(NavMeshAgentTest, WalksAtSpeedAndArrivesExactly) {
  ASSERT_TRUE(agent->SetDestination(Vector3(4.0f, 3.0f, 5.0f)));  // 5 away on x-z
  agent->SetSpeed(2.0f);
  Step(30, 0.05f);  // 1.5 s: 3 of the 5
  EXPECT_NEAR(agent->remainingDistance(), 2.0f, 1e-4);
  EXPECT_NEAR(agent->velocity().magnitude(), 2.0f, 1e-3);
  // Travel is along (3, 4), so x over z is 3 / 4.
  EXPECT_NEAR(agent->velocity().x / agent->velocity().z, 0.75f, 1e-4);
  Step(22, 0.05f);  // arrives in the 51st step; the 52nd stands still
  EXPECT_EQ(position(), Vector3(4.0f, 0.25f, 5.0f));  // height is kept
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
  EXPECT_EQ(agent->velocity(), Vector3::zero());

  Time::SetTimeScale(0.5f);  // scaled time
  ASSERT_TRUE(agent->SetDestination(Vector3(4.0f, 0.0f, 9.0f)));
  Step(40, 0.05f);  // 1 s of game time: 2 of the 4
  EXPECT_NEAR(position().z, 7.0f, 1e-4);
}

TEST_F(NavMeshAgentTest, TurnsTowardTravelAtMostAngularSpeed) {
  ASSERT_TRUE(agent->SetDestination(Vector3(9.0f, 0.0f, 1.0f)));  // along +x: a 90 degree turn
  agent->SetSpeed(0.5f);
  // 120 degrees per second for 0.25 s gives 30 degrees; three such steps complete the turn and the
  // fourth must not overshoot.
  Step(1, 0.25f);
  EXPECT_NEAR(Yaw(cat->transform()), 30.0f, 1e-3);
  Step(2, 0.25f);
  EXPECT_NEAR(Yaw(cat->transform()), 90.0f, 1e-3);
  Step(1, 0.25f);
  EXPECT_NEAR(Yaw(cat->transform()), 90.0f, 1e-3);

  ASSERT_TRUE(agent->SetDestination(Vector3(1.0f, 0.0f, 1.0f)));  // back along -x: the short way round
  // 720 * 0.25 = 180 degrees, just enough to reverse from 90 to -90 in one step.
  agent->SetAngularSpeed(720.0f);
  Step(1, 0.25f);
  EXPECT_NEAR(Yaw(cat->transform()), -90.0f, 1e-3);
}

TEST_F(NavMeshAgentTest, BlockedStepLeavesPositionBitForBitUnchanged) {
  // On the corridor's edge at z = 6, heading for the room through the wall.
  cat->transform()->SetPosition(Vector3(12.3f, 0.1f, 6.0f));
  cat->transform()->SetEulerAngles(Vector3(0, 10, 0));
  // Accepted because the end point is walkable, although the first move would raise z above 6
  // while x is still beyond 10, outside both areas.
  ASSERT_TRUE(agent->SetDestination(Vector3(9.0f, 0.0f, 9.7f)));
  agent->SetSpeed(1.0f);
  const Vector3 before = position();
  const Quaternion turned = cat->transform()->rotation();
  Step(10);
  EXPECT_TRUE(SameBits(position(), before));
  EXPECT_EQ(cat->transform()->rotation().y, turned.y);
  EXPECT_EQ(agent->velocity(), Vector3::zero());
  EXPECT_TRUE(agent->hasPath());
}

TEST_F(NavMeshAgentTest, StoppedOrDisabledAgentsStay) {
  ASSERT_TRUE(agent->SetDestination(Vector3(9, 0, 9)));
  const Vector3 before = position();
  agent->SetIsStopped(true);
  Step(10);
  EXPECT_TRUE(SameBits(position(), before));
  agent->SetIsStopped(false);
  agent->SetEnabled(false);
  Step(10);
  EXPECT_TRUE(SameBits(position(), before));
  EXPECT_EQ(agent->velocity(), Vector3::zero());
  // No new destination is given, so the path has to survive both the stop and the disabling.
  agent->SetEnabled(true);
  Step(1);
  EXPECT_GT(position().x, before.x);
  cat->SetActive(false);
  const Vector3 inactive = position();
  Step(5);
  EXPECT_TRUE(SameBits(position(), inactive));
}

}  // namespace
