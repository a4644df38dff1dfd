/*
 * Registers the front door, a single box on the root next to its door behaviour.
 */
#include "content/prefabs/prefabs.h"
#include "engine/physics/box_collider.h"
#include "home/door_open.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// The front door, tapped through its collider.
GameObject* BuildDoorOpenOutDoor() {
  GameObject* door = GameObject::Create("DoorOpenOutDoor");
  auto* panel = door->AddComponent<BoxCollider>();
  // Half the 2.2 height, so the box stands from y 0 to 2.2; along z it reaches 0.5 either side of
  // the root.
  panel->SetCenter(Vector3(0.0f, 1.1f, 0.0f));
  panel->SetSize(Vector3(0.1f, 2.2f, 1.0f));
  door->AddComponent<DoorOpenOutDoor>();
  return door;
}

}  // namespace

void RegisterDoorOpenOutDoorPrefab() { Prefab::Register("DoorOpenOutDoor", BuildDoorOpenOutDoor); }
