#pragma once

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics.h"

#include <cstdint>
#include <utility>
#include <vector>

class Collider;

// One world's colliders: ray casts, and trigger contacts found at each fixed step.
// A contact is a pair of overlapping colliders on different objects, at least one a trigger. When
// one starts, both objects' enabled behaviours on active objects get OnTriggerEnter with the other
// collider; when it ends (apart, disabled, deactivated, destroyed, no longer a trigger) they get
// OnTriggerExit, except the side that is being deactivated or destroyed. Pairs go in collider
// creation order.
class PhysicsWorld : public EngineSystem {
 public:
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  // Colliders that have woken, in creation order.
  const std::vector<Collider*>& colliders() const { return colliders_; }

  bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
               QueryTriggerInteraction queryTriggers) const;
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                     QueryTriggerInteraction queryTriggers) const;
  // The same into `hits`, whose room is kept from one call to the next.
  void RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction queryTriggers,
                  std::vector<RaycastHit>& hits) const;

  // Ends every contact of the collider now, with the exit calls.
  void EndContacts(Collider* collider);
  bool InContact(const Collider* a, const Collider* b) const;
  std::size_t contactCount() const { return contacts_.size(); }

  void FixedStep() override;
  void ObjectDestroyed(GameObject* go) override;

 private:
  struct Contact {
    Handle<Collider> a, b;  // a made before b
    ObjectRef ra, rb;
  };

  struct Live {
    Collider* collider;
    ColliderShape shape;
    Bounds bounds;
  };

  bool Visible(const Collider* c, int layerMask, QueryTriggerInteraction queryTriggers) const;
  std::vector<Contact>::iterator FindContact(ObjectRef a, ObjectRef b);
  void Deliver(const Contact& contact, bool enter);
  void Tell(const Handle<Collider>& self, const Handle<Collider>& other, bool enter);

  std::vector<Collider*> colliders_;
  std::vector<Contact> contacts_;
  std::vector<Live> live_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs_;  // indices into live_
  std::vector<Contact> now_, ended_;
  std::vector<Handle<Behaviour>> receivers_;
};
