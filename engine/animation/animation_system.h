#pragma once

#include "engine/core/object.h"
#include "engine/core/world.h"

#include <vector>

class Animator;

// Advances the world's enabled animators on scaled time in frame step 7.
class AnimationSystem : public EngineSystem {
 public:
  void Advance(float scaledDt, float unscaledDt) override;

  // Called by Animator.
  void Add(Animator* animator);
  void Remove(Animator* animator);

 private:
  std::vector<Handle<Animator>> animators_;
  int walking_ = 0;
};
