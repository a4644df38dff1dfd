#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"

// A rectangle on the x-y plane in the object's local space: its offset and size follow the object's
// world position, rotation and scale as projected onto that plane (a box turned edge-on covers nothing).
class BoxCollider2D : public Behaviour {
 public:
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }
  Vector2 size() const { return size_; }
  // Negative components count as 0.
  void SetSize(Vector2 size);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

  // The rectangle's centre in the world.
  Vector3 worldCenter() const;
  // Edges count as inside.
  bool OverlapPoint(Vector2 point) const;
  // The distance along the unit `direction` from `origin` to the rectangle within [0, maxDistance];
  // a start inside gives 0. False on a miss.
  bool Cast(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const;

 private:
  // Maps a world point of the plane into the collider's local frame; false when edge-on.
  bool ToLocal(Vector2 world, Vector2& local, bool asDirection) const;

  Vector2 offset_;
  Vector2 size_{1.0f, 1.0f};
  bool isTrigger_ = false;
};
