#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

// The movable room props, the children of its object: solid (box colliders on, rigid bodies free) only while a
// cat is selected. The pet status controller switches them.
class CanmoveObjCOntrol : public Behaviour {
 public:
  static inline StaticValue<Handle<CanmoveObjCOntrol>> instance;
  void Awake() override { instance = Handle<CanmoveObjCOntrol>(this); }
  // Over its object and its active descendants: box colliders enabled exactly when `v`, rigid bodies
  // kinematic exactly when not.
  void ChangeObjectBoxVisible(bool v);
};
