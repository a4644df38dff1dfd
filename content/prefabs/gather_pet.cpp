#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "content/audio/home_sounds.h"
#include "engine/physics/box_collider.h"
#include "home/gather_pet.h"

namespace {

// The yard's call object: the box a tap ray hits and the call.
GameObject* BuildGatherPet() {
  GameObject* go = GameObject::Create("GatherPet");
  go->AddComponent<BoxCollider>()->SetSize(Vector3(0.8f, 1.2f, 0.8f));
  go->AddComponent<GatherPet>()->_clip = GetHomeSounds().gather;
  return go;
}

}  // namespace

void RegisterGatherPetPrefab() { Prefab::Register("GatherPet", BuildGatherPet); }
