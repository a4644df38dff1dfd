#pragma once

#include "engine/core/behaviour.h"

// The room's lamp: a tap on it puts the selected cat to sleep or wakes it. The tap router hands it its
// touches.
class LightControl : public Behaviour {
 public:
  // A touch began on the lamp.
  virtual void Click();
  // A touch moved on the lamp.
  virtual void Touch() {}
};
