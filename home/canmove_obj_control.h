#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

// The movable room props. It shows no boxes and drags nothing: it takes the calls the pet core makes, which do
// nothing.
class CanmoveObjCOntrol : public Behaviour {
 public:
  static inline StaticValue<Handle<CanmoveObjCOntrol>> instance;
  void Awake() override { instance = Handle<CanmoveObjCOntrol>(this); }
  void ChangeObjectBoxVisible(bool) {}
};
