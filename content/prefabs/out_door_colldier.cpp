#include "content/prefabs/prefabs.h"
#include "engine/physics/box_collider.h"
#include "home/bed_room_colldier.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// The living-room side of the doorway: a low trigger volume.
GameObject* BuildOutDoorColldier() {
  GameObject* go = GameObject::Create("OutDoorColldier");
  auto* volume = go->AddComponent<BoxCollider>();
  volume->SetIsTrigger(true);
  volume->SetCenter(Vector3(0.0f, 0.4f, 0.0f));  // low, below the rays to the door
  volume->SetSize(Vector3(1.0f, 0.8f, 1.0f));
  go->AddComponent<OutDoorColldier>();
  return go;
}

}  // namespace

void RegisterOutDoorColldierPrefab() { Prefab::Register("OutDoorColldier", BuildOutDoorColldier); }
