#pragma once

// A curve of one value over time between two keys with flat ends; outside the keys it holds the end values.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Eases from v0 at t0 to v1 at t1 along 3s² − 2s³, slope zero at both keys.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // 0 for a curve without keys.
  float Evaluate(float t) const;

 private:
  bool hasKeys_ = false;
  float t0_ = 0.0f, v0_ = 0.0f, t1_ = 0.0f, v1_ = 0.0f;
};
