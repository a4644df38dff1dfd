#pragma once

#include "engine/core/component.h"

// A body the physics may move. Headless runs move no bodies yet; a kinematic one is only ever placed by
// code, and the flag is what the game switches.
class Rigidbody : public Component {
 public:
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }

 private:
  bool isKinematic_ = false;
};
