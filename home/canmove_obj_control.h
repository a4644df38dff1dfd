#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

// The movable room props. Their boxes and dragging come with the room props; for now it only takes the
// calls the pet core makes.
class CanmoveObjCOntrol : public Behaviour {
 public:
  static inline StaticValue<Handle<CanmoveObjCOntrol>> instance;
  void Awake() override { instance = Handle<CanmoveObjCOntrol>(this); }
  void ChangeObjectBoxVisible(bool) {}
};
