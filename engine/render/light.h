#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

// A light, kept as data: headless runs light nothing. It shines while enabled.
class Light : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }

 private:
  Color color_ = Color::white();
  float intensity_ = 1.0f;
};
