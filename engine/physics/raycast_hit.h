#pragma once

#include "engine/core/object.h"
#include "engine/math/vector3.h"

class Collider;
class GameObject;
class Transform;

// Where a ray met a collider. The collider is held by handle: a kept hit reads as empty once it is gone.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;  // unit, pointing out of the shape
  float distance = 0.0f;
  Handle<Collider> collider;

  Transform* transform() const;
  GameObject* gameObject() const;
};
