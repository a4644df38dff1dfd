/*
 * Checks the values an eased curve returns between, at and beyond its two keys, and what is left
 * when the keys coincide, come in reverse order or are absent.
 */
#include "engine/animation/animation_curve.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimationCurveTest, EaseInOutIsSmoothStepBetweenTheKeysAndHoldsOutside) {
  const AnimationCurve c = AnimationCurve::EaseInOut(1.0f, 10.0f, 3.0f, 20.0f);
  const struct {
    // At 1.5 a quarter of the span has passed: 3(0.25²) - 2(0.25³) = 0.15625, so the value is 10 +
    // 10 * 0.15625 = 11.5625.
    float t, v;
  } cases[] = {{-5.0f, 10.0f}, {1.0f, 10.0f}, {1.5f, 11.5625f}, {2.0f, 15.0f}, {2.5f, 18.4375f}, {3.0f, 20.0f}, {9.0f, 20.0f}};
  for (const auto& k : cases) EXPECT_FLOAT_EQ(c.Evaluate(k.t), k.v) << k.t;
  // Flat at both keys: a small step moves the value far less than the step.
  EXPECT_LT(c.Evaluate(1.01f) - 10.0f, 0.01f);
  EXPECT_LT(20.0f - c.Evaluate(2.99f), 0.01f);
}

TEST(AnimationCurveTest, DegenerateCurves) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  const AnimationCurve step = AnimationCurve::EaseInOut(1.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_EQ(step.Evaluate(0.5f), 0.0f);
  EXPECT_EQ(step.Evaluate(1.5f), 1.0f);
  // The later key comes first; evaluation still runs from 1 at time 0 to 5 at time 2.
  const AnimationCurve backwards = AnimationCurve::EaseInOut(2.0f, 5.0f, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(backwards.Evaluate(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(backwards.Evaluate(1.0f), 3.0f);
  EXPECT_FLOAT_EQ(backwards.Evaluate(2.0f), 5.0f);
}

}  // namespace
