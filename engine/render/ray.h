#pragma once

#include "engine/math/vector3.h"

// A half-line: an origin and a unit direction (a zero direction stays zero and hits nothing).
struct Ray {
  Vector3 origin;
  Vector3 direction;

  Ray() = default;
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};
