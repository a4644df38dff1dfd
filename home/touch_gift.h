#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

// The floating gift box. The tap router hands it the touches that begin on it; a tap opens the gift's offer.
class TouchGift : public Behaviour {
 public:
  static inline StaticValue<Handle<TouchGift>> instace;

  void Awake() override { instace = Handle<TouchGift>(this); }

  virtual void Click();
  // Puts the box back where it floats; it does not move yet, so there is nothing to put back.
  void ResetPosition() {}
};
