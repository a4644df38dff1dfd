#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class GameJumpManager;
class Transform;

// Follows the player along z with one jump of slack, closing any larger gap at a rate proportional to it.
class CameraController : public Behaviour {
 public:
  Handle<Transform> parentPlayer;
  Handle<GameJumpManager> gameManager;
  float originalDeltaZ = 0.0f;
  float jumpDistance = 3.0f;

  void Start() override;
  void LateUpdate() override;
};
