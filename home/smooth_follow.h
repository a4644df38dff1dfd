#pragma once

#include "engine/core/behaviour.h"

namespace Cat {

// A damped chase rig: its object trails the target at a fixed distance, easing its yaw and height, and
// looks at the target.
class SmoothFollow : public Behaviour {
 public:
  Handle<Transform> target;
  float distance = 10.0f;
  float height = 5.0f;
  float rotationDamping = 0.0f;
  float heightDamping = 0.0f;

  void LateUpdate() override;
};

}  // namespace Cat
