#pragma once

#include "engine/math/vector3.h"

// The walkable area of the current world: a union of axis-aligned rectangles on the x-z plane, edges
// included, authored by the scene. Height is not modelled.
class NavMesh {
 public:
  // Corners may come in either order. Non-finite values are an error in the log and add nothing.
  static void AddWalkableArea(float xMin, float zMin, float xMax, float zMax);
  static void Clear();
  static bool IsWalkable(const Vector3& point);
};
