#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

// Keeps its own object at a fixed offset from an anchor, turning the offset with the anchor's heading.
// In LateUpdate: position = anchor position + (rotation by the anchor's yaw about world up) × anchorOffset.
// The yaw is the heading of the anchor's forward axis on the x-z plane, from +z towards +x; the anchor's
// pitch and roll are ignored, and the rig's own rotation is left alone. Its child "Camera" is a plain
// child whose local rotation the game sets. Authored values are plain fields.
class FollowCameraRig : public Behaviour {
 public:
  Handle<Transform> anchor;
  Vector3 anchorOffset;

  void LateUpdate() override;
};
