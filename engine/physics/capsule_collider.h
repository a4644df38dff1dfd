#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"

// A capsule along one local axis: `height` is its full length tip to tip, `radius` that of its
// ends. Under scale, the height follows the scale along the axis and the radius the larger of the
// two other scale components; a height below twice the radius leaves a sphere.
class CapsuleCollider : public Collider {
 public:
  enum Direction { kX = 0, kY = 1, kZ = 2 };

  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  // 0, 1 or 2: the local x, y or z axis.
  int direction() const { return direction_; }
  void SetDirection(int direction);

  ColliderShape worldShape() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = kY;
};
