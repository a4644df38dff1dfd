/*
 * Moves widget tweens along a factor from 0 to 1, which each subclass turns into a position,
 * rotation or alpha. A tween enrols in the world's TweenSystem once, on waking or when first
 * played, and the system ticks those that are playing, active and enabled.
 */
#include "engine/widgets/ui_tween.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_widget.h"

#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>

void UITween::Awake() { Join(); }

void UITween::OnDestroy() {
  if (joined_) gameObject()->world().System<TweenSystem>().Remove(this);
  joined_ = false;
}

// A tween on an object that was never active has not woken; playing it still enrols it, so it moves as
// soon as the object is active.
void UITween::Join() {
  if (joined_) return;
  joined_ = true;
  gameObject()->world().System<TweenSystem>().Add(this);
}

void UITween::ResetToBeginning() {
  factor_ = 0.0f;
  swing_ = 0.0f;
  Sample(0.0f);
}

// Carries on from the current factor. After a finished run the factor is still 1, so without
// ResetToBeginning the next tick finishes again at once.
void UITween::PlayForward() {
  Join();
  playing_ = true;
}

void UITween::Tick(float dt) {
  if (style == Style::PingPong) {
    if (duration > 0.0f) {
      // The swing runs from 0 to 2 and folds back above 1: 0.9 plus a step of 0.3 gives 1.2, so
      // the factor is 0.8. This style never finishes or runs onFinished.
      swing_ = std::fmod(swing_ + dt / duration, 2.0f);
      factor_ = swing_ <= 1.0f ? swing_ : 2.0f - swing_;
    } else {
      factor_ = 1.0f;
    }
    Sample(factor_);
    return;
  }
  if (duration > 0.0f && factor_ < 1.0f) factor_ = std::min(1.0f, factor_ + dt / duration);
  else factor_ = 1.0f;
  if (factor_ < 1.0f) {
    Sample(factor_);
    return;
  }
  Sample(1.0f);
  // Cleared before the bindings run, so a handler can play the tween again. They come last because
  // a handler may also destroy it.
  playing_ = false;
  onFinished_.Run(this);
}

void UITweenPosition::Sample(float factor) {
  transform()->SetLocalPosition(factor >= 1.0f ? to : Vector3::Lerp(from, to, factor));
}

void UITweenRotation::Sample(float factor) {
  transform()->SetLocalRotation(Quaternion::Euler(factor >= 1.0f ? to : Vector3::Lerp(from, to, factor)));
}

void UITweenAlpha::Sample(float factor) {
  const float alpha = factor >= 1.0f ? to : Mathf::Lerp(from, to, factor);
  for (const auto& c : gameObject()->components()) {
    if (auto* w = dynamic_cast<UIWidget*>(c.get())) w->SetAlpha(alpha);
  }
}

void TweenSystem::Add(UITween* tween) { tweens_.emplace_back(tween); }

void TweenSystem::Remove(UITween* tween) {
  for (Handle<UITween>& h : tweens_) {
    if (h.get() == tween) h.reset();
  }
  // During a walk the entry is only emptied, since erasing would shift the indexes Advance is
  // using; Advance erases it afterwards.
  if (walking_ == 0) std::erase_if(tweens_, [](const Handle<UITween>& h) { return !h; });
}

void TweenSystem::Advance(float scaledDt, float) {
  ++walking_;
  const std::size_t n = tweens_.size();  // those joining during a finish move from the next frame
  for (std::size_t i = 0; i < n; ++i) {
    UITween* t = tweens_[i].get();
    if (t && t->playing_ && t->isActiveAndEnabled()) t->Tick(scaledDt);
  }
  --walking_;
  std::erase_if(tweens_, [](const Handle<UITween>& h) { return !h; });
}
