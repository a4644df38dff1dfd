/*
 * Tests how the status controller picks a cat and what follows from that: cameras, tap targets,
 * panels, the joystick and the saved sleep flag. Selection is reached by a simulated tap, by a
 * direct call, or by the restore after a scene loads, which reads the static GamedataValue fields.
 * Ownership and those fields are therefore set before Enter, and PassRestore runs before anything
 * is checked. Cats are addressed by tag, an index that also leads to their saved name.
 */
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "core/pet_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/widgets/ui_camera.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/player_prefs.h"
#include "home/cat5_ai.h"
#include "screens/ui_panel_pet_state.h"
#include "tests/fixtures/home_scene_fixture.h"

#include <vector>

namespace {

using S = PetState::EnumStatus;

class PetStatusControllerTest : public HomeSceneTest {
 protected:
  // Marks a cat as bought in the save data. The tests do this before Enter, because a cat that is
  // not owned is hidden in the scene.
  void Own(int tag) { GameSaveManager::SavePetIsBuy(kNames[tag], true); }
  // The position is the tag: 0 is CatAA and 3 is CatBA.
  static constexpr const char* kNames[] = {"CatAA", "CatAB", "CatAC", "CatBA"};
  S StateOf(int tag) { return Cat(tag)->GetComponent<PetState>()->_CurrentStatus; }
  bool Shown(int tag) { return Cat(tag)->gameObject()->activeSelf(); }
  bool TapTargetOn(int tag) {
    return Cat(tag)->gameObject()->GetComponentInChildren<CapsuleCollider>(true)->enabled();
  }
};

TEST_F(PetStatusControllerTest, ATapWithinTenPixelsSelectsAndBeyondDoesNot) {
  struct Case {
    float slop;
    bool selects;
  } cases[] = {{0.0f, true}, {10.0f, true}, {10.5f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slop);
    // Each case needs a fresh world, or the cat selected by the first tap would still be selected
    // in the next. The first TearDown closes the SetUp made by the test framework, which also runs
    // the last TearDown.
    TearDown();
    SetUp();
    Enter("InDoorScene");
    PassRestore();
    TapCat(0, c.slop);
    EXPECT_EQ(pets()->GetCurrentPetData() == Cat(0), c.selects);
    EXPECT_EQ(static_cast<bool>(GamedataValue::Current_Pet_Is_True), c.selects);
  }
}

TEST_F(PetStatusControllerTest, NoBeginPointIsRecordedOverAWidgetOrWithACatSelected) {
  Enter("InDoorScene");
  PassRestore();
  // A widget at the left edge of the screen (the UI camera sees x in -0.6..0.6).
  GameObject* button = GameObject::Create("Button");
  button->SetLayer(UICamera::kUILayer);
  auto* box = button->AddComponent<BoxCollider>();
  box->SetSize(Vector3(0.1f, 2.0f, 1.0f));
  button->transform()->SetPosition(Vector3(-0.55f, 0.0f, -999.0f));
  // A marker well away from the touch at 5, 400, so a begin point recorded by mistake would show.
  pets()->_begin_point = Vector3(1, 2, 0);
  QueueTouch(0, TouchPhase::Began, 5, 400);
  Step();
  EXPECT_EQ(pets()->_begin_point, Vector3(1, 2, 0)) << "over a widget: nothing recorded";

  pets()->SetCurrentPetData(Cat(0));
  QueueTouch(0, TouchPhase::Began, 300, 300);
  Step();
  EXPECT_EQ(pets()->_begin_point, Vector3(1, 2, 0)) << "a cat is selected: nothing recorded";
}

TEST_F(PetStatusControllerTest, SelectAndDeselectSwitchCamerasTargetsPanelsAndTheOldCat) {
  Own(1);
  Enter("InDoorScene");
  PassRestore();
  PetStatusController* p = pets();
  EXPECT_TRUE(p->_camera_Ground->activeSelf());
  EXPECT_FALSE(p->_camera_Role->activeSelf());
  EXPECT_TRUE(TapTargetOn(0));

  p->SetCurrentPetData(Cat(0));
  EXPECT_EQ(StateOf(0), S::DEFAULT);
  EXPECT_EQ(GamedataValue::CurrentPetSate.get(), S::None) << "a selection does not store the state";
  EXPECT_TRUE(p->_camera_Role->activeSelf());
  EXPECT_FALSE(p->_camera_Ground->activeSelf());
  EXPECT_FALSE(TapTargetOn(0));
  EXPECT_FALSE(TapTargetOn(1));
  EXPECT_TRUE(UIPanelpetState::is_on.get());

  // Cat 1 is selected with no deselect in between, so the controller itself has to return cat 0 to
  // None.
  p->SetCurrentPetData(Cat(1));
  EXPECT_EQ(StateOf(0), S::None) << "the previous cat is let go";
  EXPECT_EQ(StateOf(1), S::DEFAULT);
  EXPECT_EQ(GamedataValue::Current_Pet_Id.get(), 1);

  p->CleanCurrentPetData();
  EXPECT_EQ(StateOf(1), S::None);
  EXPECT_FALSE(GamedataValue::Current_Pet_Is_True.get());
  EXPECT_EQ(GamedataValue::Current_Pet_Id.get(), 1) << "the id keeps its last value";
  EXPECT_TRUE(p->_camera_Ground->activeSelf());
  EXPECT_FALSE(p->_camera_Role->activeSelf());
  EXPECT_TRUE(TapTargetOn(0));
  EXPECT_FALSE(UIPanelpetState::is_on.get());
}

TEST_F(PetStatusControllerTest, TheLastMatchingCatWins) {
  Own(1);
  Enter("InDoorScene");
  PassRestore();
  // Two cats whose tap targets share one name: the later index is chosen.
  Cat(1)->GetComponent<Cat5_AI>()->P_Cat->SetName(Cat(0)->GetComponent<Cat5_AI>()->P_Cat->name());
  // The tap lands on cat 0, but the match goes by the name of the tap target. Both cats fit, and
  // the search does not stop at the first.
  TapCat(0);
  EXPECT_EQ(pets()->GetCurrentPetData(), Cat(1));
}

struct VisibleCase {
  const char* name;
  const char* scene;
  bool selected;
  S stored;           // the state last set through ChangePetState
  S expectSelected;   // the selected cat's state after the restore
  bool othersShown;   // owned cats other than the selected one
};

TEST_F(PetStatusControllerTest, VisibilityAndRestoreByScene) {
  // Indoors and outdoors bring back the stored state, while the kitchen and bedroom impose their
  // own and hide the other cats. With HAPPY stored, the kitchen gives EAT, yet the stored value
  // must still read HAPPY afterwards.
  const VisibleCase cases[] = {
      {"none selected indoors", "InDoorScene", false, S::None, S::None, true},
      {"indoors restores the stored state", "InDoorScene", true, S::HAPPY, S::HAPPY, true},
      {"outdoors restores the stored state", "OutDoorScene", true, S::DEFAULT, S::DEFAULT, true},
      {"a tap selection in a fresh run restores None", "OutDoorScene", true, S::None, S::None, true},
      {"the kitchen eats", "KitChenScene", true, S::HAPPY, S::EAT, false},
      {"the bedroom sleeps", "BedRoomScene", true, S::HAPPY, S::SLEEP, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Own(1);
    Own(2);
    GamedataValue::Current_Pet_Is_True = c.selected;
    // The id is 1 even in the case without a selection, so that case also shows that the flag
    // decides and a leftover id selects nothing.
    GamedataValue::Current_Pet_Id = 1;
    GamedataValue::CurrentPetSate = c.stored;
    Enter(c.scene);
    PassRestore();
    EXPECT_FALSE(Shown(3)) << "an unowned cat is hidden";
    if (!c.selected) {
      for (int t : {0, 1, 2}) {
        EXPECT_TRUE(Shown(t));
        EXPECT_EQ(StateOf(t), S::None);
      }
      EXPECT_EQ(pets()->GetCurrentPetData(), nullptr);
      // The remaining checks are about a selected cat and the others around it.
      continue;
    }
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(pets()->GetCurrentPetData(), Cat(1));
    EXPECT_EQ(StateOf(1), c.expectSelected);
    EXPECT_EQ(Shown(0), c.othersShown);
    EXPECT_EQ(Shown(2), c.othersShown);
    if (c.othersShown) {
      EXPECT_EQ(StateOf(0), S::None);
    }
    EXPECT_EQ(GamedataValue::CurrentPetSate.get(), c.stored) << "the kitchen and bedroom keep the stored state";
  }
}

TEST_F(PetStatusControllerTest, JoystickShowsOnlyInHappy) {
  Enter("InDoorScene");
  GameObject* pad = GameObject::Create("Joypad");
  pets()->_Joypad = Handle<GameObject>(pad);
  PassRestore();
  pets()->ChangePetState(S::HAPPY);
  EXPECT_TRUE(pad->activeSelf()) << "nothing selected: no change";
  // Switched off by hand, so that finding it active below proves that HAPPY turned it on.
  pad->SetActive(false);
  pets()->SetCurrentPetData(Cat(0));
  pets()->ChangePetState(S::HAPPY);
  EXPECT_TRUE(pad->activeSelf());
  // Unlike a plain selection, a change made through the controller is stored for the next scene.
  EXPECT_EQ(GamedataValue::CurrentPetSate.get(), S::HAPPY);
  pets()->ChangePetState(S::DEFAULT);
  EXPECT_FALSE(pad->activeSelf());
}

TEST_F(PetStatusControllerTest, TheSleepToggleStoresTheFlag) {
  Enter("InDoorScene");
  PassRestore();
  pets()->ChangeSleepStatus();  // nothing selected: nothing happens
  EXPECT_FALSE(Cat(0)->GetPetIsSleep());
  pets()->SetCurrentPetData(Cat(0));
  pets()->ChangeSleepStatus();
  EXPECT_TRUE(Cat(0)->GetPetIsSleep());
  // The default of -1 tells a key that was never written from a stored 0 or 1.
  EXPECT_EQ(PlayerPrefs::GetInt("CatAAPetIsSleep", -1), 1);
  pets()->ChangeSleepStatus();
  EXPECT_EQ(PlayerPrefs::GetInt("CatAAPetIsSleep", -1), 0);
}

}  // namespace
