#include "home/bed_room_colldier.h"
#include "home/camera_main_control.h"
#include "home/door_open.h"

#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "engine/core/game_object.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween.h"
#include "screens/mobile_ads_manager.h"
#include "screens/ui_panel_top_ads.h"
#include "tests/home/rooms_fixture.h"
#include "tests/support/math_assertions.h"

#include <cmath>
#include <string>
#include <vector>

using mathtest::Near;
using Area = PetStatusController::EnumIndoorStatus;

namespace {

class DoorsTest : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    Enter("InDoorScene");
    Step();
    door = Named("DoorOpen");
    ASSERT_NE(door, nullptr);
  }
  // The door's yaw in (-180, 180].
  float DoorYaw() const { return Mathf::DeltaAngle(0.0f, door->transform()->localEulerAngles().y); }
  Vector3 Waypoint(const std::string& name) const { return Named(name)->transform()->position(); }
  Area area() const { return pets()->_currentIndoorStatue; }

  GameObject* door = nullptr;
};

TEST_F(DoorsTest, ATapFlipsTheAreaSwingsTheDoorAndWalksTheCameraFromOneAndAHalfSecondsOn) {
  const Vector3 start = roomCamera()->position();
  const Vector3 s = ScreenPointOf("DoorOpen");
  QueueTouch(0, TouchPhase::Began, s.x, s.y);
  Step();
  EXPECT_EQ(area(), Area::BedRoom);
  EXPECT_NEAR(DoorYaw(), 110.0f * kDt / 2.0f, 1e-3f);  // turning at once, over 2 s
  QueueTouch(0, TouchPhase::Ended, s.x, s.y);
  Step();

  // Still until the walk starts, 1.5 s after the tap; then steps of min(d, 3 x fixed step x 10), one still
  // frame per point, landing on each point.
  const std::vector<Vector3> points = {start, Waypoint("_pos_AA"), Waypoint("_pos_AB"), Waypoint("_pos_AC")};
  const float stride = 3.0f * 0.02f * 10.0f;
  float waited = 2.0f * kDt;
  int stillFrames = 0;
  std::size_t next = 0;
  Vector3 at = start;
  for (int frames = 0; next < points.size(); ++frames) {
    ASSERT_LT(frames, 300);
    const bool walking = room()->GetIsCheckMove();
    Step();
    const Vector3 now = roomCamera()->position();
    if (!walking) {
      ASSERT_EQ(now, start);
      waited += kDt;
      continue;
    }
    const float moved = Vector3::Distance(at, now);
    if (moved == 0.0f) {
      ASSERT_EQ(now, points[next]) << "a still frame stands on a point";
      ++stillFrames;
      ++next;
    } else {
      EXPECT_NEAR(moved, std::min(Vector3::Distance(at, points[next]), stride), 1e-4f);
    }
    at = now;
  }
  EXPECT_NEAR(waited, 1.5f + kDt, 1e-4f);  // the wait ends in step 6, the walk moves from the next frame
  EXPECT_EQ(stillFrames, 4);
  EXPECT_FALSE(room()->GetIsCheckMove());
  EXPECT_EQ(roomCamera()->position(), points[3]);
  // Open at 110 since 2 s after the tap, the door turns back to 0 from the frame of the last point.
  EXPECT_NEAR(DoorYaw(), 110.0f - 110.0f * kDt / 2.0f, 1e-3f);
  Advance(1.0f);
  EXPECT_NEAR(DoorYaw(), 55.0f, 1.0f);
  Advance(1.1f);
  EXPECT_NEAR(DoorYaw(), 0.0f, 1e-3f);

  // From the end of the walk the door is in view: a tap there walks back to the living room.
  TapObject("DoorOpen");
  EXPECT_EQ(area(), Area::Indoor);
  Advance(3.0f);
  EXPECT_FALSE(room()->GetIsCheckMove());
  EXPECT_EQ(roomCamera()->position(), Waypoint("_pos_BC"));
}

TEST_F(DoorsTest, ASecondTapDuringTheWalkTurnsBackAlongTheOtherWaypointsAtOnce) {
  TapObject("DoorOpen");
  Advance(1.5f + 3.0f * kDt);
  ASSERT_TRUE(room()->GetIsCheckMove());
  const Vector3 s = ScreenPointOf("DoorOpen");
  QueueTouch(0, TouchPhase::Began, s.x, s.y);
  Step();
  EXPECT_EQ(area(), Area::Indoor);
  const Vector3 turnedAt = roomCamera()->position();
  ASSERT_GT(Vector3::Distance(turnedAt, Waypoint("_pos_BC")), 0.5f);
  EXPECT_EQ(room()->path[0], turnedAt);
  EXPECT_EQ(room()->path[1], Waypoint("_pos_BA"));
  EXPECT_EQ(room()->path[3], Waypoint("_pos_BC"));
  const float yaw = DoorYaw();
  QueueTouch(0, TouchPhase::Ended, s.x, s.y);
  Step(2);  // one still frame on the first point, then toward "_pos_BA"
  EXPECT_LT(DoorYaw(), yaw);  // toward -104
  EXPECT_LT(Vector3::Distance(roomCamera()->position(), Waypoint("_pos_BA")),
            Vector3::Distance(turnedAt, Waypoint("_pos_BA")));
  Advance(1.0f);
  EXPECT_FALSE(room()->GetIsCheckMove());
  EXPECT_EQ(roomCamera()->position(), Waypoint("_pos_BC"));
  // The second wait ends 1.5 s after the second tap and walks the new path once more from its first point.
  int frames = 0;
  while (!room()->GetIsCheckMove()) {
    ASSERT_LT(++frames, 60);
    Step();
  }
  Step();  // back onto the first point, 0.6 away
  EXPECT_TRUE(Near(roomCamera()->position(), turnedAt));
}

TEST_F(DoorsTest, ATapOverAWidgetDoesNothing) {
  const Vector3 s = ScreenPointOf("DoorOpen");
  CoverScreenWithWidget();
  Tap(s.x, s.y);
  EXPECT_EQ(area(), Area::Indoor);
  EXPECT_EQ(Tween::Count(door, Tween::kRotate), 0);
  Advance(2.0f);
  EXPECT_FALSE(room()->GetIsCheckMove());
}

TEST_F(DoorsTest, WithACatSelectedTheAreaFlipsAndTheDoorSwingsButTheWalkCannotStart) {
  Select(0);
  ASSERT_FALSE(roomCamera()->gameObject()->activeInHierarchy());
  // The follow camera looks at the door from the room camera's start for this frame.
  Camera* lens = Camera::main();
  ASSERT_NE(lens, nullptr);
  Transform* rig = lens->transform()->parent();
  rig->SetPosition(Vector3(0.0f, 2.5f, 0.0f));
  rig->SetRotation(Quaternion::Euler(20.0f, 90.0f, 0.0f));
  lens->transform()->SetLocalRotation(Quaternion::identity());
  const Vector3 s = ScreenPointOf("DoorOpen");
  QueueTouch(0, TouchPhase::Began, s.x, s.y);
  Step();
  EXPECT_EQ(area(), Area::BedRoom);
  EXPECT_EQ(Tween::Count(door, Tween::kRotate), 1);
  EXPECT_TRUE(Logged(LogLevel::Error, "A routine cannot start on the inactive object '_camera_Ground'"));
  Advance(2.0f);
  EXPECT_FALSE(room()->GetIsCheckMove());
}

TEST_F(DoorsTest, TheFrontDoorStoresTheYardLoadsItAndHidesTheTopBanner) {
  auto* top = GameObject::Create("UIPanelTopAds")->AddComponent<UIPanelTopAds>();
  top->ShowBanner();
  Step(3);
  MobileAdsManager* ads = MobileAdsManager::Instance->get();
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(ads->bannerViewTop && ads->bannerViewTop->visible());
  // The touch begins on the door; the yard loads at the end of that frame, before its own switch shows the
  // banner again.
  const Vector3 s = ScreenPointOf("DoorOpenOutDoor");
  QueueTouch(0, TouchPhase::Began, s.x, s.y);
  Step();
  EXPECT_EQ(GameSaveManager::getCurrentSceneId(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "OutDoorScene");
  EXPECT_FALSE(ads->bannerViewTop->visible());
}

// The doorway triggers, fed entries and exits of named colliders.
class DoorwayTest : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    Enter("InDoorScene");
    Step();
    bedroom = Named("BedRoomColldier")->GetComponent<BedRoomColldier>();
    living = Named("OutDoorColldier")->GetComponent<OutDoorColldier>();
  }
  Collider* Part(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(Vector3(0.0f, 50.0f, 0.0f));  // far from both volumes
    return go->AddComponent<SphereCollider>();
  }

  BedRoomColldier* bedroom = nullptr;
  OutDoorColldier* living = nullptr;
};

struct Event {
  char trigger;  // 'B' bedroom side, 'L' living-room side
  bool enter;
  const char* collider;
};

struct SequenceCase {
  const char* name;
  Area start;
  std::vector<Event> events;
  Area area;
  float doorYaw;  // where the door heads after the sequence; NAN: it never moved
};

const SequenceCase kSequences[] = {
    {"into the bedroom",
     Area::Indoor,
     {{'L', true, "neko:Hips"}, {'B', true, "neko:Hips"}, {'L', false, "neko:Hips"}, {'B', false, "neko:Hips"}},
     Area::BedRoom,
     0.0f},
    {"into the bedroom, the door opened on the living-room side",
     Area::Indoor,
     {{'L', true, "neko:Hips"}, {'B', true, "neko:Hips"}},
     Area::BedRoom,
     -104.0f},
    {"back to the living room",
     Area::BedRoom,
     {{'B', true, "neko:Hips"}, {'L', true, "neko:Hips"}, {'B', false, "neko:Hips"}, {'L', false, "neko:Hips"}},
     Area::Indoor,
     0.0f},
    {"a turn back leaves the door open", Area::Indoor, {{'L', true, "neko:Hips"}, {'L', false, "neko:Hips"}},
     Area::Indoor, -104.0f},
    {"a second hips entry before any exit is not counted",
     Area::Indoor,
     {{'B', true, "neko:Hips"}, {'B', true, "neko:Hips"}},
     Area::BedRoom,
     NAN},
    {"a longer name holding the hips counts", Area::Indoor, {{'B', true, "CatAB_P_Cat/neko:Hips_01"}},
     Area::BedRoom, NAN},
    {"another collider's exit re-arms the entry",
     Area::BedRoom,
     {{'B', true, "neko:Hips"}, {'B', false, "neko:cl_Head"}, {'B', true, "neko:Hips"}},
     Area::BedRoom,
     110.0f},
    {"another collider's entry re-arms the exit",
     Area::Indoor,
     {{'B', true, "neko:Hips"}, {'B', false, "neko:Hips"}, {'B', true, "neko:cl_Head"}, {'B', false, "neko:Hips"}},
     Area::BedRoom,
     0.0f},
    {"other colliders alone change nothing", Area::Indoor, {{'B', true, "Ball"}, {'L', true, "Ball"}}, Area::Indoor,
     NAN},
};

TEST_F(DoorwayTest, EntriesAndExitsSetTheAreaAndSwingTheDoor) {
  GameObject* door = Named("DoorOpen");
  for (const SequenceCase& c : kSequences) {
    SCOPED_TRACE(c.name);
    Tween::Stop(door);
    door->transform()->SetLocalRotation(Quaternion::identity());
    for (DoorwayTrigger* t : {static_cast<DoorwayTrigger*>(bedroom), static_cast<DoorwayTrigger*>(living)}) {
      t->is_first_enter = true;
      t->is_first_exit = true;
      t->_last_state = Area::Indoor;
    }
    pets()->_currentIndoorStatue = c.start;
    for (const Event& e : c.events) {
      DoorwayTrigger* t = e.trigger == 'B' ? static_cast<DoorwayTrigger*>(bedroom) : living;
      Collider* part = Part(e.collider);
      if (e.enter) t->OnTriggerEnter(part);
      else t->OnTriggerExit(part);
    }
    EXPECT_EQ(pets()->_currentIndoorStatue, c.area);
    Advance(2.05f);
    if (std::isnan(c.doorYaw)) {
      EXPECT_TRUE(Near(door->transform()->localEulerAngles(), Vector3::zero(), 1e-4f));
    } else {
      EXPECT_NEAR(Mathf::DeltaAngle(0.0f, door->transform()->localEulerAngles().y), c.doorYaw, 1e-3f);
    }
  }
}

TEST_F(DoorwayTest, ASelectedCatWalkedThroughTheDoorwaySetsTheBedroomAndClosesTheDoor) {
  Own(0);
  Enter("InDoorScene");
  Step();
  Select(0);
  GameObject* model = pets()->GetCurrentPet()->transform()->Find("CatAA_P_Cat")->gameObject();
  GameObject* door = Named("DoorOpen");
  model->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
  Step(2);
  bool opened = false;
  for (int i = 0; i <= 50; ++i) {
    const float x = 5.0f + 0.1f * static_cast<float>(i);
    model->transform()->SetPosition(Vector3(x, 0.0f, 0.0f));
    Step();
    const float yaw = Mathf::DeltaAngle(0.0f, door->transform()->localEulerAngles().y);
    if (x < 7.2f && yaw < -1.0f) opened = true;  // toward -104 on the living-room side
  }
  EXPECT_TRUE(opened);
  EXPECT_EQ(pets()->_currentIndoorStatue, Area::BedRoom);
  Advance(2.1f);
  EXPECT_NEAR(Mathf::DeltaAngle(0.0f, door->transform()->localEulerAngles().y), 0.0f, 1e-3f);
}

TEST_F(DoorwayTest, ACatDeselectedInsideATriggerLeavesItAndTheDoorCloses) {
  Own(0);
  Enter("InDoorScene");
  Step();
  bedroom = Named("BedRoomColldier")->GetComponent<BedRoomColldier>();
  Select(0);
  GameObject* model = pets()->GetCurrentPet()->transform()->Find("CatAA_P_Cat")->gameObject();
  model->transform()->SetPosition(Vector3(8.1f, 0.0f, 0.0f));  // inside the bedroom side
  Step(2);
  EXPECT_EQ(pets()->_currentIndoorStatue, Area::BedRoom);
  EXPECT_FALSE(bedroom->is_first_enter);
  pets()->CleanCurrentPetData();  // the body-part spheres go off: the contact ends with an exit
  EXPECT_TRUE(bedroom->is_first_enter);
  EXPECT_FALSE(bedroom->is_first_exit);
  EXPECT_EQ(Tween::Count(Named("DoorOpen"), Tween::kRotate), 1);  // closing
}

}  // namespace
