/*
 * Drives the fade, the two root switches and the touch spots frame by frame, then reads back what
 * the last repaint drew, which roots are active and which sound or animation started last. The
 * fade tests count exact frames, since the drawn alpha falls with elapsed time. The scene tests
 * watch how instance pointers and on/off flags behave when a root, a switch or the whole scene
 * disappears. The touch spot tests share one effects source, so their one-shot counts add up
 * within a test.
 */
#include "core/audio_manager.h"
#include "core/gl_ani_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/imgui/gui.h"
#include "engine/platform/screen.h"
#include "engine/render/texture2d.h"
#include "home/canmove_obj_control.h"
#include "home/fade_in.h"
#include "home/obj_pet.h"
#include "home/obj_scene.h"
#include "home/outdoor_pet_status.h"
#include "home/touch_gift.h"
#include "home/touch_spots.h"
#include "tests/home/props_fixture.h"

#include <optional>
#include <string>

namespace {

// An eighth of a second is exact in binary, so sixteen frames make exactly 2 s and the alphas
// below carry no rounding: 1 - 8/16 is 0.5 and 1 - 15/16 is 0.0625.
constexpr float kFrame = 0.125f;

// The fade of the game's prefab, in a world of its own, on frames of 1/8 s.
class FadeInTest : public PropsTest {
 protected:
  FadeIn* MakeFade() { return Instantiate(Prefab("FadeIn"))->GetComponent<FadeIn>(); }
  // What the last repaint drew, if anything.
  static std::optional<GUIDraw> Drawn() {
    const auto draws = World::Current().System<GUISystem>().repaintDraws();
    // An empty list becomes nullopt, which lets a test tell "nothing drawn" from a picture drawn
    // with alpha 0.
    if (draws.empty()) return std::nullopt;
    EXPECT_EQ(draws.size(), 1u);
    return draws[0];
  }
};

TEST_F(FadeInTest, TheSceneStartsBlackAndClearsOverTwoSecondsThenTheFadeIsGone) {
  Screen::SetSize(1280, 720);
  FadeIn* fade = MakeFade();
  GameObject* host = fade->gameObject();
  // Frame counts are relative to the row before. The first frame is fully black and does not count
  // towards the 2 s; eight more make 1 s, seven more 1.875 s, and the last one reaches 2 s, where
  // drawing stops.
  const struct {
    int frames;
    float alpha;  // below 0: nothing drawn
  } timeline[] = {{1, 1.0f}, {8, 0.5f}, {7, 0.0625f}, {1, -1.0f}};
  for (const auto& t : timeline) {
    Step(t.frames, kFrame);
    const auto d = Drawn();
    if (t.alpha < 0.0f) {
      EXPECT_FALSE(d.has_value());
      continue;
    }
    ASSERT_TRUE(d.has_value());
    EXPECT_FLOAT_EQ(d->color.a, t.alpha);
    EXPECT_EQ(d->color.r, 0.0f);
    EXPECT_EQ(d->texture, "white");
    EXPECT_EQ(d->position.width, 1280.0f);
    EXPECT_EQ(d->position.height, 720.0f);
    EXPECT_EQ(d->position.x, 0.0f);
  }
  EXPECT_EQ(host->GetComponent<FadeIn>(), nullptr);  // removed at the end of that frame; the object stays
  Step(2, kFrame);
  EXPECT_FALSE(Drawn().has_value());
}

TEST_F(FadeInTest, APictureKeepsItsColoursAndWithoutAutoDestroyStartFadeInRunsItAgain) {
  FadeIn* fade = MakeFade();
  fade->BackGround = Texture2D::Create("splash", 2, 2);
  fade->BaseColor = Color::red();
  // With AutoDestroy left on, the component would be gone before Done could be read or the fade
  // restarted.
  fade->AutoDestroy = false;
  Step(1, kFrame);
  ASSERT_TRUE(Drawn().has_value());
  EXPECT_EQ(Drawn()->texture, "splash");
  EXPECT_EQ(Drawn()->color, Color::white());
  Step(20, kFrame);
  EXPECT_TRUE(fade->Done);
  EXPECT_FALSE(Drawn().has_value());

  // A restart counts its first frame, unlike the fade's first run: 1/8 of 1 s leaves 0.875, and
  // three more frames leave 0.5. The argument also replaces Duration.
  fade->StartFadeIn(1.0f);
  Step(1, kFrame);
  EXPECT_FLOAT_EQ(Drawn()->color.a, 0.875f);
  Step(3, kFrame);
  EXPECT_FLOAT_EQ(Drawn()->color.a, 0.5f);
  EXPECT_FLOAT_EQ(fade->Duration, 1.0f);
}

TEST_F(FadeInTest, AZeroOrNegativeDurationIsDoneAtItsFirstPassAndDrawsNothing) {
  for (const float duration : {0.0f, -1.0f}) {
    // The two ways in are checked differently: a fade left to run by itself keeps AutoDestroy and
    // must remove its component, while a restarted one has to survive so that Done can be read.
    for (const bool throughStart : {false, true}) {
      SCOPED_TRACE(std::to_string(duration) + (throughStart ? " through StartFadeIn" : " in the scene"));
      FadeIn* fade = MakeFade();
      GameObject* host = fade->gameObject();
      if (throughStart) {
        fade->AutoDestroy = false;
        Step(1, kFrame);  // a normal fade under way
        fade->StartFadeIn(duration);
      } else {
        fade->Duration = duration;
      }
      Step(1, kFrame);
      EXPECT_FALSE(Drawn().has_value());
      if (throughStart) {
        EXPECT_TRUE(fade->Done);
      } else {
        EXPECT_EQ(host->GetComponent<FadeIn>(), nullptr);
      }
      // The restarted fade still exists here, so its host goes before the next pass builds another
      // one.
      Object::DestroyImmediate(host);
    }
  }
}

TEST_F(PropsTest, EveryHomeSceneFadesInAndHasBothRootSwitches) {
  for (const char* scene : {"InDoorScene", "OutDoorScene", "KitChenScene", "BedRoomScene"}) {
    SCOPED_TRACE(scene);
    Enter(scene);
    auto* fade = FindObjectOfType<FadeIn>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->BaseColor, Color::black());
    EXPECT_EQ(fade->Duration, 2.0f);
    EXPECT_TRUE(fade->AutoDestroy);
    EXPECT_FALSE(fade->BackGround);
    EXPECT_NE(ObjPet::instance->get(), nullptr);
    EXPECT_NE(ObjScene::instance->get(), nullptr);
  }
}

TEST_F(PropsTest, ObjPetShowsItsRootAtItsFirstRunAndObjSceneLeavesItsRootAlone) {
  Enter("InDoorScene");
  GameObject* pets = ObjPet::instance->get()->_game_obj.get();
  GameObject* room = ObjScene::instance->get()->_game_obj.get();
  // Both roots are switched off before the first frame, so whatever is on afterwards was turned on
  // by a switch's own first run.
  pets->SetActive(false);
  room->SetActive(false);
  Step();
  EXPECT_TRUE(pets->activeSelf());
  EXPECT_TRUE(ObjPet::is_on);
  EXPECT_FALSE(room->activeSelf());
  EXPECT_FALSE(ObjScene::is_on);

  ObjScene::Show();
  ObjPet::Hide();
  EXPECT_TRUE(room->activeSelf());
  EXPECT_TRUE(ObjScene::is_on);
  EXPECT_FALSE(pets->activeSelf());
  EXPECT_FALSE(ObjPet::is_on);

  // Without a root, or without a switch, nothing happens.
  ObjPet::instance->get()->_game_obj.reset();
  // The flag follows the root: with the root reference cleared, Show returns without setting
  // is_on, which Hide had left false.
  ObjPet::Show();
  EXPECT_FALSE(ObjPet::is_on);
  Object::DestroyImmediate(ObjScene::instance->get()->gameObject());
  // is_on still holds the true set by Show above, because Hide finds no switch and leaves the flag
  // alone.
  ObjScene::Hide();
  EXPECT_TRUE(ObjScene::is_on);
}

TEST_F(PropsTest, TheScenesSwitchesAndHoldersReadAsAbsentOnceTheirSceneIsGone) {
  Enter("OutDoorScene");
  Step();
  ASSERT_NE(OutdoorPetStatus::instance->get(), nullptr);
  Enter("InDoorScene");
  Step();
  ASSERT_NE(TouchGift::instace->get(), nullptr);
  ASSERT_NE(CanmoveObjCOntrol::instance->get(), nullptr);
  Enter("LoadingScene");
  // The statics outlive the scene, so they must read as null here instead of pointing at destroyed
  // objects.
  EXPECT_EQ(TouchGift::instace->get(), nullptr);
  EXPECT_EQ(CanmoveObjCOntrol::instance->get(), nullptr);
  EXPECT_EQ(ObjPet::instance->get(), nullptr);
  EXPECT_EQ(ObjScene::instance->get(), nullptr);
  EXPECT_EQ(OutdoorPetStatus::instance->get(), nullptr);
  // There is nothing to compare after these calls; they have to get through without a switch, and
  // so does the frame that follows.
  ObjPet::Show();
  ObjScene::Hide();
  Step();
}

// The touch spots, on a spot of their own in the indoor scene with CatAA's animation requests.
class TouchSpotsTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    Enter("InDoorScene");
    Advance(0.6f);
    // The source and the animation controller belong to the scene entered above, so these raw
    // pointers hold just as long as that scene stays loaded.
    effects_ = AudioManager::instance->get()->soundSource.get();
    ani_ = Cat(0)->GetComponent<GLAniController>();
    click_ = AudioClip::Create("spot_click", 100, 1, 1000);
    touch_ = AudioClip::Create("spot_touch", 100, 1, 1000);
  }
  AudioSource* effects_ = nullptr;
  GLAniController* ani_ = nullptr;
  std::shared_ptr<AudioClip> click_, touch_;
};

TEST_F(TouchSpotsTest, ATouchSpotStartsOneOfItsAnimationsAndPlaysItsSound) {
  auto* spot = GameObject::Create("spot")->AddComponent<TouchSpot>();
  spot->clip_click = click_;
  spot->clip_touch = touch_;
  // A list of one name makes the outcome certain, however a name is picked from it.
  spot->ani_touch = {"Pat"};
  const std::string before = ani_->m_currentAniClip;

  spot->Click(ani_);  // no names: only the sound
  EXPECT_EQ(ani_->m_currentAniClip, before);
  EXPECT_EQ(effects_->oneShotCount(), 1);
  EXPECT_EQ(effects_->lastOneShot(), "spot_click");

  spot->Touch(ani_);
  EXPECT_EQ(ani_->m_currentAniClip, "Pat");
  EXPECT_EQ(effects_->lastOneShot(), "spot_touch");

  spot->Touch(nullptr);  // no cat: the sound alone
  spot->clip_click = nullptr;
  spot->Click(ani_);  // no sound either: nothing
  // Three sounds in total: the first Click and both Touch calls. The last Click had no clip and
  // added nothing.
  EXPECT_EQ(effects_->oneShotCount(), 3);
}

TEST_F(TouchSpotsTest, AResourceSpotPlaysItsSoundUnlessThePointerIsOverAWidget) {
  auto* spot = GameObject::Create("spot")->AddComponent<TouchResSpot>();
  spot->clip_click = click_;
  spot->clip_touch = touch_;
  spot->Click();
  spot->Touch();
  EXPECT_EQ(effects_->oneShotCount(), 2);
  EXPECT_EQ(effects_->lastOneShot(), "spot_touch");
  // From here a widget lies under the pointer wherever it is, so both calls must leave the count
  // at 2.
  CoverScreenWithWidget();
  spot->Click();
  spot->Touch();
  EXPECT_EQ(effects_->oneShotCount(), 2);
  // This call just has to return; no sound or state is checked after it.
  GameObject::Create("ui spot")->AddComponent<TouchUISpot>()->ClickButton();
}

}  // namespace
