#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/ray.h"

#include <limits>
#include <vector>

// Whether ray casts see trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

// Ray casts against the colliders of the current world. A layer mask has bit N set for layer N
// (0..31); objects on other layers are never hit. A maxDistance of 0 or less hits nothing.
class Physics {
 public:
  static constexpr int kAllLayers = ~0;

  // The acceleration of bodies that use gravity, (0, -9.81, 0) in a new world.
  static Vector3 gravity();
  static void SetGravity(Vector3 g);

  // The nearest hit; on a tie, the collider made first.
  static bool Raycast(const Ray& ray, RaycastHit& hitInfo,
                      float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = kAllLayers,
                      QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::Collide);
  // Every hit, nearest first (one per collider).
  static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                            float maxDistance = std::numeric_limits<float>::infinity(),
                                            int layerMask = kAllLayers,
                                            QueryTriggerInteraction queryTriggers = QueryTriggerInteraction::Collide);
  // The same into `hits` (emptied first), so a caller that keeps the list allocates nothing once it has room.
  static void RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction queryTriggers,
                         std::vector<RaycastHit>& hits);
};
