/*
 * Forwards each static call to the physics system of whichever world is current at that moment and
 * holds nothing itself, so gravity set here belongs to that world alone.
 */
#include "engine/physics/physics.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggers) {
  // On a miss hitInfo keeps what the caller had in it, so read it only when this returns true.
  return World::Current().System<PhysicsWorld>().Raycast(ray, hitInfo, maxDistance, layerMask, queryTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction queryTriggers) {
  return World::Current().System<PhysicsWorld>().RaycastAll(ray, maxDistance, layerMask, queryTriggers);
}

void Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction queryTriggers,
                         std::vector<RaycastHit>& hits) {
  World::Current().System<PhysicsWorld>().RaycastAll(ray, maxDistance, layerMask, queryTriggers, hits);
}

Vector3 Physics::gravity() { return World::Current().System<PhysicsWorld>().gravity(); }

void Physics::SetGravity(Vector3 g) { World::Current().System<PhysicsWorld>().SetGravity(g); }
