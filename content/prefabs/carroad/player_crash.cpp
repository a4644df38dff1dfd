#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// What is left of a crashed car; a continue removes it by its tag.
GameObject* BuildPlayerCrash() {
  GameObject* crash = GameObject::Create("PlayerCrash");
  crash->SetTag("PLayerCrash");
  return crash;
}

}  // namespace

void RegisterPlayerCrashPrefab() { Prefab::Register("PlayerCrash", BuildPlayerCrash); }
