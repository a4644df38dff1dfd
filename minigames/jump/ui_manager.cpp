/*
 * Drives the jump game's panels and figures by polling the score, coin and game managers each
 * frame. It switches between the start, play and game-over panels and handles the ways out.
 * Restart, back and the character screen share exit_, so whichever is asked for first shuts out
 * the others. Going back may first show an interstitial, and then AdsCall finishes the exit.
 */
#include "minigames/jump/ui_manager.h"

#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_label.h"
#include "minigames/jump/coin_manager.h"
#include "minigames/jump/game_jump_manager.h"
#include "minigames/jump/score_manager.h"

#include <string>

namespace {

void SetLabel(const Handle<UILabel>& label, int value) {
  if (UILabel* l = label.get()) l->SetText(std::to_string(value));
}

int Score() {
  const Tarvel::ScoreManager* s = Tarvel::ScoreManager::Instance->get();
  return s ? s->Score() : 0;
}

int Coins() {
  const Tarvel::CoinManager* c = Tarvel::CoinManager::Instance->get();
  return c ? c->Coins() : 0;
}

}  // namespace

void UIManager::RegisterMethods(MethodTable& table) {
  table.Add("HandlePlayButton", &UIManager::HandlePlayButton);
  table.Add("ShowButtons", &UIManager::ShowButtons);
  table.Add("ShowGameOver", &UIManager::ShowGameOver);
  table.Add("GameMainClose", &UIManager::GameMainClose);
  table.Add("GameMainRestart", &UIManager::GameMainRestart);
  table.Add("BackTOSelectGameScene", &UIManager::BackTOSelectGameScene);
  table.Add("OpenCharacters", &UIManager::OpenCharacters);
}

void UIManager::Awake() { firstLoad = true; }

void UIManager::OnEnable() { Tarvel::ScoreManager::ScoreUpdated->Add(this, &UIManager::OnScoreUpdated); }

void UIManager::OnDisable() { Tarvel::ScoreManager::ScoreUpdated->Remove(this, &UIManager::OnScoreUpdated); }

void UIManager::OnDestroy() { exit_.Release(this, &UIManager::AdsCall); }

void UIManager::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) BackTOSelectGameScene();
  SetLabel(score, Score());
  const Tarvel::ScoreManager* s = Tarvel::ScoreManager::Instance->get();
  SetLabel(bestScore, s ? s->HighScore() : 0);
  SetLabel(gold, Coins());
  const GameJumpManager* manager = gameManager.get();
  // gameOver stays true over many frames; the flag lets the result panel be scheduled once.
  if (manager && manager->gameOver && !hasCheckedGameOver) {
    hasCheckedGameOver = true;
    Invoke("ShowGameOver", kGameOverDelay);
  }
}

// A null panel matches none of the three, so it hides them all, as ShowLoading does.
void UIManager::ShowOnly(const GameObject* panel) {
  for (const Handle<GameObject>* h : {&panelpause, &panelmain, &panelgameover}) {
    if (GameObject* p = h->get()) p->SetActive(p == panel);
  }
}

void UIManager::ShowLoading() { ShowOnly(nullptr); }

void UIManager::FinishLoading() { ShowOnly(panelpause.get()); }

void UIManager::HandlePlayButton() {
  ShowOnly(panelmain.get());
  firstLoad = false;
}

void UIManager::ShowButtons() { ShowOnly(panelpause.get()); }

void UIManager::ShowGameOver() {
  ShowOnly(panelgameover.get());
  // Update does not write these two labels, so they keep the figures of this moment.
  SetLabel(youscore, Score());
  SetLabel(youcoin, Coins());
}

// Stays in the scene: once the manager's gameOver reads true, Update brings up the result panel.
void UIManager::GameMainClose() {
  if (GameJumpManager* manager = gameManager.get()) manager->SetGameOver();
}

void UIManager::EarnCoin() {
  Tarvel::CoinManager* coins = Tarvel::CoinManager::Instance->get();
  if (!coins) return;
  if (SceneStatusController* status = SceneStatusController::GetSingleton()) status->ChangeCurrentCoin(coins->Coins());
  // Emptied after the payment, so a later call cannot pay the same gold again.
  coins->Reset();
}

void UIManager::GameMainRestart() {
  // Claimed before paying, so a second tap during the restart delay neither pays nor loads again.
  if (!exit_.First()) return;
  EarnCoin();
  StartCoroutine(Restart());
}

Routine UIManager::Restart() {
  co_await WaitForSeconds{kRestartDelay};
  SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void UIManager::BackTOSelectGameScene() {
  if (!exit_.First()) return;
  // When the interstitial is shown, nothing is paid or loaded yet; that waits for its close.
  // Without one the game leaves right here.
  if (exit_.Offer(this, &UIManager::AdsCall, is_ads_show)) {
    is_ads_show = false;
    return;
  }
  ExitLittleGame();
}

void UIManager::ExitLittleGame() {
  EarnCoin();
  SceneManager::LoadScene("SelectLittleGameScene");
}

void UIManager::AdsCall() {
  // Closed is true only for a close this screen was waiting for, so a stray call does not pay or
  // change scene.
  if (exit_.Closed(this, &UIManager::AdsCall)) ExitLittleGame();
}

void UIManager::OpenCharacters() {
  if (!exit_.First()) return;
  SceneManager::LoadScene(kCharacterScene);
}
