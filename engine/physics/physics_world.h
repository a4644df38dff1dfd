#pragma once

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class Collider;
class Rigidbody;
struct Collision;

// One world's colliders and bodies: ray casts, and at each fixed step the motion of dynamic bodies, their
// collision contacts and the trigger contacts (docs/engine.md, Physics).
//
// Triggers:
// A contact is a pair of overlapping colliders on different objects, at least one a trigger. When
// one starts, both objects' enabled behaviours on active objects get OnTriggerEnter with the other
// collider; when it ends (apart, disabled, deactivated, destroyed, no longer a trigger) they get
// OnTriggerExit, except the side that is being deactivated or destroyed. Pairs go in collider
// creation order.
class PhysicsWorld : public EngineSystem {
 public:
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void Register(Rigidbody* body);
  void Unregister(Rigidbody* body);
  const std::vector<Rigidbody*>& bodies() const { return bodies_; }
  // Grows whenever a body or a collider registers or leaves.
  std::uint64_t bodyVersion() const { return bodyVersion_; }

  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 g) { gravity_ = g; }
  // How far apart two colliders may be and still touch; how far a moved body stops short of a surface.
  static constexpr float kContactOffset = 0.01f;
  static constexpr float kSkin = 1e-4f;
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
  // Whether the two colliders touch in a collision contact now (order does not matter).
  bool InCollision(const Collider* a, const Collider* b) const;
  std::size_t collisionCount() const { return collisions_.size(); }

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
    Rigidbody* body = nullptr;  // the attached body, or null
    bool moving = false;        // the body is dynamic: it moves within the step
  };
  struct Touch {
    std::uint32_t a, b;  // indices into solid_, a made first
    Vector3 point, normal;  // normal from b toward a; zero for a touch found after the motion
  };
  struct Sample {
    Vector3 offset;  // from the body's position
    float radius;
    std::uint32_t owner;  // the body's collider it belongs to, an index into solid_
  };
  // Solids binned by their x-z extent, for the search around a moving body.
  struct Grid {
    float x0 = 0, z0 = 0, cellX = 1, cellZ = 1;
    int nx = 0, nz = 0;
    std::vector<std::uint32_t> start, items;  // items of cell k: items[start[k] .. start[k + 1])
    // Fills the grid with the solids `which` binned by `boxes` (indexed like solid_).
    void Build(const std::vector<std::uint32_t>& which, const std::vector<Bounds>& boxes);
    void Cells(const Bounds& b, int& ax, int& bx, int& az, int& bz) const;
  };

  // Collisions.
  void GatherSolids();
  void BuildGrids();
  // Solids whose bounds meet `around`, in creation order, but those of `skip` (a body or null).
  void Near(const Bounds& around, const Rigidbody* skip, std::vector<std::uint32_t>& out);
  void MoveBody(Rigidbody* body, float dt);
  void Resolve(Rigidbody* body, const Live& own, const Live& other, Vector3 normal);
  void Touched(std::uint32_t self, std::uint32_t other, Vector3 point, Vector3 normal);
  void FindTouches();
  void DeliverCollisions();
  void TellCollision(const Handle<Collider>& self, const Handle<Collider>& other, bool enter, Vector3 point,
                     Vector3 normal);
  void Triggers();

  bool Visible(const Collider* c, int layerMask, QueryTriggerInteraction queryTriggers) const;
  std::vector<Contact>::iterator FindContact(ObjectRef a, ObjectRef b);
  // Fills `ended` with the contacts of `held` that are not in `now`, in creation order of the pair.
  static void EndedContacts(const std::vector<Contact>& now, const std::vector<Contact>& held,
                            std::vector<Contact>& ended);
  void Deliver(const Contact& contact, bool enter);
  void Tell(const Handle<Collider>& self, const Handle<Collider>& other, bool enter);
  // Calls `call` on each behaviour of `self`'s object but its colliders, unless that object is going away.
  void CallReceivers(const Handle<Collider>& self, const Handle<Collider>& other,
                     const std::function<void(Behaviour*)>& call);

  std::vector<Collider*> colliders_;
  std::vector<Contact> contacts_;
  std::vector<Live> live_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs_;  // indices into live_
  std::vector<Contact> now_, ended_;
  std::vector<Handle<Behaviour>> receivers_;

  std::vector<Rigidbody*> bodies_;       // creation order
  std::vector<Contact> collisions_;      // touching now, a made before b
  std::vector<Live> solid_;              // this step's non-trigger colliders
  std::vector<std::uint32_t> bodyColliders_, candidates_, moving_;
  std::vector<Bounds> bounds_;  // solid_'s bounds, packed for the searches
  std::vector<Bounds> binned_;  // where each solid was binned: moving ones with room for their step's travel
  std::vector<std::uint32_t> overflow_;  // moving solids that left the room they were binned with
  std::vector<std::uint32_t> still_;     // the solids that do not move in the step
  // The still solids' grid is kept while the same colliders stand with the same bounds; the moving ones' is made
  // at every step.
  Grid stillGrid_, movingGrid_;
  std::vector<std::pair<const Collider*, Bounds>> stillKey_;
  std::vector<std::uint32_t> stillIndex_;
  std::vector<std::uint32_t> stamp_;
  std::uint32_t stampNow_ = 0;
  std::vector<Sample> samples_;
  std::vector<Touch> touches_;
  std::vector<Contact> collisionsNow_, collisionsEnded_;
  std::vector<Vector3> touchPoints_, touchNormals_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::uint64_t bodyVersion_ = 1;
};
