#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// A point of the room camera's walk through the bedroom door.
GameObject* BuildWaypoint() {
  return GameObject::Create("Waypoint");
}

}  // namespace

void RegisterWaypointPrefab() { Prefab::Register("Waypoint", BuildWaypoint); }
