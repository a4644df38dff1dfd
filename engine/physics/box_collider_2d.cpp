/*
 * Tests 2D boxes by moving the question into their local space, where the rotated and scaled
 * rectangle is axis-aligned again. ToLocal does the mapping for both OverlapPoint and Cast, and
 * Physics2D::Raycast runs one of the two over the enabled boxes and keeps the nearest hit.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/matrix4x4.h"
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

void BoxCollider2D::SetSize(Vector2 size) { size_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)}; }

bool BoxCollider2D::ToLocal(Vector2 world, Vector2& local, bool asDirection) const {
  const Matrix4x4 m = transform()->localToWorldMatrix();
  // The x-y block of the object's matrix and its translation.
  const float a = m.m[0], b = m.m[4], c = m.m[1], d = m.m[5];
  // Zero when the box is edge-on or scaled flat: the mapping has no inverse and the callers report
  // a miss.
  const float det = a * d - b * c;
  if (det == 0.0f || !std::isfinite(det)) return false;
  // A direction has no position, so the translation is left out for it.
  const Vector2 p = asDirection ? world : Vector2(world.x - m.m[12], world.y - m.m[13]);
  local = {(d * p.x - b * p.y) / det, (-c * p.x + a * p.y) / det};
  return true;
}

Vector3 BoxCollider2D::worldCenter() const { return transform()->localToWorldMatrix().MultiplyPoint3x4(Vector3(offset_)); }

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
  Vector2 local;
  if (!ToLocal(point, local, false)) return false;
  const Vector2 half = size_ * 0.5f;
  return std::fabs(local.x - offset_.x) <= half.x && std::fabs(local.y - offset_.y) <= half.y;
}

// Clips the ray against the x and y slabs in turn. The local direction is not normalised, so the
// parameters stay world distances: at scale 2, a unit box at x = 10 seen from 0 has local origin
// -5 and direction 0.5, giving (-0.5 + 5) / 0.5 = 9.
bool BoxCollider2D::Cast(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const {
  Vector2 o, dir;
  if (!ToLocal(origin, o, false) || !ToLocal(direction, dir, true)) return false;
  const Vector2 half = size_ * 0.5f;
  float enter = 0.0f, leave = maxDistance;
  for (int axis = 0; axis < 2; ++axis) {
    const float lo = offset_[axis] - half[axis], hi = offset_[axis] + half[axis];
    // Parallel to this slab: the ray is inside it all along or misses, and a division by 0 is
    // avoided.
    if (dir[axis] == 0.0f) {
      if (o[axis] < lo || o[axis] > hi) return false;
      continue;
    }
    float t0 = (lo - o[axis]) / dir[axis], t1 = (hi - o[axis]) / dir[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  distance = enter;
  return true;
}

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance) {
  RaycastHit2D best;
  if (!(maxDistance >= 0.0f)) return best;
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // A zero direction asks which box holds the origin; the first one found ends the search at
  // distance 0.
  const bool pointTest = length == 0.0f;
  const Vector2 unit = pointTest ? Vector2() : direction / length;
  for (BoxCollider2D* c : FindObjectsOfType<BoxCollider2D>()) {
    if (!c->enabled()) continue;
    float d = 0.0f;
    if (pointTest ? !c->OverlapPoint(origin) : !c->Cast(origin, unit, maxDistance, d)) continue;
    if (best && d >= best.distance) continue;
    best.collider = Handle<BoxCollider2D>(c);
    best.distance = d;
    best.point = origin + unit * d;
    if (pointTest) break;
  }
  return best;
}
