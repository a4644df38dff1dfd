/*
 * Runs one round of breakout as a state machine, from waiting through playing to won or lost.
 * Update decides when to change state, and SwitchTo carries out what entering a state means:
 * sound, text, panels and payout. Blocks and pickups report score and coins through the static
 * instance while the round runs. Leaving goes through exit_, which may put an ad before the scene
 * change.
 */
#include "minigames/breakout/game_break_manager.h"

#include "core/scene_status_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_label.h"
#include "minigames/breakout/ball.h"
#include "minigames/breakout/block.h"
#include "minigames/breakout/power_ups.h"
#include "minigames/little_game_data.h"
#include "screens/ui_controller.h"

#include <algorithm>

namespace {

// Show and Write skip empty handles, so a scene without one of the panels or labels still runs.
void Show(const Handle<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}

void Write(const Handle<UILabel>& label, int value) {
  if (UILabel* l = label.get()) l->SetText(std::to_string(value));
}

}  // namespace

void GameBreakManager::RegisterMethods(MethodTable& table) {
  table.Add("BackTOSelectGameScene", &GameBreakManager::BackTOSelectGameScene);
  table.Add("Restart", &GameBreakManager::Restart);
}

// Set in Awake so that other objects can reach the manager by the time their Start runs.
void GameBreakManager::Awake() { instance = this; }

void GameBreakManager::Start() {
  // The time scale is global and can still be slowed from an earlier scene.
  Time::SetTimeScale(1.0f);
  // A slow motion cut short by leaving the scene would otherwise block every later one.
  ChangeSpeed::IsEffectAlreadyInProgress = false;
  allBlocks.clear();
  for (Block* b : FindObjectsOfType<Block>()) allBlocks.emplace_back(b);
  allBalls.clear();
  for (Ball* b : FindObjectsOfType<Ball>()) allBalls.emplace_back(b);
  SwitchTo(GameState::NotStarted);
  Show(_objwin, false);
  Show(_objfailue, false);
  Show(_objmain, true);
  coin = 0;
  score = 0;
  best_score = PlayerPrefs::GetInt(kBestScoreKey, 0);
  Write(label_score, score);
  Write(label_best_score, best_score);
  Write(label_coin, coin);
}

void GameBreakManager::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) BackTOSelectGameScene();
  switch (currentState_) {
    case GameState::NotStarted:
      // A click on a widget does not launch the balls, so buttons stay usable before the round.
      if (!UIController::IsMouseOverUI() && Input::GetMouseButtonDown(0)) {
        for (const Handle<Ball>& b : allBalls) {
          if (Ball* ball = b.get()) ball->Launch();
        }
        SwitchTo(GameState::Playing);
      }
      break;
    case GameState::Playing: {
      // A block whose object is gone counts as gone.
      const bool cleared = std::all_of(allBlocks.begin(), allBlocks.end(), [](const Handle<Block>& b) {
        return !b || b->BlockIsDestroyed;
      });
      // Searches the live scene instead of allBalls, so a ball that is not in the list also keeps
      // the round going.
      if (!FindObjectOfType<Ball>()) SwitchTo(GameState::Failed);
      if (cleared) SwitchTo(GameState::Completed);
      break;
    }
    case GameState::Completed:
    // Nothing leaves these states from here, so Update enters each end, with its sound and payout,
    // once per round.
    case GameState::Failed: break;
  }
}

void GameBreakManager::OnDestroy() { exit_.Release(this, &GameBreakManager::AdsCall); }

// Needs an AudioSource on the manager's own object; without it or without a clip the call is
// silent.
void GameBreakManager::Play(const std::shared_ptr<AudioClip>& clip) {
  AudioSource* source = GetComponent<AudioSource>();
  if (source && clip) source->PlayOneShot(clip);
}

void GameBreakManager::SwitchTo(GameState newState) {
  currentState_ = newState;
  switch (newState) {
    case GameState::NotStarted: SetFeedbackText(GameNotStartedText); break;
    case GameState::Playing:
      Play(StartSound);
      SetFeedbackText("");
      break;
    case GameState::Completed:
      Play(StartSound);
      SetFeedbackText(GameCompletedText);
      Show(_objwin, true);
      Show(_objmain, false);
      Write(win_you_coin, coin);
      Write(win_you_score, score);
      // The round's coins reach the player's balance here, on a win; the Failed branch pays
      // nothing.
      if (SceneStatusController* status = SceneStatusController::GetSingleton()) status->ChangeCurrentCoin(coin);
      break;
    case GameState::Failed:
      Play(FailedSound);
      SetFeedbackText(GameFailedText);
      Show(_objfailue, true);
      Show(_objmain, false);
      Write(failue_you_score, score);
      break;
  }
}

void GameBreakManager::SetScore(int num) {
  score += num;
  // The record is stored as soon as it is reached, so leaving in mid-round keeps it. With a best
  // of 100, going from 95 to 105 stores 105 at once.
  if (score >= best_score) {
    best_score = score;
    PlayerPrefs::SetInt(kBestScoreKey, best_score);
  }
  Write(label_score, score);
  Write(label_best_score, best_score);
}

// Counts coins for this round only; they are added to the balance when the round is completed.
void GameBreakManager::SetCoin(int num) {
  coin += num;
  Write(label_coin, coin);
}

void GameBreakManager::BackTOSelectGameScene() {
  if (!exit_.First()) return;
  // The last argument is true while the counter is 0 or 1, and the counter rises only when the
  // offer is taken up. In that case the scene change is left to AdsCall.
  if (exit_.Offer(this, &GameBreakManager::AdsCall, LittleGameData::Game_BreakOut_Ads_Num <= 1)) {
    ++LittleGameData::Game_BreakOut_Ads_Num;
    return;
  }
  SceneManager::LoadScene("SelectLittleGameScene");
}

void GameBreakManager::AdsCall() {
  // Loads the selection scene only if Closed returns true, so a callback alone does not leave the
  // game.
  if (exit_.Closed(this, &GameBreakManager::AdsCall)) SceneManager::LoadScene("SelectLittleGameScene");
}

// Reloading the active scene builds its objects anew, and Start then resets score, coins and
// state; static values survive the reload.
void GameBreakManager::Restart() { SceneManager::LoadScene(SceneManager::GetActiveScene().name); }

void GameBreakManager::SetFeedbackText(const std::string& text) {
  if (UILabel* l = FeedbackText.get()) l->SetText(text);
}

Routine GameBreakManager::RestartAfter(float seconds) {
  co_await WaitForSeconds{seconds};
  Restart();
}
