/*
 * Checks the living room's props: the lamp, the gift box, the wall clock and the movable boxes.
 * RoomPropsTest swaps the first cat's face component for a recorder, so face changes can be read
 * as a list of tags. GiftBoxTest keeps its own count of scene time and compares the box's slide
 * and shake at chosen moments. Both load the scene anew for each case, which makes pointers taken
 * from the previous load useless, so their enter helpers fetch them again.
 */
#include "core/game_save_manager.h"
#include "core/gl_ani_controller.h"
#include "engine/ads/ads_stand_ins.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/player_prefs.h"
#include "engine/widgets/ui_tween.h"
#include "home/canmove_obj_control.h"
#include "home/cat5_ai.h"
#include "home/clock_control.h"
#include "home/light_control.h"
#include "home/swap_tex.h"
#include "home/touch_gift.h"
#include "screens/ads_vedio.h"
#include "screens/mobile_ads_manager.h"
#include "tests/home/props_fixture.h"

#include <string>
#include <vector>

namespace {

// Stands in for the real face component through the virtual call and keeps the tags in order of
// arrival; no texture is changed.
class RecordingFace : public Swap_Tex {
 public:
  std::vector<int> faces;
  void SetCurrentFace(int tag) override { faces.push_back(tag); }
};

// "InDoorScene" with its props; CatAA's face records.
class RoomPropsTest : public PropsTest {
 protected:
  void EnterIndoor() {
    Enter("InDoorScene");
    GameObject* model = Cat(0)->GetComponent<Cat5_AI>()->P_Cat.get();
    // Removed at once, so that the recorder is the only Swap_Tex on the model when other code
    // looks one up.
    Object::DestroyImmediate(model->GetComponent<Swap_Tex>());
    face_ = model->AddComponent<RecordingFace>();
  }
  LightControl* lamp() const { return GameObject::Find("LightControl")->GetComponent<LightControl>(); }
  // The default of -1 keeps a value never stored apart from a stored 0, which means awake.
  int StoredSleep() const { return PlayerPrefs::GetInt("CatAAPetIsSleep", -1); }
  std::string Animation() const { return Cat(0)->GetComponent<GLAniController>()->m_currentAniClip; }
  RecordingFace* face_ = nullptr;
};

TEST_F(RoomPropsTest, ALampTapWithACatSelectedPutsItToSleepAndASecondWakesIt) {
  EnterIndoor();
  Advance(0.6f);
  TurnAsLoaded(0);
  SelectByTap(0);
  Step();  // the follow camera takes its place
  TapObject("LightControl");  // through the tap router, seen by the follow camera
  EXPECT_EQ(StoredSleep(), 1);
  EXPECT_TRUE(Cat(0)->GetPetIsSleep());
  EXPECT_EQ(face_->faces.back(), 1);
  EXPECT_TRUE(Cat(0)->GetComponent<PetState>()->GetIsSleep());
  // Either clip is accepted, since falling asleep may or may not have finished by the time the
  // tap's frames are over.
  EXPECT_TRUE(Animation() == "ToSleep" || Animation() == "Sleep") << Animation();

  TapObject("LightControl");
  EXPECT_EQ(StoredSleep(), 0);
  EXPECT_FALSE(Cat(0)->GetPetIsSleep());
  EXPECT_EQ(face_->faces.back(), 0);
  EXPECT_FALSE(Cat(0)->GetComponent<PetState>()->GetIsSleep());
  EXPECT_NE(Animation(), "Sleep");
}

TEST_F(RoomPropsTest, TheLampDoesNothingWithoutASelectionOverAWidgetOrOnAMovingTouch) {
  struct Case {
    const char* name;
    bool select;
    bool widget;
    bool touch;  // the moving-touch call in place of the click
  };
  // The case without a selection runs first, before any other case has made one.
  for (const Case& c : {Case{"no cat selected", false, false, false}, Case{"over a widget", true, true, false},
                        Case{"a moving touch", true, false, true}}) {
    SCOPED_TRACE(c.name);
    EnterIndoor();
    Advance(0.6f);
    if (c.select) pets()->SetCurrentPetData(Cat(0));
    if (c.widget) CoverScreenWithWidget();
    Step();
    // Counted after the scene has settled, so faces set while loading are not mistaken for an
    // effect of the lamp.
    const std::size_t faces = face_->faces.size();
    if (c.touch) lamp()->Touch();
    else lamp()->Click();
    Step();
    EXPECT_EQ(StoredSleep(), 0);  // as the cat stored it when it loaded
    EXPECT_FALSE(Cat(0)->GetPetIsSleep());
    EXPECT_EQ(face_->faces.size(), faces);
  }
}

// The gift box on frames of 1/8 s, so the cycle's edges fall on exact frame counts.
class GiftBoxTest : public PropsTest {
 protected:
  // An eighth of a second is exact in binary, so adding it up gathers no rounding error.
  static constexpr float kFrame = 0.125f;
  void EnterWithAds(const char* mode) {
    // Set before the scene loads, so the mode already holds when the scene's objects start.
    ASSERT_TRUE(AdsStandIns::SetMode(mode));
    Enter("InDoorScene");
    gift_ = TouchGift::instace->get();
    ASSERT_NE(gift_, nullptr);
    slide_ = gift_->GetComponent<UITweenPosition>();
    shake_ = gift_->animator.get();
    ASSERT_NE(shake_, nullptr);
  }
  // Runs the scene on to `seconds` after its start.
  void RunTo(float seconds) {
    // Half a frame of slack makes the loop stop on the frame nearest the target: from 4.875 to 5.0
    // it runs one step, then 5.0625 is no longer below 5. A time already passed runs nothing, so
    // calls must go forward.
    while (elapsed_ + kFrame / 2 < seconds) {
      Step(1, kFrame);
      elapsed_ += kFrame;
    }
  }
  bool Shaking() const { return shake_->enabled() && shake_->isPlaying(); }
  Vector3 Where() const { return gift_->transform()->localPosition(); }

  TouchGift* gift_ = nullptr;
  UITweenPosition* slide_ = nullptr;
  UITweenRotation* shake_ = nullptr;
  float elapsed_ = 0.0f;
};

TEST_F(GiftBoxTest, ResetAtFiveSecondsSlidesInOnlyWithAReadyVideoAndTheShakeKeepsItsCycleEitherWay) {
  for (const char* mode : {"ready", "none"}) {
    SCOPED_TRACE(mode);
    // The count belongs to one load of the scene and would otherwise carry over from the previous
    // mode.
    elapsed_ = 0.0f;
    EnterWithAds(mode);
    const bool ready = std::string(mode) == "ready";
    RunTo(4.875f);
    EXPECT_EQ(Where(), slide_->from);
    EXPECT_FALSE(slide_->isPlaying());
    RunTo(5.0f);
    EXPECT_EQ(slide_->isPlaying(), ready);
    RunTo(6.5f);
    EXPECT_EQ(Where(), ready ? slide_->to : slide_->from);
    // Rest 5 s, shake 5 s, from the reset on: on during 10..15, 20..25 of the scene.
    const struct {
      // Each edge is sampled on the frame before it and on the edge itself, so a change one frame
      // early or late is caught.
      float at;
      bool shaking;
    } timeline[] = {{9.875f, false}, {10.0f, true},  {14.875f, true}, {15.0f, false},
                    {19.875f, false}, {20.0f, true}, {24.875f, true}, {25.0f, false}};
    for (const auto& t : timeline) {
      RunTo(t.at);
      EXPECT_EQ(Shaking(), t.shaking) << "at " << t.at << " s";
    }
  }
}

TEST_F(GiftBoxTest, ResetPositionRestoresTheRotationAndRestartsTheCycle) {
  EnterWithAds("ready");
  const Quaternion begin = gift_->transform()->localRotation();
  RunTo(12.0f);  // mid-shake
  ASSERT_TRUE(Shaking());
  gift_->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 40.0f, 0.0f));
  // The reset at 12 s starts a new rest of 5 s, so the next shake is due at 17 s. Without the
  // restart the old cycle would rest from 15 to 20 s and the last check would fail.
  gift_->ResetPosition();
  EXPECT_FALSE(shake_->enabled());
  EXPECT_TRUE(gift_->transform()->localRotation() == begin);
  RunTo(16.875f);
  EXPECT_FALSE(Shaking());
  RunTo(17.0f);
  EXPECT_TRUE(Shaking());
}

TEST_F(GiftBoxTest, OnceSlidInAResetWithoutAReadyVideoLeavesItWhereItIs) {
  EnterWithAds("ready");
  RunTo(6.5f);
  ASSERT_EQ(Where(), slide_->to);
  // Removing the ads manager leaves no video to offer. The reset must then start no slide and also
  // not send the box back to its starting point.
  Object::DestroyImmediate(MobileAdsManager::Instance->get()->gameObject());
  gift_->ResetPosition();  // no gateway
  RunTo(8.0f);
  EXPECT_EQ(Where(), slide_->to);
}

TEST_F(GiftBoxTest, ATapOnTheBoxOpensTheGiftsOffer) {
  EnterWithAds("ready");
  // The slide must be over first, because the tap point is measured once and a moving box could
  // leave it.
  RunTo(6.5f);
  AdsVedio* offer = AdsVedio::instace->get();
  ASSERT_NE(offer, nullptr);
  ASSERT_FALSE(offer->panel1->activeSelf());
  TapObject("TouchGift");  // through the tap router, seen by the room camera
  EXPECT_TRUE(offer->panel1->activeSelf());
}

TEST_F(RoomPropsTest, TheClockHandsShowTheDeviceTimeOnceASecondHasGathered) {
  struct Row {
    DateTime read;  // the device's time at the reading
    float hour, minute, second;
  };
  // A hand starts at 270 degrees and loses 30 per hour or 6 per minute or second: 13:05:30 gives
  // 270 - 30, 270 - 30 and 270 - 180. The hour hand ignores the minutes, and hours count modulo
  // 12, so midnight and noon look alike.
  const Row rows[] = {
      {{2026, 3, 4, 13, 5, 30, 0}, 240.0f, 240.0f, 90.0f},
      {{2026, 3, 4, 0, 0, 0, 0}, 270.0f, 270.0f, 270.0f},
      {{2026, 3, 4, 12, 0, 0, 0}, 270.0f, 270.0f, 270.0f},
      {{2026, 3, 4, 23, 59, 59, 0}, 300.0f, 276.0f, 276.0f},  // hour 11: 270 - 330, modulo 360
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.read.ToString());
    EnterIndoor();
    SetClock(r.read.AddSeconds(-1));  // the frames' second moves the device clock on to the reading
    auto* clock = GameObject::Find("ClockControl")->GetComponent<ClockControl>();
    const Quaternion posed = clock->hour_obj->transform()->rotation();
    // Seven frames fall one short of the full second, so the hands must still be in the pose they
    // were loaded with.
    Step(7, 0.125f);  // 0.875 s: nothing yet
    EXPECT_TRUE(clock->hour_obj->transform()->rotation() == posed);
    EXPECT_TRUE(clock->sceond_obj->transform()->rotation() == posed);
    Step(1, 0.125f);
    const std::pair<GameObject*, float> hands[] = {
        {clock->hour_obj.get(), r.hour}, {clock->miute_obj.get(), r.minute}, {clock->sceond_obj.get(), r.second}};
    for (const auto& [hand, x] : hands) {
      EXPECT_TRUE(hand->transform()->rotation() == Quaternion::Euler(x, -90.0f, -90.0f)) << hand->name();
    }
  }
}

TEST_F(RoomPropsTest, MovableBoxesAreSolidOnlyWhileACatIsSelectedSkippingInactiveProps) {
  EnterIndoor();
  Advance(0.6f);
  auto* props = CanmoveObjCOntrol::instance->get();
  ASSERT_NE(props, nullptr);
  GameObject* ball = props->transform()->Find("ball")->gameObject();
  GameObject* stool = props->transform()->Find("stool")->gameObject();
  // The switch's own object carries a prop too; the stool is put away, its box left on and loose.
  props->gameObject()->AddComponent<BoxCollider>()->SetEnabled(false);
  props->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
  stool->GetComponent<BoxCollider>()->SetEnabled(true);
  stool->GetComponent<Rigidbody>()->SetIsKinematic(false);
  stool->SetActive(false);
  auto solid = [](GameObject* go) {
    return go->GetComponent<BoxCollider>()->enabled() && !go->GetComponent<Rigidbody>()->isKinematic();
  };
  auto open = [](GameObject* go) {
    return !go->GetComponent<BoxCollider>()->enabled() && go->GetComponent<Rigidbody>()->isKinematic();
  };

  pets()->SetCurrentPetData(Cat(0));
  EXPECT_TRUE(solid(ball));
  EXPECT_TRUE(solid(props->gameObject()));
  EXPECT_TRUE(solid(stool));  // as it was

  // A disabled box on a loose body is a pair that neither switch direction produces. If the
  // inactive stool were not skipped, clearing the selection would make its body kinematic and the
  // check below would fail.
  stool->GetComponent<BoxCollider>()->SetEnabled(false);
  pets()->CleanCurrentPetData();
  EXPECT_TRUE(open(ball));
  EXPECT_TRUE(open(props->gameObject()));
  EXPECT_FALSE(stool->GetComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(stool->GetComponent<Rigidbody>()->isKinematic());  // as it was

  // Called directly with no cat selected, the switch still obeys its argument; the selection only
  // decides when it is called.
  props->ChangeObjectBoxVisible(true);
  EXPECT_TRUE(solid(ball));
  props->ChangeObjectBoxVisible(false);
  EXPECT_TRUE(open(ball));
}

}  // namespace
