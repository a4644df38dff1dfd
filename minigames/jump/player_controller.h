#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "minigames/jump/game_jump_manager.h"

#include <string>

class Animator;
class Rigidbody;

// The jumping player: drops onto the start plane once play is pressed, jumps one row forward at a tap,
// and at the end of the jump animation lands on the plane under it or falls.
class PlayerController : public Behaviour {
 public:
  static constexpr float kLift = 15.0f;
  static constexpr float kRayLift = 0.5f;
  static constexpr float kRayLength = 5.0f;
  static constexpr float kDropSpeed = 20.0f;
  static constexpr float kFallSpeed = 10.0f;

  Handle<GameJumpManager> gameManager;
  Prefab particle;
  // The jump's animator state: its name is the trigger of a jump, its length the jump's duration.
  std::string playerJump = "PlayerJump";
  float waitTimeToEnableTouch = 0.5f;
  int count = 0;
  bool isTouched = false;
  Handle<Rigidbody> rigidBody;
  Handle<Animator> animator;
  bool touchDisable = true;
  Handle<Animator> _doganimator;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnNewGameEvent(GameEvent e);
  void OnAnimationEnd();
  Routine MovePlayer();
  Routine AppearAndEnableTouch();
  // The length of the jump state; 0 without an animator that has it.
  float JumpLength() const;

  static void RegisterMethods(MethodTable& table);

 private:
  bool Over() const;
  void Fall();
};
