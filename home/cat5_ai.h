#pragma once

#include "engine/core/behaviour.h"

// A cat's wandering behaviour. It does not move the cat: it carries the cat's tap target and takes the calls
// the pet core makes, which do nothing.
class Cat5_AI : public Behaviour {
 public:
  Handle<GameObject> P_Cat;  // the model's object whose collider a tap ray hits

  void MoveToOutDoorPosition() {}
  void StopMove() {}
};
