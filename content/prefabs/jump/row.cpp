#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/jump/spawner_controller.h"

namespace {

// A row of planes; the manager places it and sets its direction.
GameObject* BuildRow() {
  GameObject* row = GameObject::Create("Row");
  row->AddComponent<SpawnerController>();
  return row;
}

}  // namespace

void RegisterRowPrefab() { Prefab::Register("Row", BuildRow); }
