#pragma once

#include "engine/core/object.h"
#include "engine/math/vector3.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What OnCollisionEnter and OnCollisionExit are told: the other collider, its object and body, and the
// other body's velocity minus this one's as the step found them (a collider without a body counts as still).
struct Collision {
  Handle<Collider> collider;
  Vector3 relativeVelocity;
  // Where the contact was found this step and the normal pointing from the other collider toward this one
  // (zero when the contact is only a touch or has ended).
  Vector3 point;
  Vector3 normal;

  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};
