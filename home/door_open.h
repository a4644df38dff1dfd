#pragma once

#include "engine/core/behaviour.h"

#include <string>

// The bedroom door: a tap on the object of this name flips the indoor area and walks the room camera
// through the door.
class DoorOpen : public Behaviour {
 public:
  void Update() override;
};

// The front door: a tap on the object of this name leaves for the yard and hides the top banner.
class DoorOpenOutDoor : public Behaviour {
 public:
  void Update() override;
};

// Whether touch 0 begins this frame, off the widgets, with the main camera's ray through the pointer hitting
// a collider on an object named `name`.
bool TappedObjectNamed(const std::string& name);
