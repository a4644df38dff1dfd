#pragma once

#include "engine/core/behaviour.h"

// A value within a range, shown as a bar. The value always lies within minValue..maxValue.
class Slider : public Behaviour {
 public:
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Sets the range (ordered) and clamps the value into it.
  void SetRange(float minValue, float maxValue);
  float value() const { return value_; }
  void SetValue(float value);
  // The value's place in the range, 0..1 (0 for an empty range).
  float normalizedValue() const;

 private:
  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
};
