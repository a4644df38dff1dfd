#pragma once

#include "engine/core/object.h"
#include "engine/core/world.h"

#include <vector>

class Animator;

// Advances the world's enabled animators on scaled time in frame step 7; after each, the behaviours of its
// object that define OnAnimatorMove get it.
class AnimationSystem : public EngineSystem {
 public:
  void Advance(float scaledDt, float unscaledDt) override;

  // Called by Animator.
  void Add(Animator* animator);
  void Remove(Animator* animator);

 private:
  std::vector<Handle<Animator>> animators_;
  std::vector<Handle<Behaviour>> movers_;
  int walking_ = 0;
};
