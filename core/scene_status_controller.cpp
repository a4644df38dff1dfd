/*
 * Applies each change of coins, experience or scene to GameData, then passes coin, experience and
 * level values to whichever screens currently exist. An experience gain runs the level check, and
 * a level-up pays its reward through the same coin method as other changes. One instance survives
 * scene loads and holds the reward table read at Awake.
 */
#include "core/scene_status_controller.h"

#include "core/game_data.h"
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_manager.h"
#include "screens/ui_hud.h"
#include "screens/ui_panel_level.h"
#include "screens/ui_panel_shop_button.h"
#include "screens/ui_panel_upgrade.h"

#include <algorithm>
#include <climits>

using GameDataSpace::GameData;

namespace {

// Either screen may be absent, so each is tested on its own and a missing one does not stop the
// other.
void ShowLevel(int level) {
  if (UIPanelLevel* panel = UIPanelLevel::instance.get().get()) panel->ChangeCurrentLevel(level);
  if (UIHUD* hud = UIHUD::instance.get().get()) hud->ChangeCurrentLevel(level);
}

}  // namespace

SceneStatusController* SceneStatusController::GetSingleton() { return s_singleton.get().get(); }

void SceneStatusController::Awake() {
  // A later copy must not replace the surviving controller: it destroys itself and returns before
  // touching the singleton or the reward table.
  if (SceneStatusController* live = GetSingleton(); live && live != this) {
    Object::Destroy(this);
    return;
  }
  Object::DontDestroyOnLoad(gameObject());
  s_singleton = this;
  SetEnabled(true);
  levelreward = GameSaveManager::GetLevelReward();
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
}

void SceneStatusController::Start() { InitCurrentScene(); }

void SceneStatusController::InitCurrentScene() {
  const GameData* data = GameData::GetSingleton();
  // Only id 2 means outdoor; another id, or no game data, falls back to indoor.
  _CurrentScene = data && data->GetCurrentSceneId() == 2 ? EnumSceneStatus::Scene_Outdoor : EnumSceneStatus::Scene_Indoor;
}

void SceneStatusController::ChangeCurrentCoin(int _coin) {
  GameData* data = GameData::GetSingleton();
  if (!data) return;
  // No bound by design, but never a wrap-around.
  const long long sum = static_cast<long long>(data->GetCurrentCoin()) + _coin;
  // The sum is taken in 64 bits and then clamped: 2147483640 coins plus 100 gives 2147483740,
  // stored as 2147483647.
  const int total = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  data->SetCurrentCoin(total);
  if (UIPanelShopButton* shop = UIPanelShopButton::instance.get().get()) shop->ChangeCurrentCoin(total);
  if (UIHUD* hud = UIHUD::instance.get().get()) hud->ChangeCurrentCoin(total);
}

int SceneStatusController::GetCurrentCoin() const {
  const GameData* data = GameData::GetSingleton();
  return data ? data->GetCurrentCoin() : 0;
}

int SceneStatusController::GetCurrentLevel() const {
  const GameData* data = GameData::GetSingleton();
  // Without game data the player counts as level 1, not 0.
  return data ? data->GetCurrentLevel() : 1;
}

float SceneStatusController::GetCurrentExp() const {
  const GameData* data = GameData::GetSingleton();
  return data ? data->GetCurrentExp() : 0.0f;
}

void SceneStatusController::ChangeCurrentExp(float num) {
  // The negated test also turns NaN away, since NaN fails every comparison. A gain of 0 passes and
  // works as a refresh.
  if (!(num >= 0.0f)) return;
  GameData* data = GameData::GetSingleton();
  if (!data) return;
  data->ChangeCurrentExp(num);
  ChangeCurrentLevel();
  // Read after the level check, because a level-up takes experience away and moves the maximum.
  const float current = data->GetCurrentExp();
  const float max = data->getMaxExp();
  if (UIPanelLevel* panel = UIPanelLevel::instance.get().get()) panel->ChangeCurrentProExp(current, max);
  if (UIHUD* hud = UIHUD::instance.get().get()) hud->ChangeCurrentProExp(current, max);
}

void SceneStatusController::ChangeCurrentLevel() {
  GameData* data = GameData::GetSingleton();
  if (!data) return;
  const int level = data->GetCurrentLevel();
  // The top of the table is the last level with a "MaxExp" entry: the player stays there and keeps
  // gathering with a full bar. A level that needs 0 or less would rise on every call.
  const bool hasNextLevel = static_cast<std::size_t>(level) + 1 < data->levelexp.size();
  if (data->getMaxExp() <= 0.0f || !hasNextLevel) return;
  if (data->GetCurrentExp() < data->getMaxExp()) return;
  // Subtract while getMaxExp still gives the threshold just met: 130 against 100 leaves 30. A
  // remainder that already reaches the next threshold waits for the next call.
  data->SetCurrentExp(data->GetCurrentExp() - data->getMaxExp());
  data->SetCurrentLevel(level + 1);
  data->ChangeMaxExp();
  ShowLevel(level + 1);
  // The reward is indexed by the level being left, so going from 1 to 2 pays levelreward[1]. A
  // level past the end of the table pays 0.
  const auto index = static_cast<std::size_t>(level);
  ChangeCurrentCoin(index < levelreward.size() ? levelreward[index] : 0);
  UIPanelUpgrade::Show();
}

void SceneStatusController::InitCurrentLevel() {
  GameData* data = GameData::GetSingleton();
  if (!data) return;
  data->SetCurrentLevel(data->GetCurrentLevel());
  ShowLevel(data->GetCurrentLevel());
}

// The enum values double as stored scene ids: outdoor is saved as 2, the id InitCurrentScene tests
// for.
void SceneStatusController::ChangeScene(EnumSceneStatus status) {
  // Stored before the load is requested: the next launch starts where the player went.
  if (GameData* data = GameData::GetSingleton()) data->SetCurrentSceneId(static_cast<int>(status));
  if (status == EnumSceneStatus::Scene_Outdoor) {
    _CurrentScene = EnumSceneStatus::Scene_Outdoor;
    SceneManager::LoadScene(GamedataValue::Scene_Name_Outoor);
  } else if (status == EnumSceneStatus::Scene_Indoor) {
    _CurrentScene = EnumSceneStatus::Scene_Indoor;
    SceneManager::LoadScene(GamedataValue::Scene_Name_Indoor);
  }
}

void SceneStatusController::ChangeAllData() {
  InitCurrentLevel();
  // Zero amounts change nothing by themselves but still redraw the screens. The level check runs
  // too, so stored experience that already meets the threshold levels the player up here.
  ChangeCurrentExp(0.0f);
  ChangeCurrentCoin(0);
}

SceneStatusController::EnumSceneStatus SceneStatusController::getEnumStatus(int id) const {
  return id == 2 ? EnumSceneStatus::Scene_Outdoor : EnumSceneStatus::Scene_Indoor;
}
