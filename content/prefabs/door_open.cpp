#include "content/prefabs/prefabs.h"
#include "engine/physics/box_collider.h"
#include "home/door_open.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// The bedroom door: a leaf hinged at its root, tapped through its collider.
GameObject* BuildDoorOpen() {
  GameObject* door = GameObject::Create("DoorOpen");
  auto* panel = door->AddComponent<BoxCollider>();
  panel->SetCenter(Vector3(0.0f, 1.1f, 0.5f));  // the hinge at the root, the leaf along +z
  panel->SetSize(Vector3(0.1f, 2.2f, 1.0f));
  door->AddComponent<DoorOpen>();
  return door;
}

}  // namespace

void RegisterDoorOpenPrefab() { Prefab::Register("DoorOpen", BuildDoorOpen); }
