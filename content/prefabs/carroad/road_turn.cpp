#include "content/prefabs/carroad/road_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// A corner entered from local −z and left toward local +x: crash edges on the far (+z) and left (−x)
// sides, so a car that does not turn at the centre drives into the far edge.
GameObject* BuildRoadTurn() {
  GameObject* piece = MakeRoadPiece("RoadTurn");
  const float h = kRoadSize / 2.0f;
  AddCrashEdge(piece->transform(), "EdgeFar", {0.0f, 0.0f, h + 0.05f}, {kRoadSize, 1.0f, 0.1f});
  AddCrashEdge(piece->transform(), "EdgeLeft", {-h - 0.05f, 0.0f, 0.0f}, {0.1f, 1.0f, kRoadSize});
  return piece;
}

}  // namespace

void RegisterRoadTurnPrefab() { Prefab::Register("RoadTurn", BuildRoadTurn); }
