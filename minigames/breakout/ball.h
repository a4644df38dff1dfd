#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "engine/render/ray.h"

class Collider;

// Where a ray meets the horizontal plane at height y, going forward; false when parallel or behind.
bool RayMeetsLevel(const Ray& ray, float y, Vector3& hit);

// A ball of the breakout field: launched toward the pointer, then kept within its speed bounds and off the
// horizontal, and gone through the trigger "Bottom".
class Ball : public Behaviour {
 public:
  float MinimumSpeed = 25.0f;
  float MaximumSpeed = 30.0f;
  // The smallest share of the direction along z.
  float MinimumVerticalMovement = 0.1f;

  bool hasBeenLaunched() const { return hasBeenLaunched_; }

  void Launch();
  void Update() override;
  void OnTriggerEnter(Collider* other) override;

 private:
  bool hasBeenLaunched_ = false;
};

// The player's paddle: from the second press on it follows the pointer along x within ±freedom.
class Paddle : public Behaviour {
 public:
  float freedom = 19.25f;

  bool isFirstTap() const { return isFirstTap_; }
  void Update() override;

 private:
  bool isFirstTap_ = true;
};
