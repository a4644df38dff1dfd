/*
 * Follows the draw-line game around the board: the countdown, the coins and cups of a visit, the
 * move from level to level, and the ways back to the hub. The state of a visit sits in the static
 * fields of GameDrawLineData, which outlive a scene load, while the best cup count is kept in
 * PlayerPrefs. A test can therefore set these before Open, which itself assigns just the mission
 * and level. A win is paid at once, but the labels show it after the reload, so Reloaded comes
 * between a win and the next level.
 */
#include "engine/canvas/graphic.h"
#include "engine/core/prefab.h"
#include "engine/prefs/player_prefs.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "engine/animation/animator.h"
#include "minigames/drawline/black_area.h"
#include "minigames/drawline/mission.h"
#include "minigames/drawline/timer2.h"
#include "minigames/drawline/ui_events.h"
#include "minigames/ui_panel_play_game.h"
#include "tests/minigames/drawline_fixture.h"

#include <string>

namespace {

std::string LabelText(const char* name) { return GameObject::Find(name)->GetComponent<UILabel>()->text(); }
std::string TimeText() { return GameObject::Find("Time")->GetComponent<Text>()->text(); }
float Progress() { return GameObject::Find("progress")->GetComponent<UISlider>()->value(); }

TEST_F(DrawLineTest, AFirstVisitStartsAtMissionOneLevelOneWithNothingWon) {
  Open();
  EXPECT_EQ(Mission::wantedMission->get()->gameObject()->name(), "Mission-1");
  EXPECT_EQ(GameDrawLineData::Current_Big_Level_Count, 3);
  EXPECT_TRUE(Logged(LogLevel::Info, "0=======InitLevel===========1"));
  EXPECT_EQ(LabelText("cup1"), "0");
  EXPECT_EQ(LabelText("coin"), "0");
  EXPECT_EQ(LabelText("cup2_best"), "0");
  EXPECT_EQ(TimeText(), "Time : 1");
}

TEST_F(DrawLineTest, WinningLevelsMovesThroughTheMissionsAndPays) {
  Open();
  Solve(0, 1);
  EXPECT_EQ(GameDrawLineData::Current_Cup, 1);
  EXPECT_EQ(GameDrawLineData::Current_Coin, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("GameDrawLineCup"), 1);
  EXPECT_FALSE(Find<GameManager>()->isRunning);
  EXPECT_TRUE(BlackArea::blackAreaAnimator->get()->GetCurrentAnimatorStateInfo(0).IsName("FadeIn"));
  Reloaded();
  EXPECT_EQ(Find<GameManager>()->wantlevelId(), 2);
  EXPECT_EQ(LabelText("cup1"), "1");
  EXPECT_EQ(LabelText("coin"), "1");
  EXPECT_EQ(LabelText("cup2_best"), "1");

  Solve(0, 2);
  Reloaded();
  Solve(0, 3);
  Reloaded();
  // Level 3 was the mission's last: mission 2 from its level 1, which pays 2.
  EXPECT_EQ(Mission::wantedMission->get()->gameObject()->name(), "Mission-2");
  EXPECT_EQ(Find<GameManager>()->wantlevelId(), 1);
  EXPECT_EQ(GameDrawLineData::Current_Coin, 3);
  Solve(1, 1);
  // Three wins in mission 1 pay 1 each, and the first of mission 2 adds 2: 3 + 2 = 5.
  EXPECT_EQ(GameDrawLineData::Current_Coin, 5);
  EXPECT_EQ(GameDrawLineData::Wantlevel_id, 2);
}

TEST_F(DrawLineTest, AfterTheLastMissionItsLevelOneFollowsAtFourCoins) {
  GameDrawLineData::Current_Coin = 10;
  Open(3, 3);
  Solve(3, 3);
  // There is no fifth mission, so the index stays at 3 and the level starts over at 1.
  EXPECT_EQ(GameDrawLineData::Current_Big_Level, 3);
  EXPECT_EQ(GameDrawLineData::Wantlevel_id, 1);
  EXPECT_EQ(GameDrawLineData::Current_Coin, 14);
  Reloaded();
  EXPECT_EQ(Mission::wantedMission->get()->gameObject()->name(), "Mission-4");
  EXPECT_EQ(Find<GameManager>()->wantlevelId(), 1);
}

// Frames of a quarter second, so the whole seconds of the countdown fall on frames.
TEST_F(DrawLineTest, TheCountdownRunsOutAfterTwentySecondsAndFreezesTheBoard) {
  GameDrawLineData::Current_Coin = 3;
  GameManager* game = Open();
  const auto quarters = [this](int n) { Step(n, 0.25f); };
  EXPECT_EQ(Progress(), 1.0f);
  // The countdown drops by whole seconds: 0.75 s still shows 20, the fourth quarter makes it 19,
  // and 19 / 20 = 0.95 is the slider's value.
  quarters(3);
  EXPECT_EQ(game->currentTime(), 20.0f);
  quarters(1);
  EXPECT_EQ(game->currentTime(), 19.0f);
  EXPECT_FLOAT_EQ(Progress(), 0.95f);
  dragDt = 0.25f;
  Drag({0, 1, 2, 3, 4});  // a joined line stays as it is
  // The drag took six frames, five cells and the lift. With the 4 before and these 66 that makes
  // 76 quarters, or 19 s, which leaves 1.
  quarters(66);
  EXPECT_EQ(game->currentTime(), 1.0f);
  quarters(3);
  EXPECT_EQ(game->currentTime(), 1.0f);
  EXPECT_FALSE(GameObject::Find("over_obj"));
  quarters(1);  // 20 s after the scene came up
  EXPECT_EQ(game->currentTime(), 0.0f);
  EXPECT_FALSE(game->isRunning);
  ASSERT_TRUE(GameObject::Find("over_obj"));
  EXPECT_EQ(LabelText("coin_over"), "3");
  EXPECT_EQ(Progress(), 0.0f);
  EXPECT_FALSE(GameObject::Find("Time")->GetComponent<Timer2>()->running());
  const std::string clock = TimeText();
  // The board no longer reacts.
  Drag({5, 6, 7}, false);
  EXPECT_TRUE(LineOf(1)->path.empty());
  EXPECT_FALSE(game->clickMoving);
  // On a running board this press would clear the joined line.
  Drag({2});
  EXPECT_TRUE(LineOf(0)->completedLine);
  quarters(12);
  EXPECT_EQ(TimeText(), clock);
  EXPECT_EQ(game->currentTime(), 0.0f);
}

TEST_F(DrawLineTest, AReplayFromThePanelKeepsTheVisitAndRestartsTheCountdown) {
  GameDrawLineData::Current_Cup = 2;
  GameDrawLineData::Current_Coin = 4;
  Open(1, 2);
  Advance(21.0f);
  ASSERT_TRUE(GameObject::Find("over_obj"));
  Press("LoadGameScene");
  Step(5);
  GameManager* game = Find<GameManager>();
  EXPECT_EQ(game->wantlevelId(), 2);
  EXPECT_EQ(GameDrawLineData::Current_Big_Level, 1);
  EXPECT_EQ(GameDrawLineData::Current_Cup, 2);
  EXPECT_EQ(GameDrawLineData::Current_Coin, 4);
  EXPECT_EQ(game->currentTime(), 20.0f);
  EXPECT_TRUE(game->isRunning);
  EXPECT_FALSE(GameObject::Find("over_obj"));
}

TEST_F(DrawLineTest, ABestOfFiveStaysAfterThreeWins) {
  PlayerPrefs::SetInt("GameDrawLineCup", 5);
  Open();
  EXPECT_EQ(LabelText("cup2_best"), "5");
  for (int level = 1; level <= 3; ++level) {
    Solve(0, level);
    Reloaded();
  }
  EXPECT_EQ(GameDrawLineData::Current_Cup, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("GameDrawLineCup"), 5);
}

TEST_F(DrawLineTest, RefreshGridClearsJoinedLinesAndRestartsOnlyTheCountUp) {
  GameManager* game = Open();
  Drag({0, 1, 2, 3, 4});
  Drag({5, 6, 7, 8, 9});
  Advance(4.5f);
  // The count-up starts at 1, so 5 means that four whole seconds have passed.
  EXPECT_EQ(TimeText(), "Time : 5");
  // Taken before the tap, so that the countdown can be shown to run on untouched by the refresh.
  const float left = game->currentTime();
  Press("RefreshGrid");
  EXPECT_EQ(TimeText(), "Time : 1");
  EXPECT_EQ(Timer2::timeInSeconds, 1);
  EXPECT_FALSE(LineOf(0)->completedLine);
  EXPECT_FALSE(LineOf(1)->completedLine);
  EXPECT_TRUE(LineOf(1)->path.empty());
  EXPECT_EQ(game->currentTime(), left);
  Advance(1.0f);
  EXPECT_EQ(TimeText(), "Time : 2");
  EXPECT_EQ(game->currentTime(), left - 1.0f);
}

TEST_F(DrawLineTest, TheBackKeyHeldPaysTheVisitOnce) {
  GameDrawLineData::Current_Coin = 3;
  Open();
  const int purse = Coins();
  KeyDown(KeyCode::Escape);
  // The key stays down for all five frames without a KeyUp; a payment for each frame held would
  // exceed 3. This way out shows no interstitial.
  Step(5);
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  EXPECT_EQ(Coins(), purse + 3);
  EXPECT_EQ(Shows(), 0);
}

TEST_F(DrawLineTest, TheBackButtonOffersOneInterstitialAndItsClosePaysOnce) {
  // Holds the interstitial open until CloseInterstitial, which leaves time for the second button
  // call and the key press in between.
  KeepInterstitialsOpen();
  GameDrawLineData::Current_Coin = 2;
  Open();
  const int purse = Coins();
  auto* events = Find<UIEvents>();
  events->BackTOSelectGameScene();
  EXPECT_EQ(Shows(), 1);
  events->BackTOSelectGameScene();
  KeyDown(KeyCode::Escape);
  Step(2);
  EXPECT_EQ(Coins(), purse) << "a second request before the close does nothing";
  EXPECT_EQ(Scene(), "GameDrawLine");
  CloseInterstitial();
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  EXPECT_EQ(Coins(), purse + 2);
}

TEST_F(DrawLineTest, TheBottomBannerShowsWhileTheSceneIsUp) {
  NoInterstitials();
  Open();
  Step(3);
  ASSERT_NE(Ads()->bannerViewDown, nullptr);
  EXPECT_TRUE(Ads()->bannerViewDown->visible());
  Find<UIEvents>()->BackTOSelectGameScene();
  Step(3);
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  EXPECT_FALSE(Ads()->bannerViewDown && Ads()->bannerViewDown->visible());
}

TEST_F(DrawLineTest, TheHubStartsEveryVisitAfreshAtButtonFour) {
  Open(2, 2);
  GameDrawLineData::Current_Cup = 4;
  GameDrawLineData::Current_Coin = 3;
  Find<UIEvents>()->ExitLittleGame();
  Step(2);
  ASSERT_EQ(Scene(), "SelectLittleGameScene");
  // A bare object with a name and no button on it is enough, since the hub is handed nothing else
  // to tell the game by.
  GameObject* button = GameObject::Create("4");
  Find<UIPanelPlayGame>()->OpenLittleGame(button);
  Step(2);
  EXPECT_EQ(Scene(), "GameDrawLine");
  EXPECT_EQ(Mission::wantedMission->get()->gameObject()->name(), "Mission-1");
  EXPECT_EQ(Find<GameManager>()->wantlevelId(), 1);
  EXPECT_EQ(LabelText("coin"), "0");
  EXPECT_EQ(LabelText("cup1"), "0");
}

}  // namespace

namespace {

// References that outlive their objects read as absent: the overlay's animator and the board across a reload.
TEST_F(DrawLineTest, StaticReferencesReadAsAbsentOnceTheirSceneIsGone) {
  Open();
  // Handles copied before the reload, to show that they turn false with their objects while the
  // static reference moves to the new overlay.
  const Handle<Animator> first = BlackArea::blackAreaAnimator.get();
  const Handle<GridCell> cell = GameManager::gridCells->at(0);
  Find<UIEvents>()->LoadGameScene();
  Step(5);
  EXPECT_FALSE(first);
  EXPECT_FALSE(cell);
  ASSERT_TRUE(BlackArea::blackAreaAnimator->get());
  EXPECT_EQ(BlackArea::blackAreaAnimator->get()->gameObject(), GameObject::Find("BlackArea"));
  Find<UIEvents>()->ExitLittleGame();
  Step(2);
  ASSERT_EQ(Scene(), "SelectLittleGameScene");
  // The overlay's animator is gone in the hub, so this call must do nothing and not crash.
  BlackArea::Show();
  EXPECT_FALSE(UIEvents::instance->get());
  // The list still has its entry, as at(0) would throw on an empty one; it is the handle inside
  // that reads as absent.
  EXPECT_FALSE(GameManager::gridLines->at(0));
}

TEST_F(DrawLineTest, AClosedInterstitialAfterTheSceneWentPaysNothing) {
  KeepInterstitialsOpen();
  GameDrawLineData::Current_Coin = 2;
  Open();
  const int purse = Coins();
  Find<UIEvents>()->BackTOSelectGameScene();
  ASSERT_EQ(Shows(), 1);
  // Loads the same scene afresh under the open interstitial. Its close then belongs to a visit
  // whose objects are gone, so neither the coins nor the scene change.
  world().LoadSceneNow("GameDrawLine");
  Step();
  CloseInterstitial();
  EXPECT_EQ(Scene(), "GameDrawLine");
  EXPECT_EQ(Coins(), purse);
}

class DrawLineWithout : public DrawLineTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DrawLineWithout, TheBoardStillPlays) {
  // Puts a bare object under another name in place of the prefab, so the components and the name
  // the game looks for are both missing.
  Prefab::Register(GetParam(), [] { return GameObject::Create("Elsewhere"); });
  GameManager* game = Open();
  EXPECT_TRUE(game->isRunning);
  Solve(0, 1);
  EXPECT_EQ(GameDrawLineData::Current_Cup, 1);
  // Sounds need AudioSources, so just the run without Time leaves a one-shot object.
  EXPECT_EQ(GameObject::Find("One shot audio") != nullptr, GetParam() != "AudioSources");
}
INSTANTIATE_TEST_SUITE_P(TheClockOrTheSoundSources, DrawLineWithout, ::testing::Values("Time", "AudioSources"));

}  // namespace
