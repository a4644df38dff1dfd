/*
 * Drives the selected cat with the joystick and checks its heading, speed, agent destination and
 * the happiness it earns. The fixture switches the cat to the HAPPY state, where PetMove is
 * enabled, then each test sets the stick or the state and reads the results back from PetMove, the
 * NavMeshAgent and the pet data. A stick value holds until the next Stick call, so one call covers
 * a walk of many frames.
 */
#include "home/pet_move.h"

#include "core/pet_state.h"
#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "home/cat5_ai.h"
#include "tests/home/rooms_fixture.h"
#include "tests/support/math_assertions.h"

#include <cmath>

using mathtest::Near;

namespace {

// The selected cat walked with the joystick in the living room.
class PetMoveTest : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    Own(0);
    Enter("InDoorScene");
    Advance(0.6f);  // past the restore of the selection
    cat = Select(0);
    model = cat->GetComponent<Cat5_AI>()->P_Cat->transform();
    move = model->gameObject()->GetComponent<PetMove>();
    agent = model->gameObject()->GetComponent<NavMeshAgent>();
    pets()->ChangePetState(PetState::EnumStatus::HAPPY);
    ASSERT_TRUE(move->enabled());
    Step();  // the worker starts
    // Written after the first frame, so whatever that frame adds is overwritten and the tests
    // count from exactly 10.
    cat->pet_data_happy = 10.0f;
  }
  void Stick(float x, float y) { world().input().SetJoystickDirection(Vector2(x, y)); }
  float Yaw() const { return model->eulerAngles().y; }

  PetData* cat = nullptr;
  Transform* model = nullptr;
  PetMove* move = nullptr;
  NavMeshAgent* agent = nullptr;
};

struct StickCase {
  const char* name;
  Vector2 stick;
  bool run;
  float speed;
  float turnPerSecond;
  float side;  // +1 destination ahead, -1 behind
};

// The stick is divided by sqrt(x*x + 2*y*y), and the rows expect a run at speed 2 where the
// resulting y is beyond 0.5 in either direction, else a walk at 1.5. The turn is 60 degrees a
// second times the resulting x: (1, 0.7) gives 60 / 1.407, about 42.6.
const StickCase kSticks[] = {
    {"full forward", {0, 1}, true, 2.0f, 0.0f, 1},
    {"half forward, the same", {0, 0.5f}, true, 2.0f, 0.0f, 1},
    {"right: a clockwise turn, drifting back", {1, 0}, false, 1.5f, 60.0f, -1},
    {"left", {-1, 0}, false, 1.5f, -60.0f, -1},
    {"straight back: running, facing forward", {0, -1}, true, 2.0f, 0.0f, -1},
    {"(1, 0.7): s.y 0.497 walks", {1, 0.7f}, false, 1.5f, 60.0f / std::sqrt(1.0f + 0.98f), 1},
    {"(1, 0.71): s.y 0.501 runs", {1, 0.71f}, true, 2.0f, 60.0f / std::sqrt(1.0f + 2.0f * 0.71f * 0.71f), 1},
};

TEST_F(PetMoveTest, TheStickTurnsTheCatAndPlacesItsDestination) {
  for (const StickCase& c : kSticks) {
    SCOPED_TRACE(c.name);
    model->SetRotation(Quaternion::Euler(0.0f, 100.0f, 0.0f));
    Stick(c.stick.x, c.stick.y);
    const Vector3 before = model->position();
    const float happy = cat->pet_data_happy;
    Step();
    EXPECT_EQ(move->GetIsRun(), c.run);
    EXPECT_EQ(move->GetIsWalk(), !c.run);
    EXPECT_FALSE(agent->isStopped());
    EXPECT_EQ(agent->speed(), c.speed);
    EXPECT_NEAR(Yaw(), 100.0f + c.turnPerSecond * kDt, 1e-3f);
    // The heading is read after the frame and the position before it, so the destination must lie
    // along the direction the cat has just turned to.
    Vector3 expected = before + model->forward() * (c.side * move->velocity * kDt);
    expected.y = before.y;
    EXPECT_TRUE(Near(agent->destination(), expected, 1e-5f));
    EXPECT_NEAR(cat->pet_data_happy, happy + kDt, 1e-5f);
  }
}

TEST_F(PetMoveTest, ATurnToTheRightRunsSixtyDegreesASecondAndBackwardNeverTurnsTheCat) {
  model->SetRotation(Quaternion::Euler(0.0f, 0.0f, 0.0f));
  Stick(1, 0);
  Advance(1.0f);
  // One frame turns the cat by one degree, so a tolerance of half a degree still notices a frame
  // too many or too few.
  EXPECT_NEAR(Yaw(), 60.0f, 0.5f);

  Stick(0, -1);
  const float facing = Yaw();
  const Vector3 start = model->position();
  Advance(1.0f);
  EXPECT_NEAR(Yaw(), facing, 1e-3f);
  EXPECT_LT(Vector3::Dot(model->position() - start, model->forward()), -1.0f);  // went backward
}

TEST_F(PetMoveTest, TwoSecondsWalkedPayTwoAndReleasingStopsAtOnceAndPaysNothing) {
  Stick(0, 1);
  Step(120);  // 2 s walked forward
  EXPECT_NEAR(cat->pet_data_happy, 12.0f, 0.001f);
  Stick(0, 0);
  const float happy = cat->pet_data_happy;
  // The release needs one frame to reach the agent; the position is recorded only after it, and
  // must then stay exactly equal.
  Step();
  EXPECT_TRUE(agent->isStopped());
  EXPECT_FALSE(move->GetIsRun());
  EXPECT_FALSE(move->GetIsWalk());
  const Vector3 at = model->position();
  Advance(1.0f);
  EXPECT_EQ(model->position(), at);
  EXPECT_EQ(cat->pet_data_happy, happy);
}

TEST_F(PetMoveTest, TheAgentStopsTurningTheCatWhileWalkedAndTurnsAgainAfter) {
  EXPECT_EQ(agent->angularSpeed(), 0.0f);
  pets()->ChangePetState(PetState::EnumStatus::DEFAULT);
  EXPECT_FALSE(move->enabled());
  EXPECT_EQ(agent->angularSpeed(), 360.0f);
}

TEST_F(PetMoveTest, TheAxesAreTheNormalisedStick) {
  Stick(0.6f, 0.8f);
  // The length is sqrt(1.64), about 1.281, so the axes become about 0.469 and 0.625 although (0.6,
  // 0.8) is already a unit vector.
  const float length = std::sqrt(0.36f + 2.0f * 0.64f);
  EXPECT_NEAR(PetMove::GetAxisX(), 0.6f / length, 1e-6f);
  EXPECT_NEAR(PetMove::GetAxisY(), 0.8f / length, 1e-6f);
  move->SetPetLookAt(model->position() + Vector3(1, 0, 0));
  EXPECT_TRUE(move->Is_can_look);
  EXPECT_TRUE(Near(model->forward(), Vector3(1, 0, 0), 1e-5f));
}

}  // namespace
