/*
 * Recomputes the rig's position from the anchor's pose on every LateUpdate, leaving it where it is
 * while the anchor is null.
 */
#include "engine/render/follow_camera_rig.h"

#include "engine/math/heading.h"

void FollowCameraRig::LateUpdate() {
  const Transform* a = anchor.get();
  if (!a) return;
  const Vector3 offset = Quaternion::AngleAxis(HeadingDegrees(a->rotation()), Vector3::up()) * anchorOffset;
  transform()->SetPosition(a->position() + offset);
}
