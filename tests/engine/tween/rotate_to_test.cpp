/*
 * Checks Tween::RotateTo, which turns an object's local yaw to a target angle over scaled time.
 * Each test starts a turn on a child object, steps frames of chosen length and reads the local
 * angles back. Pitch and roll are non-zero so that a turn that disturbs them is noticed.
 */
#include "engine/tween/tween.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "tests/support/headless_test.h"
#include "tests/support/math_assertions.h"

using mathtest::Near;

namespace {

TweenOptions Over(float seconds) {
  TweenOptions options;
  options.time = seconds;
  return options;
}

class RotateToTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    GameObject* frame = GameObject::Create("Frame");
    // With the parent turned by 30 degrees, a tween that wrote world rotation instead of local
    // would give wrong angles.
    frame->transform()->SetRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    door = GameObject::Create("Door");
    door->transform()->SetParent(frame->transform(), false);
    door->transform()->SetLocalRotation(Quaternion::Euler(10.0f, 0.0f, 5.0f));
  }
  Vector3 Local() const { return door->transform()->localEulerAngles(); }

  GameObject* door = nullptr;
};

TEST_F(RotateToTest, TurnsTheLocalYawLinearlyKeepingTheOtherAnglesAndLandsExactly) {
  Tween::RotateTo(door, 110.0f, Over(2.0f));
  Step(1, 0.5f);
  // A quarter of the 2 s has passed, so the yaw is 110 / 4 = 27.5.
  EXPECT_TRUE(Near(Local(), Vector3(10.0f, 27.5f, 5.0f), 1e-3f));
  Step(1, 0.5f);
  EXPECT_TRUE(Near(Local(), Vector3(10.0f, 55.0f, 5.0f), 1e-3f));
  EXPECT_EQ(Tween::Count(door, Tween::kRotate), 1);
  Step(1, 1.25f);  // overshoots the 2 s
  // Compared exactly: the last frame must set the target itself and not an interpolated value.
  EXPECT_EQ(door->transform()->localRotation(), Quaternion::Euler(10.0f, 110.0f, 5.0f));
  EXPECT_EQ(Tween::Count(door, Tween::kRotate), 0);
  Step(1, 0.5f);
  EXPECT_TRUE(Near(Local(), Vector3(10.0f, 110.0f, 5.0f), 1e-3f));
}

TEST_F(RotateToTest, ANewTurnReplacesTheRunningOneFromWhereTheObjectStands) {
  Tween::RotateTo(door, 110.0f, Over(2.0f));
  Step(1, 1.0f);  // at 55
  Tween::RotateTo(door, -104.0f, Over(2.0f));
  Step(1, 1.0f);
  // Halfway from 55 to -104, through 0 rather than round the back.
  EXPECT_TRUE(Near(Local(), Vector3(10.0f, Mathf::Repeat(-24.5f, 360.0f), 5.0f), 1e-3f));
  Step(1, 1.0f);
  EXPECT_TRUE(Near(Local(), Vector3(10.0f, 256.0f, 5.0f), 1e-3f));
  Tween::RotateTo(door, 0.0f, Over(2.0f));  // read back as -104, so the short way home
  Step(1, 1.0f);
  // Half of the way from -104 to 0 is -52, read as 308. A turn starting from 256 would be at 128.
  EXPECT_TRUE(Near(Local(), Vector3(10.0f, 308.0f, 5.0f), 1e-3f));
}

TEST_F(RotateToTest, RunsOnScaledTime) {
  Tween::RotateTo(door, 90.0f, Over(1.0f));
  Time::SetTimeScale(0.0f);
  Step(10, 0.1f);
  EXPECT_TRUE(Near(Local(), Vector3(10.0f, 0.0f, 5.0f), 1e-3f));
  Time::SetTimeScale(0.5f);
  // One second at half speed is 0.5 s of the 1 s turn, hence 45 degrees.
  Step(1, 1.0f);
  EXPECT_TRUE(Near(Local(), Vector3(10.0f, 45.0f, 5.0f), 1e-3f));
}

TEST_F(RotateToTest, AZeroTimeEndsAtTheNextAdvanceAndAMissingObjectIsNoFault) {
  // Time stands still here, so the turn has to finish on its zero length and not on elapsed time.
  Tween::RotateTo(door, 90.0f, Over(0.0f));
  Time::SetTimeScale(0.0f);
  Step();
  EXPECT_TRUE(Near(Local(), Vector3(10.0f, 90.0f, 5.0f), 1e-3f));
  Time::SetTimeScale(1.0f);

  Tween::RotateTo(nullptr, 0.0f, Over(1.0f));  // nothing to turn
  Step();
}

}  // namespace
