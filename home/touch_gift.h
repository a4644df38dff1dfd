#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

// The floating gift box. Its offer and slide-in come with the room props; the tap router hands it the
// touches that begin on it.
class TouchGift : public Behaviour {
 public:
  static inline StaticValue<Handle<TouchGift>> instace;

  void Awake() override { instace = Handle<TouchGift>(this); }

  virtual void Click() {}
};
