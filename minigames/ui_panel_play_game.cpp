/*
 * Leads from a home scene into the mini-game selection, from there into a game, and back again.
 * EnterFromHome records the scene being left in a static value that outlives the scene load, and
 * ExitLittleGame reads it to find the way back.
 */
#include "minigames/ui_panel_play_game.h"

#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "minigames/game_draw_line_data.h"
#include "minigames/little_game_control.h"
#include "screens/ui_controller.h"
#include "screens/ui_panel_top_ads.h"

#include <charconv>

void UIPanelPlayGame::Awake() { instance = this; }

void UIPanelPlayGame::Start() { Time::SetTimeScale(1.0f); }

std::string UIPanelPlayGame::SceneForButton(const std::string& name) {
  int n = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // The whole name must be one number that fits an int: "4a" gives no scene, while "12" or "-3"
  // parses and falls back to the first game below.
  if (name.empty() || ec != std::errc() || end != name.data() + name.size()) return {};
  const std::string* games[] = {&GamedataValue::little_game_1, &GamedataValue::little_game_2,
                                &GamedataValue::little_game_3, &GamedataValue::little_game_4,
                                &GamedataValue::little_game_5, &GamedataValue::little_game_6,
                                &GamedataValue::little_game_7, &GamedataValue::little_game_8,
                                &GamedataValue::little_game_9};
  return n >= 1 && n <= 9 ? *games[n - 1] : GamedataValue::little_game_1;
}

void UIPanelPlayGame::OpenLittleGame(GameObject* obj) {
  AudioManager::PlayButtonClick();
  const std::string name = obj ? obj->name() : std::string();
  const std::string scene = SceneForButton(name);
  if (scene == GamedataValue::little_game_4) {
    // These values are static and survive scene loads, so they are reset before the game's scene
    // starts.
    GameDrawLineData::Current_Big_Level = 0;
    GameDrawLineData::Current_Big_Level_Count = 0;
    GameDrawLineData::Wantlevel_id = 1;
    GameDrawLineData::Current_Cup = 0;
    GameDrawLineData::Current_Coin = 0;
  }
  if (!scene.empty()) SceneManager::LoadScene(scene);
}

void UIPanelPlayGame::ClosePanel() {
  AudioManager::PlayButtonClick();
  ExitLittleGame();
}

void UIPanelPlayGame::ExitLittleGame() {
  const std::string& last = LittleGame_LastScene.get();
  // The record is empty if the selection scene was not entered through EnterFromHome; the saved
  // scene id then decides.
  SceneManager::LoadScene(last.empty() ? LittleGameControl::HomeSceneFor(GameSaveManager::getCurrentSceneId()) : last);
}

void UIPanelPlayGame::EnterFromHome() {
  if (UIController* ui = UIController::instance->get()) ui->SaveCurrentTime();
  // Read before LoadScene, while the home scene is still the active one.
  const std::string scene = SceneManager::GetActiveScene().name;
  if (scene == GamedataValue::Scene_Name_Indoor || scene == GamedataValue::Scene_Name_Outoor)
    GamedataValue::Last_Scene_Name = scene;
  UIPanelTopAds::HideBeforeSceneChange();
  LittleGame_LastScene = scene;
  SceneManager::LoadScene("SelectLittleGameScene");
}
