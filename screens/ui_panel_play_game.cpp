/*
 * Leaves for the mini-game selection, noting the current scene before the load replaces it;
 * started from the kitchen, only LittleGame_LastScene changes and the recorded home stays as it
 * was.
 */
#include "screens/ui_panel_play_game.h"

#include "core/gamedata_value.h"
#include "engine/scene/scene_manager.h"
#include "screens/ui_controller.h"
#include "screens/ui_panel_top_ads.h"

void UIPanelPlayGame::EnterFromHome() {
  if (UIController* ui = UIController::instance->get()) ui->SaveCurrentTime();
  const std::string scene = SceneManager::GetActiveScene().name;
  if (scene == GamedataValue::Scene_Name_Indoor || scene == GamedataValue::Scene_Name_Outoor)
    GamedataValue::Last_Scene_Name = scene;
  UIPanelTopAds::HideBeforeSceneChange();
  LittleGame_LastScene = scene;
  SceneManager::LoadScene("SelectLittleGameScene");
}
