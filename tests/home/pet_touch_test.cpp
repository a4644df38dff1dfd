/*
 * Sends touches to the selected cat and checks the animation, sound, mood and experience that
 * follow. A tap on a body part waits 0.2 s and is replaced by a later tap, while a swipe begun off
 * the cat reacts in the frame it ends. Tests queue touches through Touch, TapPart or Swipe, then
 * let Frame or Run advance the scene and report what was entered or heard. Those helpers run
 * frames themselves, so every call moves the reaction timer on and the order of calls decides in
 * which frame a reaction is seen.
 */
#include "home/pet_touch.h"

#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "core/gl_ani_controller.h"
#include "core/pet_state.h"
#include "core/scene_status_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_sprite.h"
#include "home/cat5_ai.h"
#include "home/swap_tex.h"
#include "tests/core/audio_test_util.h"
#include "tests/fixtures/home_scene_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using S = PetState::EnumStatus;

constexpr float kFrame = 0.05f;  // 0.2 s is four frames

// The selected cat (CatAA) indoors, facing the follow camera. Each reaction sound is a short clip of its own
// level, so the loudest sample of a frame tells which one played.
class PetTouchTest : public HomeSceneTest {
 protected:
  void SetUp() override {
    HomeSceneTest::SetUp();
    // Stored before the scene loads, because several tests need CatAB present as Cat(1).
    GameSaveManager::SavePetIsBuy("CatAB", true);
    Enter("InDoorScene");
    PassRestore();
    // Selected as a tap on it would, by the controller: CatAB may have wandered in front of it.
    pets()->SetCurrentPetData(Cat(0));
    Step();  // the follow rig takes its place
    ASSERT_EQ(pets()->GetCurrentPetData(), Cat(0));
    RaycastHit hit;
    // Empty checks only the physics scene, so the swipe point is tested here against widgets,
    // which would hide the touch.
    ASSERT_FALSE(UICamera::Raycast(Empty(), hit));
    cat = Cat(0);
    cat->SetPetDataDefault(50.0f);
    // Only the reaction sounds play through the effects source.
    cat->GetComponent<GLAniController>()->_audio_leep = nullptr;
    cat->GetComponent<GLAniController>()->_audio_towake = nullptr;
    AudioManager* audio = AudioManager::instance->get();
    ASSERT_NE(audio, nullptr);
    for (std::size_t i = 0; i < kSounds.size(); ++i) {
      // Levels run from 0.04 to 0.32 in equal steps, so each clip can be told apart by loudness
      // alone. At 0.01 s a clip is shorter than one frame, which keeps a sound from being counted
      // again in later frames.
      audio->*kSounds[i].clip = ConstantClip(kSounds[i].name, 0.01f, 0.04f * static_cast<float>(i + 1));
    }
  }

  struct Sound {
    const char* name;
    std::shared_ptr<AudioClip> AudioManager::*clip;
  };
  static constexpr std::array<Sound, 8> kSounds = {{
      {"PlayHead", &AudioManager::_head},
      {"PlayBody", &AudioManager::_body},
      {"PlayLeftLeg", &AudioManager::_leftleg},
      {"PlayRightLeg", &AudioManager::_rightleg},
      {"PlayLeft", &AudioManager::_left},
      {"PlayRight", &AudioManager::_right},
      {"PlayFront", &AudioManager::_front},
      {"PlayBack", &AudioManager::_back},
  }};

  // What one frame showed: the animator state entered (empty when unchanged) and the sound (empty when silent).
  struct Seen {
    std::string state;
    std::string sound;
  };

  Seen Frame() {
    // The state is read on both sides of the step, so a state entered during an earlier Touch is
    // not reported here.
    const std::string before = State();
    Step(1, kFrame);
    Seen seen;
    if (State() != before) seen.state = State();
    seen.sound = Heard();
    return seen;
  }

  // Frames for `seconds`, collecting every state entered and every sound.
  std::vector<std::string> Run(float seconds) {
    std::vector<std::string> events;
    // Rounded, since 0.15 / 0.05 in floating point may fall just below 3 and a plain cast would
    // lose a frame. Within a frame the state is listed before the sound, and the expected lists
    // rely on that order.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
      const Seen seen = Frame();
      if (!seen.state.empty()) events.push_back(seen.state);
      if (!seen.sound.empty()) events.push_back(seen.sound);
    }
    return events;
  }

  std::string State() {
    Animator* animator = cat->GetComponentInChildren<Animator>();
    return animator ? animator->GetCurrentAnimatorStateInfo(0).name : std::string();
  }

  std::string Heard() const {
    AudioSource* effects = AudioManager::instance->get()->soundSource.get();
    std::vector<float> samples(static_cast<std::size_t>(kFrame * 48000.0f));  // the last frame's mix
    effects->GetOutputData(samples.data(), static_cast<int>(samples.size()), 0);
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest < 1e-4f) return {};
    // Dividing by the source volume recovers the clip's own level, and the level gives the index:
    // 0.12 / 0.04 is 3, less 1 is 2, which is PlayLeftLeg. Rounding absorbs small mixing errors; a
    // level outside the table is reported by name instead of indexing past the array.
    const long index = std::lround(loudest / effects->volume() / 0.04f) - 1;
    if (index < 0 || index >= static_cast<long>(kSounds.size())) return "unknown sound";
    return kSounds[static_cast<std::size_t>(index)].name;
  }

  Vector3 PointOf(const std::string& part) {
    Transform* t = cat->transform()->Find(cat->PetName + "_P_Cat/" + part);
    // A non-fatal check, as a fatal one cannot be used in a function that returns a value. A
    // missing part therefore fails the test but still yields the zero point.
    EXPECT_NE(t, nullptr) << part;
    if (!t) return {};
    return Camera::main()->WorldToScreenPoint(t->gameObject()->GetComponent<Collider>()->bounds().center);
  }

  void Touch(TouchPhase phase, Vector3 at) {
    QueueTouch(0, phase, at.x, at.y);
    Step(1, kFrame);
  }
  // Takes two frames, so 0.05 s of the 0.2 s wait has passed when it returns and the reaction
  // comes in the third frame after it. The point is measured once, before the touch begins, and
  // used for both ends.
  void TapPart(const std::string& part) {
    const Vector3 p = PointOf(part);
    Touch(TouchPhase::Began, p);
    Touch(TouchPhase::Ended, p);
  }
  void Swipe(Vector3 from, float dx, float dy) {
    Touch(TouchPhase::Began, from);
    Touch(TouchPhase::Ended, from + Vector3(dx, dy, 0.0f));
  }
  // A point of the screen on neither the cat nor a widget.
  // A point of the screen away from the cat.
  Vector3 Empty() {
    const Vector3 p(60.0f, 420.0f, 0.0f);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Camera::main()->ScreenPointToRay(p), hit));
    return p;
  }

  PetData* cat = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(PetTouchTest, EachPartPlaysItsReactionWithTheHandsCrossed) {
  struct Row {
    const char* part;
    const char* trigger;
    const char* sound;
  };
  // The left hand triggers LegRight and the right hand LegLeft, yet each plays the leg sound of
  // its own side. The crossing is expected behaviour here, so the two columns must not be aligned.
  const Row rows[] = {
      {"neko:cl_Head", "Head", "PlayHead"},
      {"neko:Hips", "Body", "PlayBody"},
      {"neko:cl_LeftHand", "LegRight", "PlayLeftLeg"},
      {"neko:cl_RightHand", "LegLeft", "PlayRightLeg"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.part);
    const float mood = cat->pet_data_default;
    TapPart(row.part);
    EXPECT_FALSE(cat->GetComponent<PetTouch>()->touch_is_pet);  // cleared at the end of the tap
    // The run is long enough for the reaction to finish and the idle to return, so the next row
    // starts from the same state.
    EXPECT_EQ(Run(1.5f), (Events{row.trigger, row.sound, "Default_idleA"}));
    EXPECT_FLOAT_EQ(cat->pet_data_default, mood + 5.0f);
  }
}

TEST_F(PetTouchTest, WhicheverWayTheCatStoppedTheFollowCameraReachesEachPartFirst) {
  Transform* model = cat->GetComponent<Cat5_AI>()->P_Cat->transform();
  for (float yaw : {0.0f, 90.0f, 180.0f, 240.0f, 315.0f}) {
    SCOPED_TRACE(yaw);
    model->SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    cat->GetComponent<PetState>()->ChangePetState(S::DEFAULT);
    // One frame lets the camera respond to the new heading before any point is projected through
    // it.
    Step(1, kFrame);
    for (const char* part : {"neko:cl_Head", "neko:Hips", "neko:cl_LeftHand", "neko:cl_RightHand"}) {
      SCOPED_TRACE(part);
      const Vector3 p = PointOf(part);
      EXPECT_GT(p.z, 0.0f);  // in front of the lens
      EXPECT_TRUE(p.x > 0.0f && p.x < static_cast<float>(Screen::width()) && p.y > 0.0f &&
                  p.y < static_cast<float>(Screen::height()));
      RaycastHit hit;
      // The ray must meet the part itself first; another part or a piece of furniture in between
      // would take the tap instead.
      ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(p), hit));
      EXPECT_EQ(hit.gameObject()->name(), part);
    }
  }
}

TEST_F(PetTouchTest, ABurstOfTapsGivesOneReactionForTheLastPart) {
  // Head, then hips 0.1 s later: only the hips, 0.2 s after the second tap.
  Touch(TouchPhase::Began, PointOf("neko:cl_Head"));
  Touch(TouchPhase::Ended, PointOf("neko:cl_Head"));
  Touch(TouchPhase::Began, PointOf("neko:Hips"));
  // The head's own reaction would have fallen in the second of these three frames, so silence
  // shows that the hips' tap replaced it and did not merely queue behind it.
  EXPECT_EQ(Run(0.15f), Events{});
  EXPECT_FLOAT_EQ(cat->pet_data_default, 50.0f);
  const Seen due = Frame();  // 0.2 s after the hips' tap began
  EXPECT_EQ(due.state, "Body");
  EXPECT_EQ(due.sound, "PlayBody");
  EXPECT_FLOAT_EQ(cat->pet_data_default, 55.0f);
  // The reaction is timed from the start of the touch, so lifting the finger afterwards must not
  // cause a second one.
  Touch(TouchPhase::Ended, PointOf("neko:Hips"));
  EXPECT_EQ(Run(0.5f), Events{});

  // Taps every 0.15 s: nothing until they stop, then exactly one.
  for (int i = 0; i < 5; ++i) {
    // Two touch frames and one idle frame make 0.15 s between taps, less than the 0.2 s wait, so
    // each tap restarts the timer before it runs out.
    Touch(TouchPhase::Began, PointOf("neko:cl_Head"));
    Touch(TouchPhase::Ended, PointOf("neko:cl_Head"));
    EXPECT_EQ(Run(0.05f), Events{}) << "tap " << i;
  }
  EXPECT_EQ(Run(0.05f), Events{});
  EXPECT_FLOAT_EQ(cat->pet_data_default, 55.0f);
  EXPECT_EQ(Run(0.05f), (Events{"Head", "PlayHead"}));  // 0.2 s after the last tap began
  EXPECT_EQ(Run(1.5f), Events{"Default_idleA"});
  EXPECT_FLOAT_EQ(cat->pet_data_default, 60.0f);
}

TEST_F(PetTouchTest, ADragFromTheHeadIsAHeadTapAndNoSwipe) {
  const Vector3 head = PointOf("neko:cl_Head");
  Touch(TouchPhase::Began, head);
  Touch(TouchPhase::Moved, head + Vector3(60.0f, 0.0f, 0.0f));
  // A sideways move of 100 pixels is far above the swipe threshold and would give HitRight if
  // begun off the cat. Begun on the head, it must yield the head reaction alone and raise the mood
  // once.
  Touch(TouchPhase::Ended, head + Vector3(100.0f, 0.0f, 0.0f));
  EXPECT_EQ(Run(1.5f), (Events{"Head", "PlayHead", "Default_idleA"}));
  EXPECT_FLOAT_EQ(cat->pet_data_default, 55.0f);
}

TEST_F(PetTouchTest, SwipesReactByDirectionFromTwentyFivePixels) {
  struct Row {
    float dx, dy;
    const char* trigger;  // null: no reaction
    const char* sound;
  };
  // The threshold applies to the length of the move: (15, 20) is exactly 25 long and reacts
  // although neither part reaches 25, while 24.9 does not. The larger part picks the direction,
  // and equal parts, as in (30, 30), count as vertical. An upward swipe triggers HitBack with the
  // PlayFront sound, a downward one the reverse.
  const Row rows[] = {
      {30.0f, 30.0f, "HitBack", "PlayFront"},   {-30.0f, -30.0f, "HitFront", "PlayBack"},
      {25.0f, 0.0f, "HitRight", "PlayRight"},   {24.9f, 0.0f, nullptr, nullptr},
      {-40.0f, 10.0f, "HitLeft", "PlayLeft"},   {-10.0f, 40.0f, "HitBack", "PlayFront"},
      {0.0f, -25.0f, "HitFront", "PlayBack"},   {15.0f, 20.0f, "HitBack", "PlayFront"},
      {0.0f, 0.0f, nullptr, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "dx " << row.dx << " dy " << row.dy);
    const float mood = cat->pet_data_default;
    Touch(TouchPhase::Began, Empty());
    // Queued by hand because Touch would run the frame itself, and the reaction of that very frame
    // would be over before Frame could compare states.
    QueueTouch(0, TouchPhase::Ended, Empty().x + row.dx, Empty().y + row.dy);
    const Seen seen = Frame();
    EXPECT_EQ(seen.state, row.trigger ? row.trigger : "");
    EXPECT_EQ(seen.sound, row.sound ? row.sound : "");
    EXPECT_FLOAT_EQ(cat->pet_data_default, mood + (row.trigger ? 5.0f : 0.0f));
    Run(1.5f);  // back to the idle
  }
}

TEST_F(PetTouchTest, SleepHappyAndWidgetsKeepTheCatFromSeeingTouches) {
  auto expectNothing = [&](const char* what) {
    SCOPED_TRACE(what);
    // Both kinds of input are tried, since taps and swipes take different routes to a reaction.
    TapPart("neko:cl_Head");
    Swipe(Empty(), 40.0f, 0.0f);
    EXPECT_EQ(Run(0.5f), Events{});
    EXPECT_FLOAT_EQ(cat->pet_data_default, 50.0f);
  };

  cat->SetPetSleep(true);
  expectNothing("asleep");
  cat->SetPetSleep(false);

  pets()->ChangePetState(S::HAPPY);
  EXPECT_FALSE(cat->GetComponent<PetTouch>()->enabled());
  expectNothing("walking");
  pets()->ChangePetState(S::DEFAULT);
  Step();

  // A widget under the pointer hides the frame's touch, whether it begins or ends there.
  GameObject* widget = GameObject::Create("Cover");
  widget->SetLayer(UICamera::kUILayer);
  widget->transform()->SetParent(GameObject::FindWithTag("UICamera")->transform(), false);
  widget->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 1.0f));  // in front of the UI camera
  widget->AddComponent<UISprite>()->SetAutoResizeBoxCollider(true);  // far larger than its view
  RaycastHit hit;
  ASSERT_TRUE(UICamera::Raycast(PointOf("neko:cl_Head"), hit));
  expectNothing("over a widget");
  // A touch that began unseen is no swipe where it ends in the open.
  Touch(TouchPhase::Began, Empty());
  widget->SetActive(false);
  Touch(TouchPhase::Ended, Empty() + Vector3(60.0f, 0.0f, 0.0f));
  EXPECT_EQ(Run(0.5f), Events{}) << "the touch began over the widget";
  Touch(TouchPhase::Began, Empty());  // seen
  widget->SetActive(true);
  ASSERT_TRUE(UICamera::Raycast(Empty() + Vector3(40.0f, 0.0f, 0.0f), hit));
  Touch(TouchPhase::Ended, Empty() + Vector3(40.0f, 0.0f, 0.0f));
  EXPECT_EQ(Run(0.5f), Events{}) << "the swipe ended over the widget";
  widget->SetActive(false);

  // A plain tap must work again, which shows that the silence above came from the conditions
  // tested and that the half-seen swipes left nothing behind to spoil it.
  TapPart("neko:cl_Head");
  EXPECT_EQ(Run(0.3f), (Events{"Head", "PlayHead"}));
  EXPECT_FLOAT_EQ(cat->pet_data_default, 55.0f);
}

TEST_F(PetTouchTest, APendingReactionOutlivesTheComponentAndPaysTheCatSelectedThen) {
  PetData* other = Cat(1);
  ASSERT_NE(other, nullptr);
  other->SetPetDataDefault(20.0f);
  TapPart("neko:cl_Head");
  // The selection changes while the 0.2 s wait is still running. The animation stays with the cat
  // that was tapped, but the 5 points go to the cat selected when the wait ends: 20 becomes 25 and
  // the first cat keeps its 50.
  pets()->SetCurrentPetData(other);  // the first cat leaves its touch states
  EXPECT_FALSE(cat->GetComponent<PetTouch>()->enabled());
  Run(0.3f);
  EXPECT_EQ(cat->GetComponent<GLAniController>()->m_currentAniClip, "Head");
  EXPECT_FLOAT_EQ(cat->pet_data_default, 50.0f);
  EXPECT_FLOAT_EQ(other->pet_data_default, 25.0f);

  // With no cat selected the reaction still plays and raises nothing.
  pets()->SetCurrentPetData(cat);
  Step();
  TapPart("neko:Hips");
  pets()->CleanCurrentPetData();
  Run(0.3f);
  EXPECT_FLOAT_EQ(cat->pet_data_default, 50.0f);
  EXPECT_FLOAT_EQ(other->pet_data_default, 25.0f);
}

TEST_F(PetTouchTest, WithoutAnimationRequestsTheSoundAndMoodStillCome) {
  Object::DestroyImmediate(cat->GetComponent<GLAniController>());
  cat->SetPetDataDefault(98.0f);
  SceneStatusController* progress = SceneStatusController::GetSingleton();
  ASSERT_NE(progress, nullptr);
  const float exp = progress->GetCurrentExp();
  const float perNeed = cat->Status_Exp.at(static_cast<std::size_t>(progress->GetCurrentLevel()));
  // With a need of zero the expected gain would be zero too, and the experience checks below would
  // prove nothing.
  ASSERT_GT(perNeed, 0.0f);

  TapPart("neko:cl_Head");
  EXPECT_EQ(Run(0.3f), Events{"PlayHead"});
  // The mood is capped: 98 + 5 stops at 100. Experience follows the 2 points really added, as a
  // share of the level's need, and not the 5 offered.
  EXPECT_FLOAT_EQ(cat->pet_data_default, 100.0f);
  EXPECT_FLOAT_EQ(progress->GetCurrentExp(), exp + 2.0f / 100.0f * perNeed);  // only the 2 that fit

  // At a full mood nothing can be added, so the swipe must leave the experience where it was as
  // well.
  Swipe(Empty(), 0.0f, 30.0f);
  EXPECT_FLOAT_EQ(cat->pet_data_default, 100.0f);
  EXPECT_FLOAT_EQ(progress->GetCurrentExp(), exp + 2.0f / 100.0f * perNeed);
}

TEST_F(PetTouchTest, TheFaceChangesOnTheSecondMaterialOfThisCatOnly) {
  Transform* model = cat->transform()->Find("CatAA_P_Cat");
  ASSERT_NE(model, nullptr);
  auto* faces = model->gameObject()->GetComponent<Swap_Tex>();
  auto* renderer = model->gameObject()->GetComponent<Renderer>();
  ASSERT_NE(faces, nullptr);
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(faces->Face1, nullptr);
  ASSERT_NE(faces->Face2, nullptr);
  ASSERT_EQ(renderer->materials().size(), 2u);
  const auto fur = renderer->materials()[0]->mainTexture();
  // The second cat's renderer is watched to show that a face change is not made on a material both
  // cats share.
  Renderer* otherFace = Cat(1)->transform()->Find("CatAB_P_Cat")->gameObject()->GetComponent<Renderer>();

  struct Row {
    int tag;
    std::shared_ptr<Texture2D> shown;
  };
  // The order matters: tags 2 and -1 come straight after a 1 and must leave Face2 showing. The
  // early 1, 0, 1 shows that the face can change in both directions.
  const Row rows[] = {{1, faces->Face2}, {0, faces->Face1}, {1, faces->Face2}, {2, faces->Face2}, {-1, faces->Face2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tag);
    faces->SetCurrentFace(row.tag);
    EXPECT_EQ(renderer->materials()[1]->mainTexture(), row.shown);
    EXPECT_EQ(renderer->materials()[0]->mainTexture(), fur);
    EXPECT_EQ(otherFace->materials()[1]->mainTexture()->name(), "cat_face_awake");
  }
  EXPECT_EQ(faces->Face1->name(), "cat_face_awake");
  EXPECT_EQ(faces->Face2->name(), "cat_face_asleep");

  // The sleeping flag shows the asleep face.
  cat->SetPetSleep(false);
  EXPECT_EQ(renderer->materials()[1]->mainTexture(), faces->Face1);
  cat->SetPetSleep(true);
  EXPECT_EQ(renderer->materials()[1]->mainTexture(), faces->Face2);
}

}  // namespace
