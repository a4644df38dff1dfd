#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/drawline/data_manager.h"
namespace {

// The keeper of the draw-line menus' saved record; it outlives scene loads.
GameObject* BuildDataManager() {
  GameObject* go = GameObject::Create("DataManager");
  go->AddComponent<DataManager>();
  return go;
}

}  // namespace

void RegisterDataManagerPrefab() { Prefab::Register("DataManager", BuildDataManager); }
