/*
 * Checks a sphere's radius and turns its local centre and radius into a world shape.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/core/game_object.h"
#include "engine/debug/log.h"

#include <algorithm>
#include <cmath>
#include <string>

void SphereCollider::SetRadius(float radius) {
  // The negated test refuses NaN as well as negatives.
  if (!(radius >= 0.0f)) {
    Debug::LogError("SphereCollider on '" + name() + "': radius must be 0 or more");
    return;
  }
  radius_ = radius;
}

ColliderShape SphereCollider::worldShape() const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  // Scale (1, -3, 2) gives 3, so radius 0.5 becomes 1.5 in the world.
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return ColliderShape::Sphere(t->TransformPoint(center_), radius_ * scale);
}
