#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

// A box in the object's local space, turned and scaled with the object.
class BoxCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }
  // Each component 0 or more.
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);

  ColliderShape worldShape() const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};
