#pragma once

#include "engine/core/behaviour.h"

// The room's lamp. The tap router hands it its touches, which do nothing.
class LightControl : public Behaviour {
 public:
  // A touch began on the lamp.
  virtual void Click() {}
  // A touch moved on the lamp.
  virtual void Touch() {}
};
