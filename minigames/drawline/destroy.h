#pragma once

#include "engine/core/behaviour.h"

// Removes its object `time` seconds after it starts.
class Destroy : public Behaviour {
 public:
  float time = 0.0f;

  void Start() override;
};
