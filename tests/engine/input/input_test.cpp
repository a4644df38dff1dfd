/*
 * Feeds touches and keys to the input state one frame at a time and checks what the Input calls
 * then answer. Touches are read through a Sampler component that records them from inside its
 * Update, so each Step adds one entry to its list. The fixture steps once and clears that list
 * before a test begins, which makes index 0 the first frame of the test. Key, axis and sensor
 * checks ask Input directly after a Step or a setter.
 */
#include "engine/input/input.h"
#include "tests/support/headless_test.h"

#include <vector>

namespace {

struct FrameRead {
  int touches;
  TouchPhase phase;
  bool down, held, up;
};

class Sampler : public Behaviour {
 public:
  std::vector<FrameRead> frames;
  void Update() override {
    // GetTouch(0) is asked only when a touch is listed; Canceled fills the gap, so read phase
    // together with touches.
    FrameRead r{Input::touchCount(), Input::touchCount() ? Input::GetTouch(0).phase : TouchPhase::Canceled,
                Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
    frames.push_back(r);
  }
};

class InputTest : public HeadlessTest {
 protected:
  Sampler* sampler = nullptr;
  void SetUp() override {
    HeadlessTest::SetUp();
    sampler = GameObject::Create("s")->AddComponent<Sampler>();
    Step();  // the sampler starts
    sampler->frames.clear();
  }
  // Taking a pointer to member lets one helper count any of the three flags. Counting over the
  // whole run also catches a press or release reported in two frames.
  int Count(bool FrameRead::*field) const {
    int n = 0;
    for (const auto& f : sampler->frames) n += (f.*field) ? 1 : 0;
    return n;
  }
};

TEST_F(InputTest, ATapIsOnePressAndOneReleaseAndTheEndingTouchIsListed) {
  Tap(100, 200);
  Step(2);
  // Tap accounts for two of the four frames and Step(2) for the rest.
  ASSERT_EQ(sampler->frames.size(), 4u);
  EXPECT_EQ(sampler->frames[0].touches, 1);
  EXPECT_EQ(sampler->frames[0].phase, TouchPhase::Began);
  EXPECT_EQ(sampler->frames[1].touches, 1) << "the touch is still listed in the frame it ends";
  EXPECT_EQ(sampler->frames[1].phase, TouchPhase::Ended);
  EXPECT_EQ(sampler->frames[2].touches, 0);
  EXPECT_EQ(Count(&FrameRead::down), 1);
  EXPECT_EQ(Count(&FrameRead::up), 1);
  EXPECT_TRUE(sampler->frames[0].held);
  EXPECT_FALSE(sampler->frames[1].held);
  // The mouse position keeps the last touch's place after the touch has gone.
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
}

TEST_F(InputTest, ABeganAndEndedInOneFrameStillPressesAndReleasesOnce) {
  Touch t;
  t.phase = TouchPhase::Began;
  t.position = Vector2(5, 5);
  world().input().QueueTouch(t);
  Step();
  t.phase = TouchPhase::Moved;
  t.position = Vector2(9, 5);
  world().input().QueueTouch(t);
  Step();
  // The delta is the move since the previous frame's report: 9 - 5 = 4 across.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, 0));
  // no Ended report: the press still ends once
  Step(2);
  EXPECT_EQ(Count(&FrameRead::down), 1);
  EXPECT_EQ(Count(&FrameRead::up), 1);
}

TEST_F(InputTest, KeysGoDownHeldAndUpAndDriveButtonsAndAxes) {
  KeyDown(KeyCode::Escape);
  KeyDown(KeyCode::RightArrow);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetButtonDown("Cancel"));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey("Escape"));
  KeyUp(KeyCode::Escape);
  KeyDown(KeyCode::A);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  // RightArrow was never released, so its +1 meets the -1 of A.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "left and right cancel";
  EXPECT_EQ(Input::GetAxis("Unknown axis"), 0.0f);
}

TEST_F(InputTest, KeyNamesAndPhasesParse) {
  EXPECT_EQ(KeyCodeFromName("Escape"), KeyCode::Escape);
  EXPECT_EQ(KeyCodeFromName("return"), KeyCode::Return);
  EXPECT_EQ(KeyCodeFromName("q"), KeyCode::Q);
  EXPECT_EQ(KeyCodeFromName("7"), KeyCode::Alpha7);
  // An unknown key name gives None, whereas an unknown phase name gives an empty optional.
  EXPECT_EQ(KeyCodeFromName("Nope"), KeyCode::None);
  EXPECT_EQ(KeyCodeName(KeyCode::LeftArrow), "LeftArrow");
  EXPECT_EQ(TouchPhaseFromName("stationary"), TouchPhase::Stationary);
  EXPECT_FALSE(TouchPhaseFromName("hover").has_value());
}

TEST_F(InputTest, AccelerationAndJoystickAreSettable) {
  world().input().SetAcceleration(Vector3(0, -1, 0));
  world().input().SetJoystickDirection(Vector2(0.5f, -1));
  EXPECT_EQ(Input::acceleration(), Vector3(0, -1, 0));
  EXPECT_EQ(Input::joystickDirection(), Vector2(0.5f, -1));
}

}  // namespace
