/*
 * Reaches a hit's transform and object through its collider handle; both read as null once the
 * collider is gone.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

Transform* RaycastHit::transform() const {
  Collider* c = collider.get();
  return c ? c->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
  Collider* c = collider.get();
  return c ? c->gameObject() : nullptr;
}
