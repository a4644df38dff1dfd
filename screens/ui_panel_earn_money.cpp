/*
 * Leaves the earn-money panel, either by just hiding it or by moving on to the mini-game
 * selection.
 */
#include "screens/ui_panel_earn_money.h"

#include "core/audio_manager.h"
#include "engine/scene/scene_manager.h"
#include "screens/ui_controller.h"
#include "minigames/ui_panel_play_game.h"

void UIPanelEarnMoney::ClosePanel() {
  AudioManager::PlayButtonClick();
  Hide();
}

void UIPanelEarnMoney::OpenPlayGamePanel() {
  AudioManager::PlayButtonClick();
  if (GameObject* root = _game_obj.get()) {
    root->SetActive(false);
    is_on = false;
  }
  UIPanelTopAds::HideBeforeSceneChange();
  if (UIController* ui = UIController::instance->get()) ui->SaveCurrentTime();
  // Read before the load, while the active scene is still the one being left.
  UIPanelPlayGame::LittleGame_LastScene = SceneManager::GetActiveScene().name;
  SceneManager::LoadScene("SelectLittleGameScene");
}
