/*
 * Checks a new size and builds the world shape from the current transform at each call.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/game_object.h"
#include "engine/debug/log.h"

#include <cmath>
#include <string>

void BoxCollider::SetSize(Vector3 size) {
  // The negated test also refuses NaN; a refused size leaves the old one.
  if (!(size.x >= 0.0f && size.y >= 0.0f && size.z >= 0.0f)) {
    Debug::LogError("BoxCollider on '" + name() + "': size components must be 0 or more");
    return;
  }
  size_ = size;
}

ColliderShape BoxCollider::worldShape() const {
  const Transform* t = transform();
  return ColliderShape::Box(t->TransformPoint(center_), t->rotation(),
                            Vector3::Scale(t->lossyScale(), size_) * 0.5f);
}
