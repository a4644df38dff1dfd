#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "minigames/little_game_exit.h"

class GameJumpManager;
class GameObject;
class UILabel;

// The jump game's screens: loading, the start panel with the play button, the play panel with the
// running figures and the game-over panel with its ways out. Every way out pays the gold collected
// since the last payment; the first request of a visit decides and later ones do nothing.
class UIManager : public Behaviour {
 public:
  static constexpr const char* kCharacterScene = "JumpCharacterScene";
  static constexpr float kGameOverDelay = 1.0f;
  static constexpr float kRestartDelay = 0.2f;

  Handle<GameJumpManager> gameManager;
  Handle<UILabel> score, bestScore, gold;
  Handle<UILabel> youscore, youcoin;
  Handle<GameObject> panelpause, panelmain, panelgameover;
  static inline StaticValue<bool> firstLoad{true};
  bool hasCheckedGameOver = false;
  bool is_ads_show = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void HandlePlayButton();
  void ShowButtons();
  void ShowGameOver();
  void ShowLoading();
  void FinishLoading();
  void GameMainClose();
  void EarnCoin();
  void GameMainRestart();
  Routine Restart();
  void BackTOSelectGameScene();
  void ExitLittleGame();
  void AdsCall();
  // The character screen, without paying: the gold stays to be spent there or paid on the next way out.
  void OpenCharacters();
  void OnScoreUpdated(int) {}

  static void RegisterMethods(MethodTable& table);

 private:
  void ShowOnly(const GameObject* panel);
  LittleGameExit exit_;
};
