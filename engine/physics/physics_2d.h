#pragma once

#include "engine/core/object.h"
#include "engine/math/vector2.h"

#include <limits>

class BoxCollider2D;
class GameObject;
class Transform;

// Where a 2D cast met a collider; empty (no collider) on a miss.
struct RaycastHit2D {
  Handle<BoxCollider2D> collider;
  Vector2 point;
  float distance = 0.0f;

  explicit operator bool() const { return static_cast<bool>(collider); }
  Transform* transform() const;
  GameObject* gameObject() const;
};

// Casts against the enabled 2D colliders on active objects of the current world, triggers included.
class Physics2D {
 public:
  // The nearest hit along `direction` (made unit length) within maxDistance; ties go to the collider
  // found first (object creation order, then component order). A zero direction is a point test: the
  // first collider holding `origin`, at distance 0. A negative or NaN distance hits nothing.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float maxDistance = std::numeric_limits<float>::infinity());
};
