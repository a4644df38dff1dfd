#pragma once

#include <string>

// How two materials' values meet at a contact. When the two colliders ask for different modes, the later in
// this list wins (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// The surface of a collider: how much of the speed into a contact comes back out (bounciness, 0..1) and how
// much sliding speed a contact takes away (friction, a coefficient of 0 or more).
class PhysicMaterial {
 public:
  explicit PhysicMaterial(std::string name = {}) : name(std::move(name)) {}

  std::string name;
  float bounciness = 0.0f;
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;

  // The value at a contact of materials with values a and b.
  static float Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb);
};
