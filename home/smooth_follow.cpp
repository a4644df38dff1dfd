/*
 * Places the object behind its target each late update, easing yaw and height by damping times
 * frame time; a damping of 0 keeps the object's own yaw or height.
 */
#include "home/smooth_follow.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/time/time.h"

namespace Cat {

void SmoothFollow::LateUpdate() {
  Transform* followed = target.get();
  if (!followed) return;
  Transform* self = transform();
  const float wantedYaw = followed->eulerAngles().y;
  const float wantedHeight = followed->position().y + height;
  const float yaw = Mathf::LerpAngle(self->eulerAngles().y, wantedYaw, rotationDamping * Time::deltaTime());
  const float y = Mathf::Lerp(self->position().y, wantedHeight, heightDamping * Time::deltaTime());
  Vector3 position = followed->position() - Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward() * distance;
  // The eased height replaces the target's own; LookAt follows the move because its direction
  // depends on the new position.
  position.y = y;
  self->SetPosition(position);
  self->LookAt(followed);
}

}  // namespace Cat
