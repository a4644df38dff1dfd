/*
 * Builds and samples a smoothstep between two keys, sorting them by time first.
 */
#include "engine/animation/animation_curve.h"

#include <utility>

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  AnimationCurve c;
  if (t1 < t0) {
    std::swap(t0, t1);
    std::swap(v0, v1);
  }
  c.hasKeys_ = true;
  c.t0_ = t0;
  c.v0_ = v0;
  c.t1_ = t1;
  c.v1_ = v1;
  return c;
}

float AnimationCurve::Evaluate(float t) const {
  if (!hasKeys_) return 0.0f;
  // Equal key times return here or on the next line, so the division never sees zero.
  if (t <= t0_) return v0_;
  if (t >= t1_) return v1_;
  const float s = (t - t0_) / (t1_ - t0_);
  return v0_ + (v1_ - v0_) * (s * s * (3.0f - 2.0f * s));
}
