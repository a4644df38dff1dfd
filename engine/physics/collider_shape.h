#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/bounds.h"
#include "engine/render/ray.h"

// A collider's shape placed in world space: an oriented box, a sphere, or a capsule (a segment
// swept by a radius). Queries treat shapes as solid.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  struct Hit {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
  };

  Kind kind = Kind::Sphere;
  Vector3 center;       // box and sphere
  Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // box, unit length
  Vector3 halfExtents;  // box, along `axes`
  Vector3 a, b;         // capsule segment
  float radius = 0.0f;  // sphere and capsule

  static ColliderShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
  static ColliderShape Sphere(Vector3 center, float radius);
  static ColliderShape Capsule(Vector3 a, Vector3 b, float radius);

  Bounds bounds() const;
  // The first point where the ray enters the shape within maxDistance. A ray that starts inside
  // the shape does not hit it; one that starts on its surface and goes in hits at distance 0.
  bool Raycast(const Ray& ray, float maxDistance, Hit& out) const;
  // The shape grown by `d` on every side (a box keeps its sharp corners).
  ColliderShape Inflated(float d) const;
  // The first contact of a sphere of radius r (0 for a point) moving from c along the unit `direction`
  // within maxDistance: the distance travelled, the sphere's centre then and the shape's outward normal
  // there. A sphere that already overlaps the shape does not hit it (see SpherePenetration).
  bool SweepSphere(Vector3 c, float r, Vector3 direction, float maxDistance, Hit& out) const;
  // Whether a sphere at c of radius r reaches into the shape (touching does not count), and then the
  // direction to push it out along and how far.
  bool SpherePenetration(Vector3 c, float r, Vector3& normal, float& depth) const;
  // Whether the two solids share a point (touching counts).
  static bool Overlap(const ColliderShape& s, const ColliderShape& t);
};
