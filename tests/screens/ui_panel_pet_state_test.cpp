/*
 * Tests the panel that shows a cat's needs as bars, offers sleep refills and leads from room to
 * room. A bar moves frame by frame toward its target, and when it stops it raises a flag that
 * starts the label's fade, so many tests count frames of kFrame length. Room tests enter a scene
 * with the first cat selected, wait until the selection is back, then press a button and check
 * scene, coins, cat and ad count. Saved needs are written before the scene is entered, because the
 * cat loads them there. Static values such as Last_Scene_Name and ads_show_count carry over
 * between rooms.
 */
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "core/pet_data.h"
#include "core/pet_state.h"
#include "core/pet_status_controller.h"
#include "core/scene_status_controller.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_tween.h"
#include "minigames/ui_panel_play_game.h"
#include "screens/ui_panel_level.h"
#include "screens/ui_panel_shop_button.h"
#include "tests/screens/home_screens_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class UIPanelpetStateTest : public HomeScreensTest {
 protected:
  std::string Scene() const { return SceneManager::GetActiveScene().name; }
  PetStatusController* pets() const { return PetStatusController::s_singleton->get(); }
  // Looked up anew at each call instead of being kept, so it can be used again after a room
  // change.
  PetData* Cat() const { return pets()->_allpetdata[0].get(); }
  // Selects the first cat and lets its four bars reach their values.
  void SelectCat() {
    pets()->SetCurrentPetData(Cat());
    // A sweep from empty to full takes 67 steps, one a frame, so 70 frames are enough for any
    // change.
    Step(70, kFrame);
  }
  // Enters a room with the first cat selected, as the room buttons leave it, once the selection is back.
  void EnterWithCat(const std::string& scene) {
    // Set before Enter, so that the loading room finds which cat to select.
    GamedataValue::Current_Pet_Is_True = true;
    GamedataValue::Current_Pet_Id = 0;
    Enter(scene);
    Advance(0.6f, kFrame);
    // The returning selection sets the bars moving; this lets them come to rest.
    Step(70, kFrame);
  }
  void PressNamed(const std::string& name) { Press(PanelPart(name)); }
  int Coins() const { return GameSaveManager::getCurrentCoin(); }
};

// One bar step after another, from one fill toward another: what each step shows.
struct BarCase {
  // The case name also becomes part of the test name, so it must be unique and hold only letters
  // and digits.
  const char* name;
  float from, to;
  std::vector<float> firstFills;  // the first steps, each within 1e-6
  int steps;                      // all of them
  float endFill;
  const char* endLabel;
  int firstBackgroundStep;  // 0: never shown; else the first step that shows it
  bool backgroundAtEnd;
};

class BarTest : public UIPanelpetStateTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarTest, TheBarStepsTowardItsTarget) {
  const BarCase& c = GetParam();
  Enter("InDoorScene");
  UIPanelpetState::Show();
  UISprite* bar = panel()->pro_eat.get();
  GameObject* background = PanelPart("Bar_eat/SpriteProgressBg");
  GameObject* label = PanelPart("Bar_eat/eat_label_vale");
  ASSERT_NE(background, nullptr);
  // Placed before the change is requested, because the bar moves from wherever it stands.
  bar->SetFillAmount(c.from);
  // The panel takes percent while the bar holds a share, so 0.52 is passed as 52. With false the
  // bar moves in steps instead of jumping.
  panel()->ChangeLabelEat(c.to * 100.0f, false);

  std::vector<float> fills;
  int firstBackground = 0;
  float last = c.from;
  // Ends when the bar stops and raises is_kitchen_alph. The limit of 100 frames covers the longest
  // case, 67 steps, and ends the case in which the flag never rises.
  for (int frame = 0; frame < 100 && !panel()->is_kitchen_alph; ++frame) {
    Step(1, kFrame);
    // A frame that leaves the fill unchanged is no step, unless it is the one that raises the
    // flag.
    if (bar->fillAmount() == last && !panel()->is_kitchen_alph) continue;
    last = bar->fillAmount();
    fills.push_back(last);
    // Counts steps from 1, so 0 is left to mean that the background never showed.
    if (background->activeSelf() && firstBackground == 0) firstBackground = static_cast<int>(fills.size());
    EXPECT_TRUE(label->activeSelf()) << "the label shows while the bar moves";
  }
  // An ASSERT, because the next loop indexes fills and must not run past its end.
  ASSERT_EQ(static_cast<int>(fills.size()), c.steps);
  for (std::size_t i = 0; i < c.firstFills.size(); ++i) EXPECT_NEAR(fills[i], c.firstFills[i], 1e-6f) << i;
  // With nothing to move, the loop above used up all its frames; label and flag must still be off
  // afterwards.
  if (c.steps == 0) {
    Step(10, kFrame);
    EXPECT_FALSE(label->activeSelf()) << "no change, no label";
    EXPECT_FALSE(panel()->is_kitchen_alph);
    return;
  }
  EXPECT_NEAR(bar->fillAmount(), c.endFill, 1e-6f);
  EXPECT_EQ(panel()->eat_label_vale->text(), c.endLabel);
  EXPECT_EQ(firstBackground, c.firstBackgroundStep);
  EXPECT_EQ(background->activeSelf(), c.backgroundAtEnd);
  Step(10, kFrame);
  EXPECT_NEAR(bar->fillAmount(), c.endFill, 1e-6f) << "the bar stays past its target";
}

// A step is 0.015, and the bar stops at the first step that reaches or passes the target. From
// 0.34 down to 0.2, nine steps give 0.205 and the tenth 0.19, so the label reads 19% and not 20%.
// The low background belongs to fills under 0.3: going down it appears at 0.295, the third step,
// and going up from 0.2 it is gone at 0.305, the seventh. The full sweep would pass 1 at step 67
// (1.005) and is held at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarTest,
    ::testing::Values(
        BarCase{"RisesPastItsTarget", 0.5f, 0.52f, {0.515f, 0.53f}, 2, 0.53f, "52%", 0, false},
        BarCase{"LowBackgroundFromTheThirdStepDown", 0.34f, 0.2f, {0.325f, 0.31f, 0.295f}, 10, 0.19f, "19%", 3, true},
        BarCase{"RisesOutOfTheLowBackground", 0.2f, 0.3f, {0.215f}, 7, 0.305f, "30%", 1, false},
        BarCase{"AFullSweep", 0.0f, 1.0f, {0.015f, 0.03f}, 67, 1.0f, "100%", 1, false},
        BarCase{"NoChange", 0.4f, 0.4f, {}, 0, 0.4f, "", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With true the bar jumps to its value and the flag rises within one frame. The nearest float to
// 0.21 lies slightly below it, but times 100 in single precision it rounds to exactly 21; a wider
// type would keep 20.9999993, which loses a percent if the fraction is cut off.
TEST_F(UIPanelpetStateTest, AFirstLoadSetsTheBarAtOnceInSinglePrecision) {
  Enter("InDoorScene");
  UIPanelpetState::Show();
  panel()->ChangeLabelEat(21.0f, true);
  Step(1, kFrame);
  EXPECT_FLOAT_EQ(panel()->pro_eat->fillAmount(), 0.21f);
  EXPECT_EQ(panel()->eat_label_vale->text(), "21%") << "0.209999993 reads 21";
  EXPECT_TRUE(Shown(PanelPart("Bar_eat/SpriteProgressBg")));
  EXPECT_TRUE(panel()->is_kitchen_alph);
}

TEST_F(UIPanelpetStateTest, LabelsFadeOutASecondAfterTheLastBarStops) {
  Enter("InDoorScene");
  UIPanelpetState::Show();
  panel()->pro_eat->SetFillAmount(0.5f);
  panel()->pro_sleep->SetFillAmount(0.5f);
  // The eat bar goes from 0.5 past 0.53 after two steps at most, the sleep bar needs 0.3 / 0.015 =
  // 20, so the eat label is already fading when the sleep bar stops.
  panel()->ChangeLabelEat(53.0f, false);    // 2 steps
  panel()->ChangeLabelSleep(80.0f, false);  // 20 steps
  Step(2, kFrame);
  UILabel* eat = panel()->eat_label_vale.get();
  UILabel* sleep = panel()->sleep_label_vale.get();
  EXPECT_TRUE(panel()->is_kitchen_alph);
  Step(10, kFrame);
  EXPECT_LT(eat->alpha(), 1.0f) << "the eat label fades";
  // Stops on the very frame in which the sleep bar ends, so that the alpha below can be checked
  // exactly one frame into the new fade.
  for (int i = 0; i < 20 && !panel()->is_bedroom_alph; ++i) Step(1, kFrame);
  ASSERT_TRUE(panel()->is_bedroom_alph);  // the sleep bar stops: every flagged label starts its fade again
  EXPECT_FLOAT_EQ(eat->alpha(), 0.98f) << "restarted, and one frame along";
  // One frame costs 0.02 of alpha, so a fade lasts about 50 frames. Counted from the restart, this
  // is frame 46, with both labels still there; ten more frames take it past the end.
  Step(45, kFrame);
  EXPECT_TRUE(eat->gameObject()->activeSelf());
  EXPECT_TRUE(sleep->gameObject()->activeSelf());
  Step(10, kFrame);
  EXPECT_FALSE(eat->gameObject()->activeSelf());
  EXPECT_FALSE(sleep->gameObject()->activeSelf());
  EXPECT_TRUE(sleep->GetComponent<UITweenAlpha>()->isPlaying()) << "hidden by the eat label's finished fade";
  EXPECT_FALSE(panel()->is_kitchen_alph);
  EXPECT_FALSE(panel()->is_bedroom_alph);
}

TEST_F(UIPanelpetStateTest, ANewChangeOfABarReplacesTheOneUnderWay) {
  GameSaveManager::SavePetDataEat("CatAA", 10.0f);
  Enter("InDoorScene");
  Advance(0.5f, kFrame);
  UIPanelpetState::Show();
  SelectCat();
  // The tolerance is one step, since a moving bar may stop up to 0.015 past its target.
  ASSERT_NEAR(panel()->pro_eat->fillAmount(), 0.1f, 0.015f);
  // Both changes fall in the same frame: 10 + 25 = 35, then minus 100, which is held at 0. If the
  // first movement went on beside the second, the bar would not settle at 0.
  pets()->ChangeCurrentPetDataEat(25.0f);
  pets()->ChangeCurrentPetDataEat(-100.0f);
  Step(80, kFrame);
  EXPECT_EQ(Cat()->pet_data_eat, 0.0f);
  EXPECT_EQ(panel()->pro_eat->fillAmount(), 0.0f);
  // Longer than the fade of about 50 frames, so the label must be gone.
  Step(60, kFrame);
  EXPECT_FALSE(Shown(panel()->eat_label_vale->gameObject()));
}

TEST_F(UIPanelpetStateTest, AReplacementWithNoWayToGoStillFadesTheLabelLeftShowing) {
  Enter("InDoorScene");
  UIPanelpetState::Show();
  panel()->pro_eat->SetFillAmount(0.0f);
  panel()->ChangeLabelEat(50.0f, false);
  Step(2, kFrame);
  // Compared exactly, because the next change must aim at this very value to leave the bar no step
  // to take.
  ASSERT_EQ(panel()->pro_eat->fillAmount(), 0.03f);
  ASSERT_TRUE(Shown(panel()->eat_label_vale->gameObject()));
  // Unlike the NoChange bar case, the label is already visible here from the movement cut short,
  // so it has to fade although the bar does not move.
  panel()->ChangeLabelEat(3.0f, false);  // exactly where the bar stands
  Step(60, kFrame);
  EXPECT_EQ(panel()->pro_eat->fillAmount(), 0.03f);
  EXPECT_FALSE(Shown(panel()->eat_label_vale->gameObject()));
}

// The first fields set up the room; the last four say which buttons must then be visible.
struct ButtonsCase {
  const char* name;
  const char* scene;
  float sleepNeed;
  bool rewardedReady;
  bool menuOpen;
  bool eat, sleepSwitch, full, fullAds;
};

class ButtonsTest : public UIPanelpetStateTest, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(ButtonsTest, TheRoomsButtonsShowByTheSceneAndTheSleepNeed) {
  const ButtonsCase& c = GetParam();
  if (!c.rewardedReady) NoVideo(VideoAds::kRewardedVideo);
  Enter(c.scene);
  // Menu flag and sleep need are set before Show, because showing the panel is what checks the
  // buttons.
  UIPanelShopButton::is_on = c.menuOpen;
  panel()->ChangeLabelSleep(c.sleepNeed, false);
  UIPanelpetState::Show();
  EXPECT_EQ(Shown(PanelPart("_buttoneat")), c.eat);
  EXPECT_EQ(Shown(PanelPart("_buttonsleep")), c.sleepSwitch);
  EXPECT_EQ(Shown(PanelPart("_buttonfull")), c.full);
  EXPECT_EQ(Shown(PanelPart("_buttonfullads")), c.fullAds);
}

// The eat button belongs to the kitchen and the sleep buttons to the bedroom. A refill is offered
// up to and including 70, so 70.5 leaves only the switch. A ready rewarded video takes the place
// of the coin refill; without one the coin button appears. An open menu hides them all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonsTest,
    ::testing::Values(
        ButtonsCase{"KitchenEat", "KitChenScene", 10.0f, true, false, true, false, false, false},
        ButtonsCase{"IndoorNone", "InDoorScene", 10.0f, true, false, false, false, false, false},
        ButtonsCase{"BedroomAtSeventyVideo", "BedRoomScene", 70.0f, true, false, false, true, false, true},
        ButtonsCase{"BedroomAtSeventyCoins", "BedRoomScene", 70.0f, false, false, false, true, true, false},
        ButtonsCase{"BedroomAboveSeventy", "BedRoomScene", 70.5f, true, false, false, true, false, false},
        ButtonsCase{"BedroomUnderAMenu", "BedRoomScene", 10.0f, true, true, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIPanelpetStateTest, ButtonsChangeOnlyWhenChecked) {
  Enter("BedRoomScene");
  panel()->ChangeLabelSleep(40.0f, false);
  UIPanelpetState::Show();
  ASSERT_TRUE(Shown(PanelPart("_buttonfullads")));
  panel()->ChangeLabelSleep(90.0f, false);
  UIPanelpetState::Show();  // already shown: no check
  EXPECT_TRUE(Shown(PanelPart("_buttonfullads")));
  // Setting another panel's flag changes nothing by itself; the buttons follow at the next
  // CheckButtonVisible.
  UIPanelLevel::is_on = true;
  panel()->CheckButtonVisible();
  EXPECT_FALSE(Shown(PanelPart("_buttonsleep")));
  UIPanelLevel::is_on = false;
  NoVideo(VideoAds::kRewardedVideo);
  // Back under the limit but with no video ready, so the check now picks the coin button instead
  // of the video button.
  panel()->ChangeLabelSleep(40.0f, false);
  panel()->CheckButtonVisible();
  EXPECT_TRUE(Shown(PanelPart("_buttonfull")));
  EXPECT_FALSE(Shown(PanelPart("_buttonfullads")));
  UIPanelpetState::Hide();
  EXPECT_FALSE(UIPanelpetState::is_on.get());
  EXPECT_FALSE(Shown(PanelPart("_buttonsleep")));
}

TEST_F(UIPanelpetStateTest, TheCoinRefillNeedsFiftyCoins) {
  GameSaveManager::SavePetDataSleep("CatAA", 30.0f);
  // Without a rewarded video the room offers the coin button, which this test presses.
  NoVideo(VideoAds::kRewardedVideo);
  EnterWithCat("BedRoomScene");
  ParticleSystem* effect = panel()->_towake_effect.get();
  ASSERT_TRUE(Shown(PanelPart("_buttonfull")));
  // Adds the difference, so the balance is exactly 49 whatever the test started with, one coin
  // short of the price.
  SceneStatusController::GetSingleton()->ChangeCurrentCoin(49 - Coins());
  Press(PanelPart("_buttonfull"));
  EXPECT_EQ(Coins(), 49);
  EXPECT_FLOAT_EQ(Cat()->pet_data_sleep, 30.0f);
  EXPECT_EQ(effect->playCount(), 0);

  // 49 + 1 = 50 pays the price exactly and leaves 0.
  SceneStatusController::GetSingleton()->ChangeCurrentCoin(1);
  Press(PanelPart("_buttonfull"));
  EXPECT_EQ(Coins(), 0);
  EXPECT_FLOAT_EQ(Cat()->pet_data_sleep, 100.0f);
  EXPECT_EQ(effect->playCount(), 1);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(PanelPart("_buttonfull"))) << "a full sleep need offers no refill";
  EXPECT_EQ(hud()->current_coin->text(), "0");
}

TEST_F(UIPanelpetStateTest, TheVideoRefillNeedsAFinishedVideo) {
  // Finished must come last: it fills the need to 100, which takes away the button that the other
  // rounds press.
  struct Case {
    VideoAdResult result;
    float sleepAfter;
  } cases[] = {{VideoAdResult::Skipped, 30.0f}, {VideoAdResult::Failed, 30.0f}, {VideoAdResult::Finished, 100.0f}};
  GameSaveManager::SavePetDataSleep("CatAA", 30.0f);
  EnterWithCat("BedRoomScene");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    VideoAds::Current().placements()[VideoAds::kRewardedVideo].result = c.result;
    Press(PanelPart("_buttonfullads"));
    Step(2, kFrame);
    EXPECT_FLOAT_EQ(Cat()->pet_data_sleep, c.sleepAfter);
    // The pending reward must be cleared after every outcome, or a skipped video could still pay
    // out later.
    EXPECT_FALSE(panel()->ShowReward);
    EXPECT_EQ(Scene(), "BedRoomScene");
  }
  // One play over three rounds: only the finished video sets off the effect.
  EXPECT_EQ(panel()->_towake_effect->playCount(), 1);
}

TEST_F(UIPanelpetStateTest, RoomButtonsChangeTheRoomAtTheAdChance) {
  // The count decides when a room change brings a video. From 0 the first two changes go straight
  // through and raise it to 1 and 2; the third, at 2, shows a video and sets it back to 1.
  GamedataValue::ads_show_count = 0;
  VideoAds::Current().placements()[VideoAds::kVideo].duration = 0.5f;
  EnterWithCat("InDoorScene");
  PressNamed("3");
  EXPECT_EQ(Scene(), "KitChenScene");
  EXPECT_EQ(GamedataValue::Last_Scene_Name.get(), "InDoorScene");

  EXPECT_EQ(GamedataValue::ads_show_count.get(), 1);
  const int videos = VideoAds::Current().stats().shows;

  // Waits as EnterWithCat does, until the cat is selected again in the new room.
  Advance(0.6f, kFrame);
  Step(70, kFrame);
  PressNamed("1");
  EXPECT_EQ(Scene(), "InDoorScene");
  EXPECT_EQ(GamedataValue::ads_show_count.get(), 2);

  Advance(0.6f, kFrame);
  Step(70, kFrame);
  PressNamed("4");
  EXPECT_TRUE(panel()->ShowVideo);
  EXPECT_EQ(VideoAds::Current().stats().shows, videos + 1);
  EXPECT_EQ(GamedataValue::ads_show_count.get(), 1);
  // The room change is held back while the video runs. It lasts 0.5 s, so the 0.6 s that follow
  // are enough to end it and load the bedroom.
  EXPECT_EQ(Scene(), "InDoorScene");
  Advance(0.6f, kFrame);
  EXPECT_EQ(Scene(), "BedRoomScene");
}

TEST_F(UIPanelpetStateTest, PlayNeedsAnAwakeCatAndTheWayBackHomeGoesAnyway) {
  // Button "2" means play in the living room and the way home in the kitchen. An awake cat turns
  // HAPPY, a sleeping one stays as it was, and the kitchen is left for the recorded home even
  // while the cat sleeps.
  struct Case {
    const char* scene;
    bool asleep;
    PetState::EnumStatus stateAfter;
    const char* sceneAfter;
  } cases[] = {
      {"InDoorScene", false, PetState::EnumStatus::HAPPY, "InDoorScene"},
      {"InDoorScene", true, PetState::EnumStatus::DEFAULT, "InDoorScene"},
      {"KitChenScene", true, PetState::EnumStatus::EAT, "OutDoorScene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.asleep ? " asleep" : " awake"));
    GamedataValue::Last_Scene_Name = std::string("OutDoorScene");
    GamedataValue::ads_show_count = 0;
    EnterWithCat(c.scene);
    // Gives the living room cases a known state to change from. The kitchen keeps its own, EAT,
    // which the third case expects to find untouched.
    if (c.scene == std::string("InDoorScene")) pets()->ChangePetState(PetState::EnumStatus::DEFAULT);
    Cat()->SetPetSleep(c.asleep);
    GameObject* two = PanelPart("2");
    PetState* state = Cat()->GetComponent<PetState>();
    panel()->OpenScene(two);
    // Checked before Settle, because in the third case the room with this cat is then left.
    EXPECT_EQ(state->_CurrentStatus, c.stateAfter);
    Settle();
    EXPECT_EQ(Scene(), c.sceneAfter);
  }
}

TEST_F(UIPanelpetStateTest, OtherButtonNamesOnlyClick) {
  EnterWithCat("KitChenScene");
  GameObject* other = GameObject::Create("5");
  // "5" names no room, and "3" is the kitchen, where the player already is. Neither may load a
  // scene, record a room or count toward the next video.
  for (GameObject* button : {other, PanelPart("3")}) {
    SCOPED_TRACE(button->name());
    panel()->OpenScene(button);
    Settle();
    EXPECT_EQ(Scene(), "KitChenScene");
    EXPECT_EQ(panel()->CurrentRoom, "");
    EXPECT_EQ(GamedataValue::ads_show_count.get(), 0);
  }
}

TEST_F(UIPanelpetStateTest, AWayBackWithNoHomeRecordedGoesToTheStoredHome) {
  GameSaveManager::SaveCurrentSceneId(2);
  EnterWithCat("BedRoomScene");
  // Makes sure that the stored home is what decides. Id 2 stands for OutDoorScene, so even button
  // "1" leads there.
  ASSERT_EQ(GamedataValue::Last_Scene_Name.get(), "");
  PressNamed("1");
  EXPECT_EQ(Scene(), "OutDoorScene");
}

TEST_F(UIPanelpetStateTest, TheSleepSwitchSwapsItsFacesAndTheOverlay) {
  EnterWithCat("BedRoomScene");
  GameObject* awake = PanelPart("_buttonsleep/button_sleep_sprite0");
  GameObject* asleep = PanelPart("_buttonsleep/button_sleep_sprite1");
  GameObject* dim = PanelPart("hideSprite");
  // The third value repeats the first, so the change is seen in both directions.
  for (bool sleeping : {true, false, true}) {
    SCOPED_TRACE(sleeping);
    panel()->ChangeSleepButtonStatus(sleeping);
    EXPECT_EQ(asleep->activeSelf(), sleeping);
    EXPECT_EQ(awake->activeSelf(), !sleeping);
    EXPECT_EQ(dim->activeSelf(), sleeping);
  }
  // The switch itself toggles the cat through the household.
  const bool before = Cat()->GetPetIsSleep();
  // Goes through the real button: the cat's state has to flip, and the faces have to follow the
  // cat.
  Press(PanelPart("_buttonsleep"));
  EXPECT_EQ(Cat()->GetPetIsSleep(), !before);
  EXPECT_EQ(asleep->activeSelf(), !before);
}

TEST_F(UIPanelpetStateTest, TheMiniGameButtonRecordsTheRoomButNotTheHome) {
  // The home is set before entering the kitchen, so that the two records differ: the mini game
  // returns to the kitchen, while the way home still leads to InDoorScene.
  GamedataValue::Last_Scene_Name = std::string("InDoorScene");
  EnterWithCat("KitChenScene");
  Press(PanelPart("OpenGameEarnPanel"));
  EXPECT_EQ(UIPanelPlayGame::LittleGame_LastScene.get(), "KitChenScene");
  EXPECT_EQ(GamedataValue::Last_Scene_Name.get(), "InDoorScene");
}

TEST_F(UIPanelpetStateTest, APanelLeftOpenInOneSceneShowsInTheNext) {
  EnterWithCat("InDoorScene");
  ASSERT_TRUE(UIPanelpetState::is_on.get());
  PressNamed("4");
  ASSERT_EQ(Scene(), "BedRoomScene");
  // The flag survives the room change, but the panel appears only after a delay, once the cat is
  // selected again.
  EXPECT_FALSE(Shown(panel()->_game_obj.get()));
  Advance(0.6f, kFrame);
  EXPECT_TRUE(UIPanelpetState::is_on.get());
  EXPECT_TRUE(Shown(PanelPart("_buttonsleep")));
}

}  // namespace
