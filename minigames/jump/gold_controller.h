#pragma once

#include "engine/core/behaviour.h"

// A piece of gold riding a plane: the player's touch takes it for one gold, with the pick-up effect.
class GoldController : public Behaviour {
 public:
  static constexpr float kEffectTime = 1.0f;

  void OnTriggerEnter(Collider* other) override;
  void OnBecameInvisible() override;
};
