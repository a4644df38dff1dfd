/*
 * Converts points between world, viewport and screen space and builds the matching rays and
 * matrices. Results are worked out afresh from the transform, the settings and the current screen
 * size, so they go stale when one of these changes. Screen conversions pass through viewport
 * space, where the camera's rect is applied. Awake registers the camera with its world's
 * VisibilitySystem and the destructor takes it out again.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"
#include "engine/platform/screen.h"
#include "engine/render/visibility_system.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTiny = 1e-7f;

std::uint64_t g_nextCamera = 1;

// Rows given as row[r][c]; the matrix is kept column-major.
Matrix4x4 FromRows(const float (&row)[4][4]) {
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) out.m[c * 4 + r] = row[r][c];
  }
  return out;
}

// Keeps a divisor away from zero without changing its side.
float AwayFromZero(float v) {
  // Exactly 0 counts as in front: 0 becomes 1e-7, while -1e-9 becomes -1e-7.
  if (std::fabs(v) >= kTiny) return v;
  return v < 0.0f ? -kTiny : kTiny;
}

}  // namespace

Camera::Camera() : creationIndex_(g_nextCamera++) {}

Camera::~Camera() {
  // Null when Awake never ran, so there is no registration to undo.
  if (!world_) return;
  if (auto* v = world_->FindSystem<VisibilitySystem>()) v->Unregister(this);
}

void Camera::Awake() {
  world_ = &gameObject()->world();
  world_->System<VisibilitySystem>().Register(this);
}

void Camera::SetFieldOfView(float degrees) {
  // Written as a negated range test so that NaN is refused too; a refused value leaves the old one
  // in place.
  if (!(degrees > 0.0f && degrees < 180.0f)) {
    Debug::LogError("Camera '" + name() + "': field of view " + std::to_string(degrees) +
                    " is outside (0, 180); kept " + std::to_string(fieldOfView_));
    return;
  }
  fieldOfView_ = degrees;
}

void Camera::SetOrthographicSize(float size) {
  if (!(size > 0.0f)) {
    Debug::LogError("Camera '" + name() + "': orthographic size " + std::to_string(size) + " must be above 0");
    return;
  }
  orthographicSize_ = size;
}

// Checked against the current far plane, as the far plane is against the near one, so order
// matters when moving both: going from 0.3..1000 to 2000..5000 needs the far plane set first.
void Camera::SetNearClipPlane(float distance) {
  if (!(distance > 0.0f && distance < far_)) {
    Debug::LogError("Camera '" + name() + "': near clip plane " + std::to_string(distance) +
                    " must be above 0 and below the far plane " + std::to_string(far_));
    return;
  }
  near_ = distance;
}

void Camera::SetFarClipPlane(float distance) {
  // An infinite far plane would turn the depth terms of projectionMatrix into NaN.
  if (!(distance > near_) || std::isinf(distance)) {
    Debug::LogError("Camera '" + name() + "': far clip plane " + std::to_string(distance) +
                    " must be finite and beyond the near plane " + std::to_string(near_));
    return;
  }
  far_ = distance;
}

void Camera::SetRect(const ViewportRect& r) {
  // NaN is handled first because clamp would let it through. The size is then cut to what the
  // position leaves: x 0.75 with width 0.5 gives width 0.25.
  auto unit = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); };
  rect_.x = unit(r.x);
  rect_.y = unit(r.y);
  rect_.width = std::min(unit(r.width), 1.0f - rect_.x);
  rect_.height = std::min(unit(r.height), 1.0f - rect_.y);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(rect_.width * static_cast<float>(Screen::width()))); }
int Camera::pixelHeight() const {
  return static_cast<int>(std::lround(rect_.height * static_cast<float>(Screen::height())));
}

float Camera::aspect() const {
  // Uses sizes before rounding to whole pixels, so the ratio can differ slightly from that of
  // pixelWidth and pixelHeight.
  const float w = rect_.width * static_cast<float>(Screen::width());
  const float h = rect_.height * static_cast<float>(Screen::height());
  return (w > 0.0f && h > 0.0f) ? w / h : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 c = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
  float halfH, halfW;
  if (orthographic_) {
    halfH = orthographicSize_;
  } else {
    // The half height of the view at the point's depth: with a 90 degree field, aspect 1 and z 10
    // it is 10, so x 5 lands at viewport 0.75. Behind the camera it is negative, which mirrors x
    // and y; the returned z keeps its sign, so callers can tell.
    halfH = std::tan(fieldOfView_ * 0.5f * kPi / 180.0f) * AwayFromZero(c.z);
  }
  halfW = halfH * aspect();
  return Vector3(0.5f + 0.5f * c.x / halfW, 0.5f + 0.5f * c.y / halfH, c.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  // Here z is the distance to unproject at; with 0, a perspective camera gives its own position
  // for every viewport point.
  float halfH = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * kPi / 180.0f) * v.z;
  const float halfW = halfH * aspect();
  const Vector3 c((2.0f * v.x - 1.0f) * halfW, (2.0f * v.y - 1.0f) * halfH, v.z);
  return transform()->position() + transform()->rotation() * c;
}

Vector3 Camera::ScreenToViewport(Vector3 s) const {
  const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  const float pw = rect_.width * sw, ph = rect_.height * sh;
  // With a rect covering the right half of an 800-pixel screen, x 600 gives (600 - 400) / 400 =
  // 0.5. An empty rect gives the centre instead of dividing by zero.
  return Vector3(pw > 0.0f ? (s.x - rect_.x * sw) / pw : 0.5f, ph > 0.0f ? (s.y - rect_.y * sh) / ph : 0.5f, s.z);
}

Vector3 Camera::ViewportToScreen(Vector3 v) const {
  const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  return Vector3((rect_.x + v.x * rect_.width) * sw, (rect_.y + v.y * rect_.height) * sh, v.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreen(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewport(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  const Vector3 onNear = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, near_));
  if (orthographic_) return Ray(onNear, transform()->forward());
  // Not zero, since the near plane is kept above 0. The vector is not normalized here.
  return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewport(screen)); }

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Quaternion inv = Quaternion::Inverse(transform()->rotation());
  const Vector3 x = inv * Vector3::right(), y = inv * Vector3::up(), z = inv * Vector3::forward();
  // Rotating the negated position makes the matrix give inv * (p - position), the same
  // camera-space point WorldToViewportPoint works from.
  const Vector3 t = inv * -transform()->position();
  const float rows[4][4] = {{x.x, y.x, z.x, t.x}, {x.y, y.y, z.y, t.y}, {x.z, y.z, z.z, t.z}, {0, 0, 0, 1}};
  return FromRows(rows);
}

Matrix4x4 Camera::projectionMatrix() const {
  const float a = aspect(), n = near_, f = far_;
  if (orthographic_) {
    const float s = orthographicSize_;
    const float rows[4][4] = {
        {1.0f / (a * s), 0, 0, 0}, {0, 1.0f / s, 0, 0}, {0, 0, 2.0f / (f - n), -(f + n) / (f - n)}, {0, 0, 0, 1}};
    return FromRows(rows);
  }
  const float cot = 1.0f / std::tan(fieldOfView_ * 0.5f * kPi / 180.0f);
  // The last row copies z into w. At z = n the third row gives -n, which divided by w is -1; at z
  // = f it gives f, hence 1.
  const float rows[4][4] = {
      {cot / a, 0, 0, 0}, {0, cot, 0, 0}, {0, 0, (f + n) / (f - n), -2.0f * f * n / (f - n)}, {0, 0, 1, 0}};
  return FromRows(rows);
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : World::Current().FindObjectsOfType<Camera>()) {
    if (c->enabled()) out.push_back(c);
  }
  // Sorting by creation number makes the order independent of how the world lists its objects;
  // main() relies on it to pick the oldest match.
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->creationIndex_ < b->creationIndex_; });
  return out;
}

Camera* Camera::main() {
  for (Camera* c : allCameras()) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}
