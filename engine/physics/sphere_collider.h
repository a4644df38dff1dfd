#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

// A sphere in the object's local space; its radius grows with the largest absolute scale component.
class SphereCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }
  // 0 or more.
  float radius() const { return radius_; }
  void SetRadius(float radius);

  ColliderShape worldShape() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};
