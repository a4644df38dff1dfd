#include "core/game_data.h"

#include "core/game_save_manager.h"
#include "engine/core/game_object.h"

#include <algorithm>
#include <climits>

namespace GameDataSpace {

GameData* GameData::GetSingleton() { return s_singleton.get().get(); }

void GameData::Awake() {
  if (GameData* live = GetSingleton(); live && live != this) {
    // A later scene's copy: only this component goes, its object stays.
    Object::Destroy(this);
    return;
  }
  Object::DontDestroyOnLoad(gameObject());
  s_singleton = this;
  SetEnabled(true);
  levelexp = GameSaveManager::GetLevelExp();
  InitData();
}

// The setters write the loaded values back, so a first launch leaves every key in the store.
void GameData::InitData() {
  SetCurrentLevel(GameSaveManager::getCurrentLevel());
  SetCurrentSceneId(GameSaveManager::getCurrentSceneId());
  current_exp = GameSaveManager::getCurrentExp();
  SetCurrentCoin(GameSaveManager::getCurrentCoin());
  ChangeMaxExp();
}

void GameData::SetCurrentLevel(int num) {
  current_level = num < 2 ? 1 : num;
  GameSaveManager::SaveCurrentLevel(current_level);
}

void GameData::SetCurrentSceneId(int id) {
  current_scene_id = id;
  GameSaveManager::SaveCurrentSceneId(id);
}

void GameData::SetCurrentExp(float exp) {
  current_exp = exp;
  GameSaveManager::SaveCurrentExp(exp);
}

void GameData::ChangeCurrentExp(float exp) {
  if (!(exp > 0.0f)) return;
  current_exp += exp;
  GameSaveManager::SaveCurrentExp(current_exp);
}

// A level beyond the table has no entry: 0, which never levels up.
void GameData::ChangeMaxExp() {
  const auto index = static_cast<std::size_t>(current_level);
  max_exp = index < levelexp.size() ? levelexp[index] : 0.0f;
}

void GameData::SetCurrentCoin(int coin) {
  current_coin = coin;
  GameSaveManager::SaveCurrentCoin(coin);
}

void GameData::ChangeCurrentCoin(int coin) {
  const long long sum = static_cast<long long>(current_coin) + coin;
  SetCurrentCoin(static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
}

}  // namespace GameDataSpace
