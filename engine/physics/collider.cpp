/*
 * Ties a collider's life to its world's physics: Awake registers it, OnDisable ends its contacts
 * but leaves it registered, and the destructor takes it off. Since a disabled collider stays
 * listed, queries ask takesPart afresh. Raycast tests the shape the subclass builds at that moment
 * and adds the collider to the hit.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {
// Only rises, so a lower index means an earlier collider; physics orders its list by it.
std::uint64_t g_nextCollider = 1;
}  // namespace

Collider::Collider() : creationIndex_(g_nextCollider++) {}

Collider::~Collider() {
  if (!world_) return;
  if (auto* physics = world_->FindSystem<PhysicsWorld>()) physics->Unregister(this);
}

void Collider::Awake() {
  world_ = &gameObject()->world();
  world_->System<PhysicsWorld>().Register(this);
}

void Collider::OnDisable() {
  if (!world_) return;
  if (auto* physics = world_->FindSystem<PhysicsWorld>()) physics->EndContacts(this);
}

bool Collider::takesPart() const { return awoken() && enabled() && gameObject()->activeInHierarchy(); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
  if (!takesPart()) return false;
  ColliderShape::Hit h;
  if (!worldShape().Raycast(ray, maxDistance, h)) return false;
  hitInfo.point = h.point;
  hitInfo.normal = h.normal;
  hitInfo.distance = h.distance;
  hitInfo.collider = this;
  return true;
}

Rigidbody* Collider::attachedRigidbody() const {
  const PhysicsWorld* physics = world_ ? world_->FindSystem<PhysicsWorld>() : nullptr;
  return AttachedRigidbodyAt(physics ? physics->bodyVersion() : 0);
}

Rigidbody* Collider::AttachedRigidbodyAt(std::uint64_t version) const {
  // Found again whenever a body or collider has come or gone, or the collider's object has moved in the tree.
  const Transform* parent = transform()->parent();
  // Version 0 stands for no physics world and is never answered from the cache. The stored version
  // starts at all ones, so the first lookup climbs the tree.
  if (version != 0 && version == bodyVersion_ && parent == parent_.get()) return body_.get();
  Rigidbody* found = nullptr;
  for (const Transform* t = transform(); t && !found; t = t->parent()) found = t->gameObject()->GetComponent<Rigidbody>();
  body_ = found;
  bodyVersion_ = version;
  parent_ = parent;
  return found;
}
