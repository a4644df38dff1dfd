#include "content/prefabs/prefabs.h"
#include "core/game_data.h"
#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// The progress managers on one object, kept across scene loads; a later copy removes only its components.
GameObject* BuildGameData() {
  GameObject* go = GameObject::Create("GameData");
  go->AddComponent<GameDataSpace::GameData>();
  go->AddComponent<SceneStatusController>();
  return go;
}

}  // namespace

void RegisterGameDataPrefab() { Prefab::Register("GameData", BuildGameData); }
