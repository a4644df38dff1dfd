#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

#include <vector>

namespace GameDataSpace {

// The player's numbers for the whole run: level, home scene id, experience and coins. Every
// setter writes its key through at once; the store mirrors the fields.
class GameData : public Behaviour {
 public:
  static inline StaticValue<Handle<GameData>> s_singleton;

  int current_level = 1;
  int current_scene_id = 1;
  float current_exp = 0.0f;
  float max_exp = 0.0f;
  int current_coin = 0;
  std::vector<float> levelexp;

  static GameData* GetSingleton();

  void Awake() override;

  void SetCurrentLevel(int num);
  int GetCurrentLevel() const { return current_level; }
  void SetCurrentSceneId(int id);
  int GetCurrentSceneId() const { return current_scene_id; }
  void SetCurrentExp(float exp);
  void ChangeCurrentExp(float exp);
  float GetCurrentExp() const { return current_exp; }
  float getMaxExp() const { return max_exp; }
  void ChangeMaxExp();
  void SetCurrentCoin(int coin);
  int GetCurrentCoin() const { return current_coin; }
  void ChangeCurrentCoin(int coin);

 private:
  void InitData();
};

}  // namespace GameDataSpace
