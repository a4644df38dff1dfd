#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"

#include <algorithm>

void AnimationSystem::Add(Animator* animator) {
  if (std::find(animators_.begin(), animators_.end(), Handle<Animator>(animator)) == animators_.end()) {
    animators_.emplace_back(animator);
  }
}

void AnimationSystem::Remove(Animator* animator) {
  for (Handle<Animator>& h : animators_) {
    if (h.get() == animator) h.reset();
  }
  // An animation event may destroy an animator mid-walk: the walk drops the blanks afterwards.
  if (walking_ == 0) std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

void AnimationSystem::Advance(float scaledDt, float) {
  ++walking_;
  const std::size_t n = animators_.size();  // those added by events start next frame
  for (std::size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i].get();
    if (a && a->isActiveAndEnabled()) a->Tick(scaledDt);
  }
  --walking_;
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}
