/*
 * Keeps the value inside an ordered range: SetRange swaps reversed bounds and clamps again through
 * SetValue, which ignores NaN.
 */
#include "engine/canvas/slider.h"

#include <algorithm>
#include <cmath>

void Slider::SetRange(float minValue, float maxValue) {
  min_ = std::min(minValue, maxValue);
  max_ = std::max(minValue, maxValue);
  SetValue(value_);
}

void Slider::SetValue(float value) {
  if (std::isnan(value)) return;
  value_ = std::clamp(value, min_, max_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }
