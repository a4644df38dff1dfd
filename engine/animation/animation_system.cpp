#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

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
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Tick(scaledDt);
    // Then the object's behaviours that take the animator's motion, unless an event took the animator away.
    a = animators_[i].get();
    if (!a || !a->isActiveAndEnabled()) continue;
    GameObject* go = a->gameObject();
    movers_.clear();
    for (const auto& c : go->components()) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (b) movers_.emplace_back(b);
    }
    for (const Handle<Behaviour>& h : movers_) {
      Behaviour* b = h.get();
      if (b && b->isActiveAndEnabled() && !b->markedForDestroy()) b->OnAnimatorMove();
    }
  }
  --walking_;
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}
