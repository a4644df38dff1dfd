#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/physics/bounds.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/ray.h"

#include <cstdint>
#include <memory>

class PhysicMaterial;
class Transform;
class Rigidbody;
class World;

// The base of the shapes that ray casts and triggers see. Its shape follows the object's world
// position, rotation and scale. Disabled colliders, and colliders on inactive objects, take part
// in nothing; disabling one ends the trigger and collision contacts it had at once.
class Collider : public Behaviour {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

  // The surface at contacts; null means the default material.
  const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) { material_ = std::move(material); }
  // The body on this object or the nearest parent that has one, or null.
  Rigidbody* attachedRigidbody() const;
  // The same, given the physics world's body version (see PhysicsWorld::bodyVersion).
  Rigidbody* AttachedRigidbodyAt(std::uint64_t version) const;

  // The world-space shape as it stands now.
  virtual ColliderShape worldShape() const = 0;
  // The world-space axis-aligned box around the shape.
  Bounds bounds() const { return worldShape().bounds(); }

  // Tests this collider alone, trigger or not. A ray that starts inside the shape misses it.
  bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

  // Enabled, awake and on an active object.
  bool takesPart() const;
  std::uint64_t creationIndex() const { return creationIndex_; }

  void Awake() override;
  void OnDisable() override;

 private:
  bool isTrigger_ = false;
  std::shared_ptr<PhysicMaterial> material_;
  mutable Handle<Rigidbody> body_;             // the attached body as last found
  mutable std::uint64_t bodyVersion_ = ~0ull;  // the physics world's body version it was found at
  mutable Handle<Transform> parent_;           // and the parent it had then
  std::uint64_t creationIndex_;
  World* world_ = nullptr;  // set once registered with its world's physics
};
