#include "content/prefabs/carroad/road_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// A straight piece along its local z: crash edges on both sides.
GameObject* BuildRoadStraight() {
  GameObject* piece = MakeRoadPiece("RoadStraight");
  const float h = kRoadSize / 2.0f;
  AddCrashEdge(piece->transform(), "EdgeLeft", {-h - 0.05f, 0.0f, 0.0f}, {0.1f, 1.0f, kRoadSize});
  AddCrashEdge(piece->transform(), "EdgeRight", {h + 0.05f, 0.0f, 0.0f}, {0.1f, 1.0f, kRoadSize});
  return piece;
}

}  // namespace

void RegisterRoadStraightPrefab() { Prefab::Register("RoadStraight", BuildRoadStraight); }
