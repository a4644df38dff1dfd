/*
 * Leaves a game scene for a home scene with a fixed coin reward, on Escape or by the registered
 * method. It also shows and hides one panel through static calls that reach the current instance
 * and do nothing without one.
 */
#include "minigames/little_game_control.h"

#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"

void LittleGameControl::RegisterMethods(MethodTable& t) {
  t.Add("ExitLittleGame", &LittleGameControl::ExitLittleGame);
}

// The latest instance to wake takes over the static calls.
void LittleGameControl::Awake() { instance = this; }

void LittleGameControl::Update() {
  if (Input::GetKey(KeyCode::Escape)) ExitLittleGame();
}

const std::string& LittleGameControl::HomeSceneFor(int sceneId) {
  return sceneId == 2 ? GamedataValue::Scene_Name_Outoor : GamedataValue::Scene_Name_Indoor;
}

void LittleGameControl::ExitLittleGame() {
  if (left_) return;
  left_ = true;
  // The left_ guard sits in this method alone: EarnCoin called directly pays on every call.
  EarnCoin();
  SceneManager::LoadScene(HomeSceneFor(GameSaveManager::getCurrentSceneId()));
}

void LittleGameControl::EarnCoin() {
  if (SceneStatusController* s = SceneStatusController::GetSingleton()) s->ChangeCurrentCoin(kCoins);
}

void LittleGameControl::Show() {
  if (LittleGameControl* c = instance->get()) c->_Show();
}

void LittleGameControl::Hide() {
  if (LittleGameControl* c = instance->get()) c->_Hide();
}

void LittleGameControl::_Show() {
  if (GameObject* go = _game_obj.get()) {
    go->SetActive(true);
    // The flag changes only together with a real panel; without one it keeps its former value.
    is_on = true;
  }
}

void LittleGameControl::_Hide() {
  if (GameObject* go = _game_obj.get()) {
    go->SetActive(false);
    is_on = false;
  }
}
