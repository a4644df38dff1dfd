#pragma once

#include "engine/core/behaviour.h"

// On the player's rendered model: leaving every camera's view ends the game.
class PlayerInvisibleDetector : public Behaviour {
 public:
  static constexpr float kRemoveDelay = 1.0f;
  void OnBecameInvisible() override;
};
