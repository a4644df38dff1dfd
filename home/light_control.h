#pragma once

#include "engine/core/behaviour.h"

// The room's lamp. Its sleep toggle comes with the room props; the tap router hands it its touches.
class LightControl : public Behaviour {
 public:
  // A touch began on the lamp.
  virtual void Click() {}
  // A touch moved on the lamp.
  virtual void Touch() {}
};
