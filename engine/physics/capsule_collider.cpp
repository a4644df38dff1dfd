/*
 * Checks the capsule's settings, keeping the old value when one is refused, and turns them into a
 * world-space segment with a radius. The negated comparisons refuse NaN as well.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/core/game_object.h"
#include "engine/debug/log.h"

#include <algorithm>
#include <cmath>
#include <string>

void CapsuleCollider::SetRadius(float radius) {
  if (!(radius >= 0.0f)) {
    Debug::LogError("CapsuleCollider on '" + name() + "': radius must be 0 or more");
    return;
  }
  radius_ = radius;
}

void CapsuleCollider::SetHeight(float height) {
  if (!(height >= 0.0f)) {
    Debug::LogError("CapsuleCollider on '" + name() + "': height must be 0 or more");
    return;
  }
  height_ = height;
}

void CapsuleCollider::SetDirection(int direction) {
  if (direction < 0 || direction > 2) {
    Debug::LogError("CapsuleCollider on '" + name() + "': direction " + std::to_string(direction) +
                    " is not 0, 1 or 2");
    return;
  }
  direction_ = direction;
}

ColliderShape CapsuleCollider::worldShape() const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  // Absolute values, so a mirrored object keeps a positive radius and length.
  const float scale[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  const Vector3 localAxis = direction_ == kX ? Vector3::right() : (direction_ == kY ? Vector3::up() : Vector3::forward());
  const float along = scale[direction_];
  const float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
  const float r = radius_ * across;
  // Half the segment between the end centres. Height 2, radius 0.5 along y at scale (1, 3, 2): r =
  // 0.5 * 2 = 1, half = 3 - 1 = 2, tip to tip 6.
  const float half = std::max(height_ * along * 0.5f - r, 0.0f);
  const Vector3 c = t->TransformPoint(center_);
  const Vector3 axis = (t->rotation() * localAxis).normalized();
  return ColliderShape::Capsule(c - axis * half, c + axis * half, r);
}
