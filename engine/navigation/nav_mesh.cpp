/*
 * Forwards the static walkable-area calls to the NavigationSystem of the current world, which
 * holds the areas; nothing is stored here.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/debug/log.h"
#include "engine/navigation/navigation_system.h"

#include <algorithm>
#include <cmath>
#include <string>

void NavMesh::AddWalkableArea(float xMin, float zMin, float xMax, float zMax) {
  // Checked before sorting, because comparisons with NaN are false and min and max would give an
  // order-dependent corner.
  if (!std::isfinite(xMin) || !std::isfinite(zMin) || !std::isfinite(xMax) || !std::isfinite(zMax)) {
    Debug::LogError("NavMesh.AddWalkableArea: corners must be finite numbers");
    return;
  }
  World::Current().System<NavigationSystem>().AddArea(
      {std::min(xMin, xMax), std::min(zMin, zMax), std::max(xMin, xMax), std::max(zMin, zMax)});
}

void NavMesh::Clear() { World::Current().System<NavigationSystem>().ClearAreas(); }

bool NavMesh::IsWalkable(const Vector3& point) {
  const NavigationSystem* s = World::Current().FindSystem<NavigationSystem>();
  // Without a navigation system no point is walkable. The height of the point is ignored.
  return s && s->IsWalkable(point.x, point.z);
}
