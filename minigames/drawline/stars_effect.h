#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"

// Makes a star burst at its object.
class StarsEffect : public Behaviour {
 public:
  Prefab starsEffectPrefab;
  float starEffectZPosition = -5.0f;

  void CreateStarsEffect();
};
