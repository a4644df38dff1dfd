/*
 * Ties a body to its world's physics: waking registers it, and destruction takes it out again.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"
#include "engine/physics/physics_world.h"

#include <string>

void Rigidbody::SetMass(float mass) {
  // Negated so that NaN, which fails every comparison, is refused along with 0 and negatives; the
  // old mass stays.
  if (!(mass > 0.0f)) {
    Debug::LogError("Rigidbody on '" + name() + "': mass must be above 0");
    return;
  }
  mass_ = mass;
}

Vector3 Rigidbody::position() const { return transform()->position(); }

bool Rigidbody::isDynamic() const { return !isKinematic_ && awoken() && enabled() && gameObject()->activeInHierarchy(); }

Rigidbody::~Rigidbody() {
  // Still null on a body that never woke, which has nothing to unregister.
  if (!world_) return;
  if (auto* physics = world_->FindSystem<PhysicsWorld>()) physics->Unregister(this);
}

void Rigidbody::Awake() {
  world_ = &gameObject()->world();
  world_->System<PhysicsWorld>().Register(this);
}
