/*
 * Checks what PetState does to the rest of the cat and the scene when its status changes, and
 * which animation it asks for from frame to frame. The status changes are driven by a table with
 * one row per state: a test enters a state, plants marker values, enters the next one and compares
 * everything with the row. A second table feeds movement and sleep flags to the per-frame choice.
 * Requested animations are read from m_currentAniClip, which holds the last trigger, while the
 * animator tells which state is really playing.
 */
#include "core/pet_state.h"

#include "engine/math/quaternion.h"
#include "screens/ui_hud.h"
#include "screens/ui_panel_default_state.h"
#include "screens/ui_panel_happ_state.h"
#include "screens/ui_panel_pet_state.h"
#include "tests/core/pet_scene.h"

#include <optional>

namespace {

using S = PetState::EnumStatus;

const char* Name(S s) {
  switch (s) {
    case S::None: return "None";
    case S::DEFAULT: return "DEFAULT";
    case S::HAPPY: return "HAPPY";
    case S::EAT: return "EAT";
    case S::SLEEP: return "SLEEP";
  }
  return "?";
}

// The expected place of the follow camera: the rig's anchor offset, and the local rotation of the
// lens in degrees.
struct Camera {
  Vector3 offset;
  Vector3 euler;
};

// What must hold after entering a state. The flags from ai to repeat are the enabled() values of
// those components, and otherController picks _ani_Other over _ani_None.
struct StateRow {
  S state;
  bool ai, move, touch, ani, nav, repeat;
  bool listening;
  bool otherController;
  std::optional<Camera> camera;  // none: the rig is left as it was
  bool defaultPanel, happPanel;
  std::optional<bool> petPanel, hud;  // none: left as they were
  bool spheres;
};

// Only DEFAULT and HAPPY move the camera, and to opposite sides: z 2.6 with a turn of 180 degrees
// against z -2.6 with no turn. EAT and SLEEP expect the same values, so what sets them apart is
// tested further down.
const StateRow kStates[] = {
    {S::None, true, false, false, false, true, false, false, false, std::nullopt, false, false, std::nullopt,
     std::nullopt, false},
    {S::DEFAULT, false, false, true, true, true, true, true, true, Camera{{0.0f, 1.5f, 2.6f}, {15.0f, 180.0f, 0.0f}},
     true, false, true, std::nullopt, true},
    {S::HAPPY, false, true, false, true, true, false, false, true, Camera{{0.0f, 2.6f, -2.6f}, {25.0f, 0.0f, 0.0f}},
     false, true, false, false, true},
    {S::EAT, false, false, true, true, false, false, false, true, std::nullopt, false, false, true, std::nullopt,
     true},
    {S::SLEEP, false, false, true, true, false, false, false, true, std::nullopt, false, false, true, std::nullopt,
     true},
};

class PetStateTest : public PetSceneTest {
 protected:
  // Marks what a state may leave alone, so a change can be told from no change.
  void Sentinels() {
    // No row asks for an offset of 9, 9, 9 or an unturned lens, so either value still standing
    // shows that the camera was not touched. Both panel flags start true, so a false afterwards
    // proves a write.
    rig()->anchor.reset();
    rig()->anchorOffset = Vector3(9.0f, 9.0f, 9.0f);
    lens()->SetLocalRotation(Quaternion::identity());
    UIPanelpetState::is_on = true;
    UIHUD::is_on = true;
  }

  // The yard is passed apart from the row because the colliders' trigger flag follows the scene,
  // while their enabled flag follows the state.
  void Check(const StateRow& row, bool yard) {
    const Cat& c = cat;
    EXPECT_EQ(c.state->_CurrentStatus, row.state);
    EXPECT_EQ(c.ai->enabled(), row.ai);
    EXPECT_EQ(c.move->enabled(), row.move);
    EXPECT_EQ(c.touch->enabled(), row.touch);
    EXPECT_EQ(c.ani->enabled(), row.ani);
    EXPECT_EQ(c.nav->enabled(), row.nav);
    EXPECT_EQ(c.repeat->enabled(), row.repeat);
    EXPECT_EQ(static_cast<bool>(AudioManager::IsEnterListen), row.listening);
    EXPECT_EQ(c.animator->runtimeAnimatorController(), row.otherController ? pets()->_ani_Other : pets()->_ani_None);
    if (row.camera) {
      EXPECT_EQ(rig()->anchor.get(), c.ai->P_Cat->transform());  // the model, which walks
      EXPECT_EQ(rig()->anchorOffset, row.camera->offset);
      EXPECT_TRUE(lens()->localRotation() == Quaternion::Euler(row.camera->euler));
    } else {
      EXPECT_FALSE(rig()->anchor);
      EXPECT_EQ(rig()->anchorOffset, Vector3(9.0f, 9.0f, 9.0f));
      EXPECT_TRUE(lens()->localRotation() == Quaternion::identity());
    }
    EXPECT_EQ(static_cast<bool>(UIPanelDefaultState::is_on), row.defaultPanel);
    EXPECT_EQ(static_cast<bool>(UIPanelHappState::is_on), row.happPanel);
    // An empty optional falls back to true, the value planted by Sentinels, so it demands that the
    // state left the flag alone.
    EXPECT_EQ(static_cast<bool>(UIPanelpetState::is_on), row.petPanel.value_or(true));
    EXPECT_EQ(static_cast<bool>(UIHUD::is_on), row.hud.value_or(true));
    for (SphereCollider* sphere : c.spheres) {
      EXPECT_EQ(sphere->enabled(), row.spheres);
      EXPECT_EQ(sphere->isTrigger(), yard);
    }
  }
};

TEST_F(PetStateTest, EveryStateSwitchesItsComponentsControllerCameraPanelsAndColliders) {
  for (const char* scene : {"InDoorScene", "OutDoorScene"}) {
    Enter(scene);
    const bool yard = std::string(scene) == "OutDoorScene";
    // Each row is entered from three different states, so a switch that only works from one
    // starting point is caught: 2 scenes, 3 starts and 5 rows give 30 checks.
    for (S before : {S::None, S::HAPPY, S::SLEEP}) {
      for (const StateRow& row : kStates) {
        SCOPED_TRACE(std::string(scene) + ": " + Name(before) + " to " + Name(row.state));
        cat.state->ChangePetState(before);
        // The markers go in after the first change, since that change may move the camera and
        // panels itself.
        Sentinels();
        cat.state->ChangePetState(row.state);
        Check(row, yard);
      }
    }
  }
}

TEST_F(PetStateTest, HappyMakesTheFollowCameraLive) {
  Enter("InDoorScene");
  Step();  // the controller's start makes the room camera live
  ASSERT_TRUE(groundCamera()->activeSelf());
  cat.state->ChangePetState(S::HAPPY);
  EXPECT_FALSE(groundCamera()->activeSelf());
  EXPECT_TRUE(roleCamera()->activeSelf());
}

TEST_F(PetStateTest, DefaultStopsTheWanderingWalkOnlyWhenItRuns) {
  Enter("InDoorScene");
  cat.ai->SetEnabled(false);
  cat.state->ChangePetState(S::DEFAULT);  // no stop for a wandering component that is off
  EXPECT_FALSE(cat.ai->enabled());
}

TEST_F(PetStateTest, ASleepingCatShowsTheAsleepFaceAndFallsAsleepOnlyWhenSelected) {
  Enter("InDoorScene");
  cat.data->pet_is_sleep = true;
  // Drops the faces recorded up to now, so that the lists below hold only what the state changes
  // add.
  cat.face->faces.clear();

  cat.state->ChangePetState(S::None);
  EXPECT_EQ(cat.face->faces, std::vector<int>{1});
  // None leaves the animation layer off, so the sleeping face appears without a sleep trigger.
  EXPECT_EQ(cat.ani->m_currentAniClip, "");

  cat.state->ChangePetState(S::DEFAULT);
  EXPECT_EQ(cat.face->faces, (std::vector<int>{1, 1}));
  EXPECT_EQ(cat.ani->m_currentAniClip, "ToSleep");
  cat.state->SetEnabled(false);  // no sleeping idle request in this frame
  Step();  // the trigger reached the controller swapped in just before it
  cat.state->SetEnabled(true);
  EXPECT_TRUE(cat.animator->GetCurrentAnimatorStateInfo(0).IsName("ToSleep"));

  cat.data->pet_is_sleep = false;
  cat.state->ChangePetState(S::HAPPY);
  EXPECT_EQ(cat.face->faces.back(), 0);
}

TEST_F(PetStateTest, SleepShowsTheSleepButtonInTheCatsSleepingState) {
  Enter("BedRoomScene");
  GameObject* asleepFace = needsPanel()->button_sleep_sprite[1].get();
  // The order matters. The sprite starts hidden, SLEEP shows it for the sleeping cat, and the
  // second pass relies on finding it still shown after EAT before SLEEP hides it again.
  for (bool asleep : {true, false}) {
    SCOPED_TRACE(asleep);
    cat.data->pet_is_sleep = asleep;
    cat.state->ChangePetState(S::EAT);
    EXPECT_EQ(asleepFace->activeSelf(), !asleep) << "only SLEEP sets it";
    cat.state->ChangePetState(S::SLEEP);
    EXPECT_EQ(asleepFace->activeSelf(), asleep);
  }
}

TEST_F(PetStateTest, TriggerOperationsNeedAnEnabledAnimationLayer) {
  Enter("InDoorScene");
  struct Op {
    void (*call)(PetState&);
    const char* trigger;
  };
  const Op ops[] = {{[](PetState& p) { p.ChangeToSleep(); }, "ToSleep"},
                    {[](PetState& p) { p.ChangeToAwake(); }, "ToWakeUp"},
                    {[](PetState& p) { p.ChangeToPetEat(); }, "Eat"}};
  for (const Op& op : ops) {
    SCOPED_TRACE(op.trigger);
    cat.state->ChangePetState(S::None);
    cat.ani->m_currentAniClip.clear();
    op.call(*cat.state);
    EXPECT_EQ(cat.ani->m_currentAniClip, "");
    // EAT switches the animation layer on, so the call that left no trigger under None now sets
    // one.
    cat.state->ChangePetState(S::EAT);
    op.call(*cat.state);
    EXPECT_EQ(cat.ani->m_currentAniClip, op.trigger);
  }
}

TEST_F(PetStateTest, AControllerMissingFromTheSceneLeavesTheAnimatorAsItWas) {
  Enter("InDoorScene");
  cat.state->ChangePetState(S::DEFAULT);
  // DEFAULT has put _ani_Other on the animator. With _ani_None empty, entering None must keep that
  // controller and not assign null.
  pets()->_ani_None = nullptr;
  cat.state->ChangePetState(S::None);
  EXPECT_EQ(cat.animator->runtimeAnimatorController(), pets()->_ani_Other);
}

TEST_F(PetStateTest, MissingCollaboratorsAreSkipped) {
  Enter("InDoorScene");
  Object::DestroyImmediate(cat.repeat);
  Object::DestroyImmediate(cat.ai);
  Object::DestroyImmediate(pets()->gameObject());
  Object::DestroyImmediate(rig()->gameObject());
  for (S s : {S::None, S::DEFAULT, S::HAPPY, S::EAT, S::SLEEP}) {
    cat.state->ChangePetState(s);
    EXPECT_EQ(cat.state->_CurrentStatus, s);
  }
  EXPECT_FALSE(AudioManager::IsEnterListen);  // no recorder: no listen mode
  // Nothing is expected of these last two calls except that they get through without the destroyed
  // objects.
  cat.state->ChangeToSleep();
  Step();
}

// ---- The per-frame animation choice ----

struct ChoiceCase {
  const char* name;
  S state;
  bool run, walk, asleep;
  bool played;              // a trigger was set earlier and its state has played through
  const char* expected;     // the trigger last set afterwards
};

// The third row sets walking and asleep together and expects Walk, so movement outranks sleep. An
// empty string means that no trigger was set, as in the None rows, where the animation layer is
// off whatever the flags say.
const ChoiceCase kChoices[] = {
    {"walked at running speed", S::HAPPY, true, false, false, false, "Run"},
    {"walked at walking speed", S::HAPPY, false, true, false, false, "Walk"},
    {"walked, even asleep, comes first", S::HAPPY, false, true, true, false, "Walk"},
    {"joystick at rest", S::HAPPY, false, false, false, false, "Default_idleA"},
    {"asleep", S::DEFAULT, false, false, true, false, "Sleep"},
    {"awake with no trigger yet", S::DEFAULT, false, false, false, false, ""},
    {"awake after a reaction played through", S::DEFAULT, false, false, false, true, "Default_idleA"},
    {"layer off, asleep", S::None, false, false, true, false, ""},
    {"layer off, walking flags set", S::None, true, true, false, false, ""},
};

TEST_F(PetStateTest, AnimationChoiceWalksFirstThenSleepsThenIdles) {
  Enter("InDoorScene");
  for (const ChoiceCase& c : kChoices) {
    SCOPED_TRACE(c.name);
    // The cat is awake during the change because entering DEFAULT asleep sets ToSleep by itself;
    // the row's own flag follows later.
    cat.data->pet_is_sleep = false;
    cat.state->ChangePetState(c.state);
    cat.ani->m_currentAniClip.clear();
    if (c.played) {
      // Frames without the cat's own choice: the reaction plays, then its default idle plays through.
      cat.state->SetEnabled(false);
      cat.ani->MStartInteractiveAnimation("Head");
      Advance(3.5f);
      // The clip name still reads Head although the default idle has followed, because it changes
      // only with a new trigger.
      ASSERT_EQ(cat.ani->m_currentAniClip, "Head");
      ASSERT_TRUE(cat.ani->IsAnimationPlaying());
      cat.state->SetEnabled(true);
    }
    // The flags are written directly and the choice is called by hand, so no frame runs in between
    // that could work them out anew from the joystick.
    cat.move->under_the_hood.is_run = c.run;
    cat.move->under_the_hood.is_walk = c.walk;
    cat.data->pet_is_sleep = c.asleep;
    cat.state->PrcoessAniCtl();
    EXPECT_EQ(cat.ani->m_currentAniClip, c.expected);
    // All rows share one scene, so the movement flags are cleared before the next one.
    cat.move->under_the_hood = {};
  }
}

TEST_F(PetStateTest, ARunIsFollowedByOneIdleRequestWhenTheJoystickIsReleased) {
  Enter("InDoorScene");
  cat.state->ChangePetState(S::HAPPY);
  world().input().SetJoystickDirection(Vector2(0.0f, 1.0f));
  Step(3);
  EXPECT_EQ(cat.ani->m_currentAniClip, "Run");
  EXPECT_TRUE(cat.animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
  world().input().SetJoystickDirection(Vector2(0.0f, 0.0f));
  Step();
  EXPECT_EQ(cat.ani->m_currentAniClip, "Default_idleA");
  // The trigger was requested in the frame before; the animator gets two more frames to arrive in
  // the idle state.
  Step(2);
  EXPECT_TRUE(cat.animator->GetCurrentAnimatorStateInfo(0).IsName("Default_idleA"));
  // Repeated idle requests are ignored: the idle is not restarted.
  const float t = cat.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // A restart would throw normalizedTime back towards zero, so a larger value after ten frames
  // shows one unbroken idle.
  Step(10);
  EXPECT_GT(cat.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
}

TEST_F(PetStateTest, TheSleepingSoundPlaysOncePerFallingAsleep) {
  Enter("InDoorScene");
  // 200 samples at 1000 per second last 0.2 s. Twenty frames at 60 per second take about 0.33 s,
  // so a snore restarted by each repeated request would still be sounding at the end.
  cat.ani->_audio_leep = AudioClip::Create("snore", 200, 1, 1000);
  cat.state->ChangePetState(S::EAT);
  // The flag is set after entering EAT, so the Sleep request has to come from the per-frame choice
  // and not from the state change.
  cat.data->pet_is_sleep = true;
  Step();
  EXPECT_EQ(cat.ani->m_currentAniClip, "Sleep");
  EXPECT_TRUE(effects()->isPlaying());
  Step(20);  // the 0.2 s snore is over and the request repeats every frame
  EXPECT_FALSE(effects()->isPlaying());
}

}  // namespace
