#include "engine/render/follow_camera_rig.h"

#include "engine/math/quaternion.h"

#include <cmath>

namespace {

constexpr float kRadToDeg = 57.29577951308232f;

// The heading of a rotation on the x-z plane, in degrees; looking straight up or down, from its right axis.
float Yaw(const Quaternion& q) {
  const Vector3 f = q * Vector3::forward();
  if (f.x * f.x + f.z * f.z > 1e-8f) return std::atan2(f.x, f.z) * kRadToDeg;
  const Vector3 r = q * Vector3::right();
  return std::atan2(-r.z, r.x) * kRadToDeg;
}

}  // namespace

void FollowCameraRig::LateUpdate() {
  const Transform* a = anchor.get();
  if (!a) return;
  const Vector3 offset = Quaternion::AngleAxis(Yaw(a->rotation()), Vector3::up()) * anchorOffset;
  transform()->SetPosition(a->position() + offset);
}
