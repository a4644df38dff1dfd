#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

// A value in 0..1 shown as a bar; onChange is raised after each real change.
class UIProgressBar : public Behaviour {
 public:
  float value() const { return value_; }
  // Clamped to 0..1.
  void SetValue(float value);
  Event<>& onChange() { return onChange_; }

 private:
  float value_ = 1.0f;
  Event<> onChange_;
};
