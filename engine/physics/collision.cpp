/*
 * Reaches the other object's parts through the collider handle at each call, and gives null when
 * the handle no longer yields a collider.
 */
#include "engine/physics/collision.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

GameObject* Collision::gameObject() const {
  Collider* c = collider.get();
  return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  Collider* c = collider.get();
  return c ? c->transform() : nullptr;
}

Rigidbody* Collision::rigidbody() const {
  Collider* c = collider.get();
  return c ? c->attachedRigidbody() : nullptr;
}
