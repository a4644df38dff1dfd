#include "home/camera_main_control.h"

#include "core/gamedata_value.h"
#include "core/pet_state.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/time/time.h"
#include "tests/home/rooms_fixture.h"
#include "tests/support/math_assertions.h"

#include <array>

using mathtest::Near;
using Area = PetStatusController::EnumIndoorStatus;

namespace {

// Touches land low on the screen, on the floor in front of the cats, clear of the doors and the screens.
class CameraMainControlTest : public RoomsTest {
 protected:
  std::array<float, 6> Box() const {
    const CameraMainControl* c = room();
    return {c->min_x, c->max_x, c->min_y, c->max_y, c->min_z, c->max_z};
  }
  void Reenable() {
    roomCamera()->gameObject()->SetActive(false);
    roomCamera()->gameObject()->SetActive(true);
  }
  // Touch 0 begins at `from` and moves to `to` in the next two frames.
  void Drag(Vector2 from, Vector2 to) {
    QueueTouch(0, TouchPhase::Began, from.x, from.y);
    Step();
    QueueTouch(0, TouchPhase::Moved, to.x, to.y);
    Step();
  }
  // Two fingers begin at (a, b) and move to (c, d), touch 0 moving.
  void Pinch(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    QueueTouch(0, TouchPhase::Began, a.x, a.y);
    QueueTouch(1, TouchPhase::Began, b.x, b.y);
    Step();
    QueueTouch(0, TouchPhase::Moved, c.x, c.y);
    QueueTouch(1, TouchPhase::Moved, d.x, d.y);
    Step();
    QueueTouch(0, TouchPhase::Ended, c.x, c.y);
    QueueTouch(1, TouchPhase::Ended, d.x, d.y);
    Step(2);
  }
};

struct BoxCase {
  const char* name;
  const char* scene;
  int area;  // written before the camera is enabled again; -1 leaves the scene's area
  std::array<float, 6> box;
  Vector3 placed;
};

const BoxCase kBoxes[] = {
    {"living room", "InDoorScene", -1, {-6.8f, 6.8f, 2.5f, 4.0f, -5.0f, 5.0f}, {0.0f, 2.5f, 0.0f}},
    {"bedroom", "InDoorScene", 1, {7.6f, 18.5f, 2.5f, 4.0f, -7.0f, 0.11f}, {7.6f, 2.5f, 0.0f}},
    {"unknown area keeps the box", "InDoorScene", 7, {-6.8f, 6.8f, 2.5f, 4.0f, -5.0f, 5.0f}, {0.0f, 2.5f, 0.0f}},
    {"yard: height only", "OutDoorScene", -1, {0.0f, 0.0f, 2.0f, 10.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}},
    {"kitchen: no box", "KitChenScene", -1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
};

TEST_F(CameraMainControlTest, TheBoxAndThePlacementFollowTheSceneAndTheArea) {
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.name);
    Enter(c.scene);
    if (c.area >= 0) {
      pets()->_currentIndoorStatue = static_cast<Area>(c.area);
      Reenable();
    }
    EXPECT_EQ(Box(), c.box);
    EXPECT_EQ(roomCamera()->position(), c.placed);
  }
}

TEST_F(CameraMainControlTest, EachEnablingPlacesTheCameraAtTheLastClampedCandidate) {
  Enter("InDoorScene");
  Step();
  Pinch({100, 100}, {300, 100}, {90, 100}, {320, 100});  // a spread: forward, held at y 2.5
  const Vector3 snapped = room()->snap;
  EXPECT_EQ(roomCamera()->position(), snapped);
  EXPECT_GT(snapped.x, 0.0f);

  roomCamera()->SetPosition(Vector3(50.0f, 50.0f, 50.0f));
  Select(0);  // the room camera goes off with the selection ...
  EXPECT_FALSE(roomCamera()->gameObject()->activeSelf());
  pets()->CleanCurrentPetData();  // ... and comes back when it is cleared
  EXPECT_TRUE(roomCamera()->gameObject()->activeSelf());
  EXPECT_EQ(roomCamera()->position(), snapped);
}

TEST_F(CameraMainControlTest, ATurnStartsOnlyOutsideTheFivePixelCircle) {
  Enter("InDoorScene");
  Step();
  const Quaternion start = roomCamera()->rotation();
  Drag({200, 120}, {200, 125});
  EXPECT_EQ(roomCamera()->rotation(), start);
  Drag({200, 120}, {200, 125.01f});
  EXPECT_FALSE(roomCamera()->rotation() == start);
}

TEST_F(CameraMainControlTest, TheTurnDropsTheRollAndLimitsThePitch) {
  struct Case {
    float pitch, expected;
  };
  const Case cases[] = {{50, 45}, {300, 345}, {10, 10}, {350, 350}};
  Enter("InDoorScene");
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    roomCamera()->SetRotation(Quaternion::Euler(c.pitch, 90.0f, 7.0f));
    Drag({200, 120}, {206, 120});  // sideways only: a turn of -0.54 about the camera's own up
    const Vector3 e = roomCamera()->eulerAngles();
    EXPECT_NEAR(e.x, c.expected, c.pitch == c.expected ? 0.1f : 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
  }
}

TEST_F(CameraMainControlTest, AnUpwardDragTurnsTheViewDown) {
  Enter("InDoorScene");
  Step();
  const float before = roomCamera()->eulerAngles().x;
  Drag({200, 120}, {200, 140});  // "Mouse Y" 2: pitch + 1.8
  EXPECT_NEAR(roomCamera()->eulerAngles().x, before + 1.8f, 1e-3f);
}

TEST_F(CameraMainControlTest, AnUpwardDragOfSixHundredPixelsEndsLookingFortyFiveDegreesDown) {
  Enter("InDoorScene");
  Step();
  QueueTouch(0, TouchPhase::Began, 400, 100);  // right of the doors
  Step();
  for (int i = 1; i <= 10; ++i) {
    QueueTouch(0, TouchPhase::Moved, 400, 100.0f + 60.0f * static_cast<float>(i));
    Step();
  }
  QueueTouch(0, TouchPhase::Ended, 400, 700);  // by then over the screens, which see only the end
  Step();
  EXPECT_NEAR(roomCamera()->eulerAngles().x, 45.0f, 1e-3f);
}

TEST_F(CameraMainControlTest, ASpreadMovesTenUnitsASecondAlongForwardAndComparesWithThePreviousGesture) {
  Enter("InDoorScene");
  Step();
  // Looking down toward +x: the height stays at the box's 2.5, x moves by forward's share.
  const float step = 10.0f * kDt * roomCamera()->forward().x;
  float x = roomCamera()->position().x;

  Pinch({100, 100}, {300, 100}, {100, 100}, {400, 100});  // apart: forward
  EXPECT_NEAR(roomCamera()->position().x, x + step, 1e-5f);
  x = roomCamera()->position().x;
  // Still apart, but the first step compares with the last pair of the gesture before (300 apart).
  Pinch({100, 100}, {200, 100}, {100, 100}, {250, 100});
  EXPECT_NEAR(roomCamera()->position().x, x - step, 1e-5f);
  EXPECT_EQ(room()->oldPosition2, Vector2(250, 100));

  // Never out of the box: toward the far wall, away from the doors.
  roomCamera()->SetPosition(Vector3(0.0f, 2.5f, 4.99f));
  roomCamera()->SetRotation(Quaternion::Euler(20.0f, 0.0f, 0.0f));
  Pinch({100, 100}, {300, 100}, {100, 100}, {400, 100});
  EXPECT_TRUE(Near(roomCamera()->position(), Vector3(0.0f, 2.5f, 5.0f)));
}

TEST_F(CameraMainControlTest, ASelectedCatAWidgetOrARunningWalkBlocksEveryTouch) {
  enum Block { kSelectedCat, kWidget, kWalk };
  struct Case {
    const char* name;
    Block block;
  };
  const Case cases[] = {
      {"a selected cat, the camera active anyway", kSelectedCat},
      {"a widget under the finger", kWidget},
      {"a running walk", kWalk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GamedataValue::Current_Pet_Is_True = false;  // no selection carried over from the case before
    Own(0);
    Enter("InDoorScene");
    Step();
    const bool walking = c.block == kWalk;
    if (c.block == kSelectedCat) {
      Select(0);
      roomCamera()->gameObject()->SetActive(true);
    } else if (c.block == kWidget) {
      CoverScreenWithWidget();
    } else {
      room()->MoveToBedRoom();
      Advance(1.55f);
    }
    ASSERT_EQ(room()->GetIsCheckMove(), walking);
    const Vector3 begin = room()->_begin_point;
    const Quaternion turned = roomCamera()->rotation();
    const Vector3 at = roomCamera()->position();
    QueueTouch(0, TouchPhase::Began, 123.0f, 145.0f);
    Step();
    EXPECT_EQ(room()->_begin_point, begin);  // the touch was never read
    if (walking) continue;
    QueueTouch(0, TouchPhase::Moved, 200.0f, 160.0f);
    Step();
    Pinch({100, 100}, {300, 100}, {90, 100}, {320, 100});
    EXPECT_EQ(roomCamera()->rotation(), turned);
    EXPECT_EQ(roomCamera()->position(), at);
  }
}

TEST_F(CameraMainControlTest, TheApproachMoveStepsTowardItsPointWhileACatIsSelectedOutsideHappy) {
  Own(0);
  Enter("InDoorScene");
  Step();
  room()->ChangeCameraToMove(Vector3(5.0f, 3.0f, 0.0f));
  Step();
  EXPECT_FALSE(room()->_camera_is_move);  // no cat selected

  Select(0);
  roomCamera()->gameObject()->SetActive(true);
  roomCamera()->SetPosition(Vector3(0.0f, 3.0f, 0.0f));
  room()->snap = Vector3(0.0f, 3.0f, 0.0f);
  room()->moveSpeed = 100.0f;
  room()->ChangeCameraToMove(Vector3(5.0f, 3.0f, 0.0f));
  Step();
  EXPECT_TRUE(Near(roomCamera()->position(), Vector3(2.0f, 3.0f, 0.0f)));  // 100 x fixed step
  Step(2);
  EXPECT_TRUE(Near(roomCamera()->position(), Vector3(5.0f, 3.0f, 0.0f)));
  Step();
  EXPECT_FALSE(room()->_camera_is_move);

  room()->ChangeCameraToMove(Vector3(-5.0f, 3.0f, 0.0f));
  pets()->ChangePetState(PetState::EnumStatus::HAPPY);
  roomCamera()->gameObject()->SetActive(true);
  Step();
  EXPECT_FALSE(room()->_camera_is_move);
  EXPECT_TRUE(Near(roomCamera()->position(), Vector3(5.0f, 3.0f, 0.0f)));
}

TEST_F(CameraMainControlTest, TheWheelMovesBackOrForwardAndMoveEndStopsTheWalkAndClosesTheDoor) {
  Enter("InDoorScene");
  Step();
  roomCamera()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
  for (const float wheel : {1.0f, -1.0f}) {
    SCOPED_TRACE(wheel);
    const float x = roomCamera()->position().x;
    world().input().QueueScroll(wheel);
    Step();
    room()->ZoomScreenEditor();
    EXPECT_NEAR(roomCamera()->position().x, x - wheel * 10.0f * kDt, 1e-5f);
  }

  room()->MoveToBedRoom();
  Advance(1.6f);
  ASSERT_TRUE(room()->GetIsCheckMove());
  room()->MoveEnd();
  EXPECT_FALSE(room()->GetIsCheckMove());
  Advance(2.1f);
  EXPECT_NEAR(Named("DoorOpen")->transform()->localEulerAngles().y, 0.0f, 1e-3f);
}

}  // namespace
