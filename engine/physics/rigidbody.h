#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

class World;

// Axes a body may not move along or turn about. Flags combine with |.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// A body the physics moves at each fixed step, with the colliders on its object and on children that have no
// body of their own. A kinematic body is placed by code only and pushes dynamic bodies as a wall would;
// a dynamic one moves by its velocity (plus gravity when it uses it) and bounces off colliders.
// Contacts change velocities only: nothing makes a body spin but its own angular velocity.
class Rigidbody : public Behaviour {
 public:
  ~Rigidbody() override;

  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use) { useGravity_ = use; }
  // World units a second; frozen axes read 0 once the next step has run.
  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 v) { velocity_ = v; }
  // World radians a second about each axis.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vector3 w) { angularVelocity_ = w; }
  // Above 0; shares the impulse between two dynamic bodies.
  float mass() const { return mass_; }
  void SetMass(float mass);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c) { constraints_ = c; }

  Vector3 position() const;

  // Non-kinematic, awake, enabled and on an active object.
  bool isDynamic() const;
  // The velocity as the running (or last) fixed step began.
  Vector3 stepVelocity() const { return stepVelocity_; }

  void Awake() override;

 private:
  friend class PhysicsWorld;
  World* world_ = nullptr;
  Vector3 velocity_;
  Vector3 angularVelocity_;
  Vector3 stepVelocity_;
  float mass_ = 1.0f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
};
