#pragma once

#include "engine/core/behaviour.h"

// The face of a cat: awake or asleep.
class Swap_Tex : public Behaviour {
 public:
  // 0 the awake face, 1 the asleep face.
  virtual void SetCurrentFace(int tag);
};
