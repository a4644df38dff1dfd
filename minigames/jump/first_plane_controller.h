#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "minigames/jump/game_jump_manager.h"

// The plane the player starts on: it waits 20 units back, flies into place once play is pressed, and
// slides away behind the player soon after the first jump.
class FirstPlaneController : public Behaviour {
 public:
  static constexpr float kBack = 20.0f;
  static constexpr float kHideDelay = 0.5f;
  static constexpr float kHideSpeed = 15.0f;

  Handle<PlayerController> playerController;
  Vector3 initialPos;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBecameInvisible() override;

  void OnNewGameEvent(GameEvent e);
  Routine WaitAndAppear();
  Routine WaitAndHide();
};
