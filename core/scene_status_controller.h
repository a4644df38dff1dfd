#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

#include <vector>

// The only way the game changes the player's numbers: coins, experience with the level-up and its
// reward, and the switch between the two home scenes. Lives for the whole run.
class SceneStatusController : public Behaviour {
 public:
  enum class EnumSceneStatus { Scene_Indoor = 1, Scene_Outdoor = 2 };

  EnumSceneStatus _CurrentScene = EnumSceneStatus::Scene_Indoor;
  static inline StaticValue<Handle<SceneStatusController>> s_singleton;
  std::vector<int> levelreward;

  static SceneStatusController* GetSingleton();

  void Awake() override;
  void Start() override;

  // Stores the new total with no bound; callers that spend check the funds first.
  void ChangeCurrentCoin(int _coin);
  int GetCurrentCoin() const;
  // A gain below 0 (or not a number) does nothing at all; at most one level-up per call.
  void ChangeCurrentExp(float num);
  int GetCurrentLevel() const;
  float GetCurrentExp() const;
  void ChangeCurrentLevel();
  void ChangeScene(EnumSceneStatus status);
  // Pushes level, experience and coins to the screens at the start of a home scene.
  void ChangeAllData();
  EnumSceneStatus getEnumStatus(int id) const;

 private:
  void InitCurrentScene();
  void InitCurrentLevel();
};
